#pragma once

#include "boite.h"
#include "courrier.h"
#include "ouvreur.h"

#include <QDesktopServices>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Records every box shown; each is answered with OK.
class BoitesEnregistrees : public Dialogues
{
public:
    int afficher(const Boite &boite) override
    {
        boites.append(boite);
        return reponseOk;
    }

    QList<Boite> boites;
};

// Records the addresses it is asked to open and answers `reponse`; `pendantOuverture`, when
// set, runs inside the call (to make it fail).
class OuvreurEnregistre : public OuvreurAdresses
{
public:
    bool ouvrir(const QUrl &adresse) override
    {
        adresses.append(adresse);
        if (pendantOuverture)
            pendantOuverture();
        return reponse;
    }

    QList<QUrl> adresses;
    bool reponse = true;
    std::function<void()> pendantOuverture;
};

// A mail session that writes each operation into `journal` as "<operation> #<session>"
// followed by its argument, and answers from `echecs` (operation name → error number). A
// session gets its number when it opens.
class SessionEnregistree : public SessionCourrier
{
public:
    int ouvrirSession() override
    {
        const int erreur = echecs.value(QStringLiteral("ouvrirSession"), erreursCourrier::aucune);
        if (erreur == erreursCourrier::aucune)
            session = ++sessionsOuvertes;
        return noter(QStringLiteral("ouvrirSession"), {}, erreur);
    }
    int rattacherMessage() override { return noter(QStringLiteral("rattacherMessage")); }
    int composer() override { return noter(QStringLiteral("composer")); }
    int definirDestinataire(const QString &adresse) override
    {
        return noter(QStringLiteral("definirDestinataire"), adresse);
    }
    int definirObjet(const QString &objet) override { return noter(QStringLiteral("definirObjet"), objet); }
    int definirTexte(const QString &texte) override { return noter(QStringLiteral("definirTexte"), texte); }
    int envoyer(bool avecDialogue) override
    {
        return noter(QStringLiteral("envoyer"), avecDialogue ? QStringLiteral("avec dialogue") : QStringLiteral("sans dialogue"));
    }
    int fermerSession() override
    {
        const int erreur = noter(QStringLiteral("fermerSession"));
        session = 0;
        return erreur;
    }

    QStringList journal;
    QHash<QString, int> echecs;
    int session = 0;
    int sessionsOuvertes = 0;

private:
    int noter(const QString &operation, const QString &argument = {}, std::optional<int> erreur = {})
    {
        QString ligne = operation + QStringLiteral(" #") + QString::number(session);
        if (!argument.isEmpty())
            ligne += u' ' + argument;
        journal.append(ligne);
        return erreur.value_or(echecs.value(operation, erreursCourrier::aucune));
    }
};

// Takes the place of the desktop for one scheme through QDesktopServices::setUrlHandler,
// keeping each address exactly as Qt would hand it to xdg-open (fully encoded).
class RecepteurUrl : public QObject
{
    Q_OBJECT
public:
    explicit RecepteurUrl(const QString &schema) : m_schema(schema)
    {
        QDesktopServices::setUrlHandler(m_schema, this, "recevoir");
    }
    ~RecepteurUrl() override { QDesktopServices::unsetUrlHandler(m_schema); }

    QList<QByteArray> recues;

public Q_SLOTS:
    void recevoir(const QUrl &adresse) { recues.append(adresse.toEncoded()); }

private:
    QString m_schema;
};

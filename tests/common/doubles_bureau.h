#pragma once

#include "courrier.h"
#include "dialogues_script.h"
#include "ouvreur.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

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

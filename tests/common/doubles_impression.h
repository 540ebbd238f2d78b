#pragma once

#include "boite.h"
#include "commande_imprimer.h"
#include "imprimante_enregistreuse.h"

#include <QList>

#include <functional>
#include <memory>

// Message boxes: every box shown is kept, answers come from the script, and an empty
// script answers with the default button, as Enter would.
class BoitesEnregistrees : public Dialogues
{
public:
    int afficher(const Boite &boite) override
    {
        boites.append(boite);
        if (pendantAffichage)
            pendantAffichage(boite);
        if (reponses.isEmpty())
            return boite.boutonParDefaut == 2 && boite.boutons == Boutons::OkAnnuler ? reponseAnnuler : reponseOk;
        return reponses.takeFirst();
    }

    QList<Boite> boites;
    QList<int> reponses;
    std::function<void(const Boite &)> pendantAffichage;
};

// The marker with its history of changes.
class MarqueurTest : public MarqueurImpression
{
public:
    bool impressionEnCours() const override { return enCours; }
    void setImpressionEnCours(bool valeur) override
    {
        enCours = valeur;
        historique.append(valeur);
    }

    bool enCours = false;
    QList<bool> historique;
};

// Hands out recording surfaces; each one comes back into `imprimantes` when the command
// is done with it. `preparer` adjusts each new one (no printer, a fault) first.
class FabriqueEnregistreuse : public FabriqueImprimante
{
public:
    std::unique_ptr<Imprimante> imprimanteParDefaut() override
    {
        ++demandes;
        auto imprimante = std::make_unique<ImprimanteEnregistreuse>();
        if (preparer)
            preparer(*imprimante);
        imprimante->quandDetruite = [this](const ImprimanteEnregistreuse &rendue) {
            ImprimanteEnregistreuse copie(rendue);
            copie.quandDetruite = nullptr;
            imprimantes.append(copie);
        };
        return imprimante;
    }

    QList<ImprimanteEnregistreuse> imprimantes;
    std::function<void(ImprimanteEnregistreuse &)> preparer;
    int demandes = 0;
};

// The file dialog, scripted: keeps the proposed path and answers with `reponse`.
class ChoixScript : public ChoixFichier
{
public:
    QString fichierPdf(const QString &propose) override
    {
        proposes.append(propose);
        return reponse;
    }

    QStringList proposes;
    QString reponse;
};

// Failure messages that show the box, not just "Compared values are not the same".
inline char *toString(const Boite &b)
{
    QString texte = b.texte;
    texte.replace(retourChariot, QStringLiteral("\\r"));
    texte.replace(QChar(10), QStringLiteral("\\n"));
    return qstrdup(QStringLiteral("{\"%1\", \"%2\", %3, %4, défaut %5}")
                       .arg(texte, b.titre, b.icone == Icone::Critique ? QStringLiteral("critique") : QStringLiteral("information"),
                            b.boutons == Boutons::OkAnnuler ? QStringLiteral("OK/Annuler") : QStringLiteral("OK"))
                       .arg(b.boutonParDefaut)
                       .toUtf8()
                       .constData());
}

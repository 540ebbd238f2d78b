#pragma once

#include "dialogues_script.h"
#include "commande_imprimer.h"
#include "imprimante_enregistreuse.h"

#include <QList>

#include <functional>
#include <memory>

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

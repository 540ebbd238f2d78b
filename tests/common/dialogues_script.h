#pragma once

#include "boite.h"

#include <QList>

#include <functional>

// Message boxes for tests: records every box shown and answers from a script. With the
// script empty, a box is answered with its default button, as Enter would.
class DialoguesScript : public Dialogues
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

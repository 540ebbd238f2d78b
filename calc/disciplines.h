#pragma once

#include "boite.h"
#include "erreur.h"

#include <QString>

#include <exception>
#include <new>

// The error box: "Erreur N° <n>", a line feed, the description; critical icon, OK only.
Boite boiteErreur(const ErreurOutil &erreur, const QString &titre);

namespace disciplines_detail {
ErreurOutil commeErreurOutil(const std::exception &e);
}

// Guarded procedure: stops at the first failure, shows the error box under `titre`
// and returns false; what was done before the failure stays done.
template<typename Corps>
bool garder(Dialogues &dialogues, const QString &titre, Corps &&corps)
{
    try {
        corps();
        return true;
    } catch (const ErreurOutil &erreur) {
        dialogues.afficher(boiteErreur(erreur, titre));
    } catch (const std::exception &e) {
        dialogues.afficher(boiteErreur(disciplines_detail::commeErreurOutil(e), titre));
    }
    return false;
}

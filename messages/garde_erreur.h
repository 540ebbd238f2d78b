#pragma once

#include "boite.h"
#include "erreur.h"

#include <QString>

#include <exception>
#include <new>

// The error box: "Erreur N° <n>", a line feed, the description; critical icon, OK only.
// The line feed, not the carriage return of the other boxes: this box has always been
// written that way, and the screen shows both as a line break.
Boite boiteErreur(const ErreurOutil &erreur, const QString &titre);

namespace garde_detail {
ErreurOutil commeErreurOutil(const std::exception &e);
}

// Runs `corps` as a guarded procedure: stops at the first failure, shows the error box
// under `titre` and answers false; what was done before the failure stays done.
template<typename Corps>
bool garder(Dialogues &dialogues, const QString &titre, Corps &&corps)
{
    try {
        corps();
        return true;
    } catch (const ErreurOutil &erreur) {
        dialogues.afficher(boiteErreur(erreur, titre));
    } catch (const std::exception &e) {
        dialogues.afficher(boiteErreur(garde_detail::commeErreurOutil(e), titre));
    }
    return false;
}

#pragma once

#include "lecture_ligne_commande.h"
#include "terminal.h"

#include <QImage>

#include <functional>

// A squad asked on the command line: one PDF per swimmer of the --lot file in --dossier,
// and every sheet in the --pdf file when asked. Each line's refusal, question and unusual
// time is told on the error stream, each sheet written on the output. Answers the exit
// status: a line in error or a file not written makes it a failure, the others written all
// the same.
int calculerLot(const DemandeCalcul &demande, Terminal &terminal, const std::function<QImage()> &logo);

#pragma once

#include "lecture_ligne_commande.h"
#include "terminal.h"

#include <QImage>

#include <functional>

// One race asked on the command line: the window's checks told on the terminal (a question
// answered OK by --oui alone), the table written to the output or to --sortie as text, CSV,
// JSON or a workbook, and the report as PDF to --pdf. `logo`, the picture of the report's
// header band, is asked for only once a PDF is to be drawn. Answers the exit status.
int calculerCourse(const DemandeCalcul &demande, Terminal &terminal, const std::function<QImage()> &logo);

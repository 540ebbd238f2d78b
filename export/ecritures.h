#pragma once

#include "feuille.h"

#include <QByteArray>
#include <QImage>

class Dialogues;
class QIODevice;

// The sheet written for a reader other than the window. Each writer takes a computed sheet
// (one no check stopped) and gives the file's bytes, UTF-8.

// The summary lines of the printed page (distance and pool with the lengths, the reference
// time, the time at the percentage), then the table with its columns aligned.
QByteArray texte(const FeuilleCourse &feuille);

// For a French spreadsheet: the grid's heads, then one line per row. Distances and times are
// plain decimal numbers with a decimal comma, the times in seconds, so that LibreOffice Calc
// reads them as numbers with its import settings as they come, as Excel does.
QByteArray csv(const FeuilleCourse &feuille);

// One object: distance, bassin, longueurs, temps_reference (the reference time in the
// results' notation), pourcentage (a number), temps_cible, controles (the numbers of the
// checks answered OK), entetes and lignes, the texts as the window shows them.
QByteArray json(const FeuilleCourse &feuille);

// The printed report, one page up to 60 rows and two above, into one PDF written on `sortie`
// (opened for writing; the caller decides how the file is put in place). False when a page
// failed, its error box shown through `dialogues`, or when the PDF could not be finished.
// A squad's sheet gives its swimmer's name for the header band.
bool ecrirePdf(const FeuilleCourse &feuille, const QImage &logo, QIODevice &sortie, Dialogues &dialogues,
               const QString &nageur = {});

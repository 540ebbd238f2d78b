#pragma once

#include "feuille.h"
#include "issue.h"
#include "langue.h"

#include <QByteArray>
#include <QImage>
#include <QLocale>

class ErreurOutil;
class PdfRapport;
class QIODevice;

// The sheet written for a reader other than the window. Each writer takes a computed sheet
// (one no check stopped) and gives the file's bytes, UTF-8.

// The summary lines of the printed page (distance and pool with the lengths, the reference
// time, the time at the percentage), then the table with its columns aligned.
QByteArray texteAligne(const FeuilleCourse &feuille);

// What separates a CSV file's fields and what comes before its decimals: a spreadsheet reads
// a number only in the notation of its own regional formats, and takes the field separator
// that does not clash with its decimal mark.
struct NotationCsv
{
    QChar separateur;
    QChar virgule;
};
inline constexpr NotationCsv notationFrancaise{u';', u','};
inline constexpr NotationCsv notationAnglaise{u',', u'.'};

// French texts go to a French spreadsheet. English ones go to the desktop's: a decimal point
// (English, and the C locale) gives the English notation, a decimal comma (a German desktop,
// which gets the English texts) the notation of the spreadsheets that write one, the French.
NotationCsv notationCsv(Langue langue, const QLocale &locale);

// The notation for the texts the application shows and the desktop's regional formats.
NotationCsv notationCsvDuBureau();

// For the coach's spreadsheet: the grid's heads, then one line per row. Distances and times
// are plain decimal numbers, the times in seconds, written in `notation`, so that LibreOffice
// Calc and Excel read them as numbers with their import settings as they come.
QByteArray csv(const FeuilleCourse &feuille, const NotationCsv &notation);

// One object: distance, bassin, longueurs, temps_reference (the reference time in the
// results' notation), pourcentage (a number), temps_cible, controles (the numbers of the
// checks answered OK), entetes and lignes, the texts as the window shows them but for the
// rows' distances, which are in the C notation as every number here: the same bytes whatever
// the desktop's regional formats.
QByteArray json(const FeuilleCourse &feuille);

// The printed report, one page up to 60 rows and two above, into one PDF written on `sortie`
// (opened for writing; the caller decides how the file is put in place). When a page failed,
// or the PDF could not be finished, the reason on one line (the error box's text, which no
// one is there to see). A squad's sheet gives its swimmer's name for the header band.
Issue ecrirePdf(const FeuilleCourse &feuille, const QImage &logo, QIODevice &sortie, const QString &nageur = {});

// The sheet's report added to `pdf`, each of its pages starting a page of its own, as a
// squad's sheets are printed at once; the reason on one line when a page could not be drawn.
Issue ajouterAuPdf(PdfRapport &pdf, const FeuilleCourse &feuille, const QImage &logo, const QString &nageur);

// A text of several lines (a box's, a check's) on one line, as a report line gives it:
// each run of line breaks becomes one blank.
QString surUneLigne(const QString &texte);

// An error of the calculation on one line, "Erreur N° 6 : Dépassement de capacité", as a
// terminal or a squad's summary tells it.
QString erreurSurUneLigne(const ErreurOutil &erreur);

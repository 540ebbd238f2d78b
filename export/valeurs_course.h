#pragma once

#include "feuille.h"
#include "issue.h"
#include "texte_visible.h"

#include <QString>

#include <optional>
#include <utility>

// A race's values as a command line or a squad file writes them, taken only where the
// lists offer them. Each sets its field of the race and answers Issue::faite(), or refuses
// the text with a reason that names what it accepts; the race is then unchanged.
// Blanks around the text are ignored, and the decimal comma of a French spreadsheet reads
// as the point.
//
// Distance: an item of the list, the half-metre ones also with one decimal ("12.5", "12,5").
// Pool: 25 or 50. Time: [[h:]m:]s[.cc|,cc], hours 0 or 1, minutes and seconds 0 to 59, at
// most two digits of hundredths ("4:30,5" is 50 hundredths); "h:mm:ss,cc" is how a
// spreadsheet writes a duration. Hours of 2 or more are refused with how the text was read
// and, when it has the shape of "m:ss" that a spreadsheet took for hours and minutes
// ("02:31:00"), what to write for the minutes and seconds meant. Percentage: an item of the
// list. The reasons are in the user's language once a catalogue is installed.
Issue lireDistance(ListesCourse &course, const QString &texte);
Issue lireBassin(ListesCourse &course, const QString &texte);
Issue lireTemps(ListesCourse &course, const QString &texte);
Issue lirePourcentage(ListesCourse &course, const QString &texte);

// What those values may be, as the refusals above and the command line's help say it: the
// long distances "de 150 à 1500 de 50 en 50", the pools "25 ou 50", the percentages "de 0 à
// 200, sauf 100".
QString distancesLonguesAcceptees();
// "25 ou 50", "texte, csv, json ou xlsx": the last value after "ou" in the user's language.
QString listeOu(QStringList valeurs);
QString bassinsAcceptes();
QString pourcentagesAcceptes();

// How a race's four inputs are read: from their options, and in this order from a squad
// line's fields after the swimmer's name.
using Lecteur = Issue (*)(ListesCourse &, const QString &);
inline constexpr std::pair<const char *, Lecteur> lecteursCourse[] = {
    {"distance", &lireDistance}, {"bassin", &lireBassin}, {"temps", &lireTemps}, {"pourcentage", &lirePourcentage}};

// How an accepted time was read, "lu : 1 h 05 min 00 s", when its text has that shape of
// "m:ss" taken for hours and minutes: a non-zero hours field, and seconds and hundredths
// zero ("01:05:00", "1:05:00,00"). Empty for any other text, refused ones included. A
// squad's line shows it beside its result, so that a 1 h 05 min typed as "1:05" is seen
// even when no check stops the calculation.
QString noteLectureTemps(const QString &texte);

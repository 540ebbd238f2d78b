#pragma once

#include "feuille.h"
#include "issue.h"
#include "texte_visible.h"

#include <QString>

#include <optional>
#include <utility>

// A race's values as a command line or a squad file writes them, taken only where the
// lists offer them. Each sets its field of the race and answers Issue::faite(), or refuses
// the text with a reason that names what it accepts (or, for a blank text, which value is
// empty); the race is then unchanged. Blanks around the text are ignored, and the decimal
// comma of a French spreadsheet reads as the point.
//
// Distance: an item of the list, the half-metre ones also with one decimal ("12.5", "12,5").
// Pool: 25 or 50. Time: [[h:]m:]s[.cc|,cc], hours 0 or 1, minutes and seconds 0 to 59, at
// most two digits of hundredths ("4:30,5" is 50 hundredths); "h:mm:ss,cc" is how a
// spreadsheet writes a duration. The shape a spreadsheet gives "m:ss" typed in a cell, taken
// for hours and minutes ("02:31:00", "01:05:00": hours, zero seconds, no fraction) is
// refused with the minutes and seconds it most likely meant; an hour meant is written with
// its hundredths ("1:05:00,00"). Other hours of 2 or more are refused with how the text was
// read. Percentage: a whole item of the list, also as a percentage cell saves it ("90 %",
// "90,00 %"); one with a fraction ("92,5") is refused as not whole. The reasons are in the
// user's language once a catalogue is installed.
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


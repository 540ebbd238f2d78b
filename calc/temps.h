#pragma once

#include "secondes.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Result notation: "hh : mm ' : ss '' : cc", hundredths cut, never rounded.
QString texteTemps(SecondesFixes t);

// The time a result-notation text shows, as a whole number of hundredths; none for any
// other text. A spreadsheet gets exactly what the grid shows, its cut hundredths included.
std::optional<std::int64_t> centiemesAffiches(QStringView texte);

// The input echo of the messages: "hh  :  mm' :  ss'':  cc".
QString texteSaisie(std::int16_t heures, std::int16_t minutes, std::int16_t secondes, SecondesFixes centiemes);

// Whole seconds of the reference time, in 16-bit arithmetic as the record holds them.
std::int16_t secondesEntieres(std::int16_t heures, std::int16_t minutes, std::int16_t secondes);

// Hours + minutes + seconds as a 16-bit sum (not a time: the checks and the reset test it for zero).
std::int16_t sommeEntiere(std::int16_t heures, std::int16_t minutes, std::int16_t secondes);

// T as a double: whole seconds plus hundredths / 100.
double tempsTotal(std::int16_t heures, std::int16_t minutes, std::int16_t secondes, SecondesFixes centiemes);

// Tc: T rounded to six decimals in the user's number format and read back.
SecondesFixes tempsReference(std::int16_t heures, std::int16_t minutes, std::int16_t secondes,
                             SecondesFixes centiemes, const QLocale &locale);

// Tx: every percentage point above 100 takes a hundredth of Tc off, every point below adds one.
SecondesFixes tempsPourcentage(SecondesFixes tc, std::int16_t pourcentage, const QLocale &locale);

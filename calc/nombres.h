#pragma once

#include "secondes.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>

// Reading a list's text: its leading numeric part, "." as the decimal point, an exponent
// allowed; an empty or non-numeric text gives 0. The list items are written this way
// whatever the user's locale, so this reader never looks at the locale.
double lireNombre(QStringView texte);

// Nearest whole number, halves to the even neighbour (12.5 gives 12, 37.5 gives 38).
double arrondiPair(double x);

// The 16-bit fields of the race record: a value that does not fit raises the tool's
// overflow error rather than wrapping.
std::int16_t versEntier16(double x);
std::int16_t versEntier16(std::int64_t n);

// "00": at least two digits.
QString format00(std::int64_t n);
QString format00(SecondesFixes t);

// "##,##0.<decimales zeros>" in the given locale: digit grouping by thousands, exactly
// `decimales` decimals, correctly rounded from the double's exact value (ties to even).
QString formatGroupe(double x, int decimales, const QLocale &locale);
QString formatGroupe(SecondesFixes t, int decimales, const QLocale &locale);

// Reads back a text written by formatGroupe in the same locale. The decimal digits are
// rounded exactly (no detour through a double) to four places, ties to even.
SecondesFixes lireFixe(QStringView texte, const QLocale &locale);
double lireDouble(QStringView texte, const QLocale &locale);

// The six-decimal rounding: format with "##,##0.000000" in the user's locale and read
// the text back. Gives the same value in every locale.
QString texteSixDecimales(double x, const QLocale &locale);
SecondesFixes arrondiSixDecimales(double x, const QLocale &locale);
SecondesFixes arrondiSixDecimales(SecondesFixes t, const QLocale &locale);

// Shortest decimal text of a double (no trailing zeros, no grouping), with the locale's
// decimal separator: 12.5 reads "12,5" in French.
QString texteCourt(double x, const QLocale &locale);

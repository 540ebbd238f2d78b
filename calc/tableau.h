#pragma once

#include "secondes.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

// Number of 12.5 m marks of a race of `distance` whole metres, halves to even.
std::int16_t nombreLignes(std::int16_t distance);

// The interval of one 12.5 m stretch at even pace: X / N rounded to six decimals in the
// user's number format, read back to four decimals, in result notation.
QString texteEcart(SecondesFixes x, std::int16_t lignes, const QLocale &locale);

// Passing times at marks 1..N: built from the six-decimal interval, not the four-decimal
// one, so that the last mark shows the whole time (150 m in 1:40.00 ends on 1:40.00, not 1:39.96).
class PassagesTheoriques
{
public:
    PassagesTheoriques(SecondesFixes x, std::int16_t lignes, const QLocale &locale);
    QString texte(int rangee) const;

private:
    double m_ecart;
};

// The four result columns of the grid for rows 1..N: interval and passing time at 100 %,
// then at the percentage.
struct TableauTemps
{
    std::int16_t lignes = 0;
    QList<std::array<QString, 4>> rangees;   // rangees[r - 1][c - 1] is grid cell (r, c)
};

TableauTemps tableauTemps(SecondesFixes tc, SecondesFixes tx, std::int16_t distance, const QLocale &locale);

// The grid's fixed texts: the distance of row r (r x 12.5 m, shortest decimal text in the
// user's locale), the head over the distances, and the heads of the result columns 1 to 4,
// those of 3 and 4 naming the chosen percentage.
QString texteDistanceRangee(int rangee, const QLocale &locale);
QString enteteDistances();
QString enteteResultats(int colonne, int pourcentage);

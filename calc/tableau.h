#pragma once

#include "secondes.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

// The results as the window's grid and the printed report lay them out: row r (1 to 120)
// is the mark at r x 12.5 m and row 0 holds the heads; column 0 the distances, columns 1
// to 4 the results.
inline constexpr int lignesGrille = 121;
inline constexpr int colonnesGrille = 5;
inline constexpr double metresParLigne = 12.5;

constexpr double metresDeLigne(int ligne)
{
    return ligne * metresParLigne;
}

// Unrounded: the caller rounds to its own field (halves to even).
constexpr double ligneDeMetres(double metres)
{
    return metres / metresParLigne;
}

// Every row is a 12.5 m mark; every second one a 25 m mark, every fourth a 50 m mark and
// every eighth a 100 m mark.
constexpr bool marque25m(int ligne)
{
    return ligne % 2 == 0;
}

constexpr bool marque50m(int ligne)
{
    return ligne % 4 == 0;
}

constexpr bool marque100m(int ligne)
{
    return ligne % 8 == 0;
}

// The rows the two display options hide: "12.5 M" the marks between the 25 m ones, "25 M"
// the 25 m marks between the 50 m ones (rows 2, 6, 10 ...). The two sets never meet, so
// each option acts on its own rows only. Row 0, the heads, is never hidden.
constexpr bool ligneMasquee(int ligne, bool masquer12m5, bool masquer25m)
{
    if (ligne < 1)
        return false;
    return (masquer12m5 && !marque25m(ligne)) || (masquer25m && marque25m(ligne) && !marque50m(ligne));
}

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

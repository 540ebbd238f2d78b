/*
 * Builds the four result columns of the grid and its fixed texts. nombreLignes gives the row
 * count. ecartSixDecimales divides a time by that count and writes the interval with six decimals.
 * texteEcart reads that text back to four decimals for display, while PassagesTheoriques keeps it
 * as a double and multiplies it by the row number. tableauTemps does this once for the reference
 * time and once for the percentage time.
 */
#include "tableau.h"

#include "erreur.h"
#include "nombres.h"
#include "temps.h"

#include <QCoreApplication>

std::int16_t nombreLignes(std::int16_t distance)
{
    return versEntier16(ligneDeMetres(distance));
}

namespace {

QString ecartSixDecimales(SecondesFixes x, std::int16_t lignes, const QLocale &locale)
{
    // A row count of zero raises the division error before any division is made.
    if (lignes == 0)
        erreurs::divisionNulle();
    return texteSixDecimales(x.versDouble() / static_cast<double>(lignes), locale);
}

} // namespace

QString texteEcart(SecondesFixes x, std::int16_t lignes, const QLocale &locale)
{
    return texteTemps(lireFixe(ecartSixDecimales(x, lignes, locale), locale));
}

PassagesTheoriques::PassagesTheoriques(SecondesFixes x, std::int16_t lignes, const QLocale &locale)
    : m_ecart(lireDouble(ecartSixDecimales(x, lignes, locale), locale))
{
}

QString PassagesTheoriques::texte(int rangee) const
{
    // For example, 12 rows for 100 s give 8.333333. Row 12 is 99.999996, which depuisDouble rounds
    // to 100.0000, written "00 : 01 ' : 40 '' : 00".
    return texteTemps(SecondesFixes::depuisDouble(m_ecart * static_cast<double>(rangee)));
}

TableauTemps tableauTemps(SecondesFixes tc, SecondesFixes tx, std::int16_t distance, const QLocale &locale)
{
    TableauTemps tableau;
    tableau.lignes = nombreLignes(distance);
    const QString ecart100 = texteEcart(tc, tableau.lignes, locale);
    const QString ecartX = texteEcart(tx, tableau.lignes, locale);
    const PassagesTheoriques passages100(tc, tableau.lignes, locale);
    const PassagesTheoriques passagesX(tx, tableau.lignes, locale);
    // A negative row count reserves nothing, and the loop below does not run.
    tableau.rangees.reserve(tableau.lignes > 0 ? tableau.lignes : 0);
    for (int r = 1; r <= tableau.lignes; ++r)
        tableau.rangees.append({ecart100, passages100.texte(r), ecartX, passagesX.texte(r)});
    return tableau;
}

QString texteDistanceRangee(int rangee, const QLocale &locale)
{
    return texteCourt(metresDeLigne(rangee), locale);
}

QString enteteDistances()
{
    return QCoreApplication::translate("TableauTemps", "METRES\\TEMPS");
}

QString enteteResultats(int colonne, int pourcentage)
{
    // Columns 1 and 2 at 100 %, 3 and 4 at the percentage; each pair the interval, then
    // the passing time.
    const int a = colonne <= 2 ? 100 : pourcentage;
    // With colonne 3 and pourcentage 95, this gives "Ecart théorique à 95%". Any column outside 1
    // to 4 gets an empty head.
    switch (colonne) {
    case 1:
    case 3:
        return QCoreApplication::translate("TableauTemps", "Ecart théorique à %1%").arg(a);
    case 2:
    case 4:
        return QCoreApplication::translate("TableauTemps", "Tps de pass. théor. à %1%").arg(a);
    default:
        return {};
    }
}

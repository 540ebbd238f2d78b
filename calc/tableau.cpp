#include "tableau.h"

#include "erreur.h"
#include "nombres.h"
#include "temps.h"

std::int16_t nombreLignes(std::int16_t distance)
{
    return versEntier16(static_cast<double>(distance) / 12.5);
}

namespace {

QString ecartSixDecimales(SecondesFixes x, std::int16_t lignes, const QLocale &locale)
{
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
    tableau.rangees.reserve(tableau.lignes > 0 ? tableau.lignes : 0);
    for (int r = 1; r <= tableau.lignes; ++r)
        tableau.rangees.append({ecart100, passages100.texte(r), ecartX, passagesX.texte(r)});
    return tableau;
}

QString texteDistanceRangee(int rangee, const QLocale &locale)
{
    return texteCourt(rangee * 12.5, locale);
}

QString enteteDistances()
{
    return QStringLiteral("METRES\\TEMPS");
}

QString enteteResultats(int colonne, int pourcentage)
{
    switch (colonne) {
    case 1:
        return QStringLiteral("Ecart théorique à 100%");
    case 2:
        return QStringLiteral("Tps de pass. théor. à 100%");
    case 3:
        return QStringLiteral("Ecart théorique à ") + QString::number(pourcentage) + QLatin1Char('%');
    case 4:
        return QStringLiteral("Tps de pass. théor. à ") + QString::number(pourcentage) + QLatin1Char('%');
    default:
        return {};
    }
}

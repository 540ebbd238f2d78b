/*
 * Builds the texts of the drop-down lists. Each function builds a new list on every call, so
 * callers may change what they get back.
 */
#include "listes.h"

#include "nombres.h"

#include <QCoreApplication>

namespace listes {

QStringList distancesFixes()
{
    return {QStringLiteral("12.50"), QStringLiteral("25"), QStringLiteral("37.50"), QStringLiteral("50"),
            QStringLiteral("62.50"), QStringLiteral("75"), QStringLiteral("87.50"), QStringLiteral("100")};
}

QStringList distancesLongues()
{
    // From 150 to 1500 by 50, this gives 28 items.
    QStringList items;
    for (int d = 150; d <= 1500; d += 50)
        items << QString::number(d);
    return items;
}

QStringList bassins()
{
    QStringList items;
    for (const int longueur : longueursBassin)
        items << QCoreApplication::translate("Listes", "Bassin de %1").arg(longueur);
    return items;
}

QStringList heuresListe()
{
    return {QStringLiteral("00"), QStringLiteral("01")};
}

QStringList deuxChiffres(int jusqua)
{
    QStringList items;
    for (int n = 0; n <= jusqua; ++n)
        items << format00(n);
    return items;
}

QStringList pourcentagesComplets()
{
    QStringList items;
    for (int p = 0; p <= 200; ++p)
        items << QString::number(p);
    return items;
}

QStringList pourcentages()
{
    QStringList items = pourcentagesComplets();
    // Index 100 of the 0..200 list holds "100". Every later item moves down by one, so "101" ends
    // up at position 100.
    items.removeAt(positionRetiree);
    return items;
}

} // namespace listes

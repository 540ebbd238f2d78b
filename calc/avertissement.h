#pragma once

#include <QCoreApplication>
#include <QString>

// The warning under the window's grid, also printed at the foot of every page of the report:
// whoever hands the results on must check them.
inline constexpr const char *avertissementResultats = QT_TRANSLATE_NOOP(
    "AvertissementResultats",
    "ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l'exactitude et la "
    "cohérence des résultats des calculs.");

// The same warning in the language installed.
inline QString avertissementTraduit()
{
    return QCoreApplication::translate("AvertissementResultats", avertissementResultats);
}

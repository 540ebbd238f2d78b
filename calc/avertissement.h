#pragma once

// The warning under the window's grid, also printed at the foot of every page of the report:
// whoever hands the results on must check them.
inline constexpr const char *avertissementResultats =
    "ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l'exactitude et la "
    "cohérence des résultats des calculs.";

#pragma once

#include <QStringList>

// Items of the seven drop-down lists, in the order they are appended.
namespace listes {

inline constexpr int distance = 0;
inline constexpr int heures = 1;
inline constexpr int minutes = 2;
inline constexpr int secondes = 3;
inline constexpr int centiemes = 4;
inline constexpr int pourcentage = 5;
inline constexpr int bassin = 6;
inline constexpr int nombre = 7;

QStringList distancesFixes();     // "12.50" .. "100"
QStringList distancesLongues();   // "150" .. "1500" by 50
QStringList bassins();
QStringList heuresListe();
QStringList deuxChiffres(int jusqua);   // "00" .. jusqua
QStringList pourcentagesComplets();     // "0" .. "200"; "100" is removed after filling

} // namespace listes

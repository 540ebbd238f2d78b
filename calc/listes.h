#pragma once

#include <QStringList>

#include <array>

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
QStringList bassins();            // "Bassin de 25", "Bassin de 50", in the order of:
inline constexpr std::array<int, 2> longueursBassin{25, 50};
QStringList heuresListe();
QStringList deuxChiffres(int jusqua);   // "00" .. jusqua, for the lists below
inline constexpr int dernieresMinutes = 59;
inline constexpr int dernieresSecondes = 59;
inline constexpr int derniersCentiemes = 99;
QStringList pourcentagesComplets();     // "0" .. "200"; "100" is removed after filling:
inline constexpr int positionRetiree = 100;
QStringList pourcentages();             // as the list offers them, without "100"

} // namespace listes

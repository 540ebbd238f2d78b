#pragma once

#include <QColor>

// Every colour the tool shows, on screen and on paper, in one place: a distance, a head or
// a warning has the same colour in the window, the grid, the printed report and the
// workbook. As QRgb, so that the window's layout table, a compile-time table, takes them as
// they are; a QColor is made from one where it is drawn.
namespace couleurs {
inline constexpr QRgb noir = qRgb(0, 0, 0);
inline constexpr QRgb blanc = qRgb(255, 255, 255);
inline constexpr QRgb gris = qRgb(128, 128, 128);
inline constexpr QRgb argent = qRgb(192, 192, 192);
inline constexpr QRgb lavande = qRgb(211, 211, 235);
inline constexpr QRgb bleu = qRgb(0, 0, 255);
inline constexpr QRgb marine = qRgb(0, 0, 128);
inline constexpr QRgb vert = qRgb(0, 192, 0);       // the grid's and the report's heads and times
inline constexpr QRgb vertVif = qRgb(0, 255, 0);    // the time lists' text in the window
inline constexpr QRgb rouge = qRgb(255, 0, 0);
} // namespace couleurs

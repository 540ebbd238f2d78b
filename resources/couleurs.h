#pragma once

#include <QColor>

// The colours the results grid and the printed report share, so that a distance, a head
// or a warning has the same colour on screen and on paper.
namespace couleurs {
inline const QColor noir(0, 0, 0);
inline const QColor gris(128, 128, 128);
inline const QColor bleu(0, 0, 255);
inline const QColor vert(0, 192, 0);
inline const QColor rouge(255, 0, 0);
inline const QColor marine(0, 0, 128);
} // namespace couleurs

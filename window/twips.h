#pragma once

#include <QRect>

#include <cmath>

// The window was laid out in twips (1/1440 inch) at 15 twips per pixel; every size of the
// layout and of the grid goes through here.
namespace twips {

inline constexpr int parPixel = 15;

inline int enPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / parPixel));
}

inline QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(enPixels(gauche), enPixels(haut), enPixels(largeur), enPixels(hauteur));
}

} // namespace twips

#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <span>

// The window's fixed layout, as one table. Positions and sizes are in twips, relative to
// the container's top-left corner; nothing moves at run time.
namespace disposition {

inline constexpr int twipsParPixel = 15;
inline constexpr QSize zoneClientTwips{11745, 8250};

int enPixels(int twips);
QRect enPixels(int gauche, int haut, int largeur, int hauteur);

enum class Genre { Image, Etiquette, Bouton, Cadre, Liste, Case, Grille };

inline constexpr int parDefaut = -1;   // colour left to the control

struct Controle
{
    const char *nom;          // the control's name, also its object name: "Combo1(6)"
    const char *conteneur;    // "" for the window itself
    Genre genre;
    const char *legende;
    const char *infobulle;
    int gauche;
    int haut;
    int largeur;
    int hauteur;
    int tabulation;           // place in the focus order, -1 for none
    double points;            // "MS Sans Serif" at this size
    bool gras;
    int couleurTexte;         // 0xRRGGBB or parDefaut
    int couleurFond;
    Qt::Alignment alignement;
    bool bordure;
    bool mainPointee;         // shows the pointing-hand cursor
};

std::span<const Controle> controles();
const Controle *controle(const QString &nom);
std::optional<QColor> couleur(int rgb);

inline constexpr const char *policeFenetre = "MS Sans Serif";

} // namespace disposition

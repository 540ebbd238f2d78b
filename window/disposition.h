#pragma once

#include "tableau.h"

#include "images_svg.h"

#include <QColor>
#include <QSize>

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// The window's fixed layout, as one table. Positions and sizes are in twips, relative to
// the container's top-left corner; nothing moves at run time.
namespace disposition {

inline constexpr QSize zoneClientTwips{11745, 8250};

// Inside the results grid: every row's height, and each column's width from column 0.
inline constexpr int hauteurLigneGrilleTwips = 250;
inline constexpr std::array<int, colonnesGrille> largeursColonnesGrilleTwips{1650, 2100, 2500, 2100, 2500};

// Every control of the window, and the window's own client area that holds them.
enum class Id {
    ZoneClient,
    Logo,
    AdresseWeb,
    BoutonInitialiser,
    BoutonCalculer,
    BoutonImprimer,
    CadreDistance,
    ListeBassin,
    ListeDistance,
    Longueurs,
    CadreMasquer,
    Masquer12m5,
    Masquer25m,
    CadreTemps,
    ListeHeures,
    SeparateurHeures,
    ListeMinutes,
    SeparateurMinutes,
    ListeSecondes,
    SeparateurSecondes,
    ListeCentiemes,
    CadrePourcentage,
    ListePourcentage,
    SignePourcent,
    TempsCible,
    Grille,
    Avertissement,
};
inline constexpr std::size_t nombreIds = static_cast<std::size_t>(Id::Avertissement) + 1;

constexpr std::size_t rang(Id id)
{
    return static_cast<std::size_t>(id);
}

enum class Genre { Image, Etiquette, Bouton, Cadre, Liste, Case, Grille };

inline constexpr QRgb parDefaut = 0;   // colour left to the control: no colour of the tool is transparent

struct Controle
{
    Id id;
    const char *nomObjet;     // the widget's object name
    Id conteneur;             // ZoneClient for the window itself
    Genre genre;
    const char *legende;      // UTF-8, in French: shown through the Disposition context
    const char *infobulle;    // UTF-8, the same
    int gauche;
    int haut;
    int largeur;
    int hauteur;
    double points;            // "MS Sans Serif" at this size
    bool gras;
    QRgb couleurTexte;        // a colour of couleurs.h, or parDefaut
    QRgb couleurFond;
    Qt::Alignment alignement;
    bool bordure;
    bool mainPointee;         // shows the pointing-hand cursor
    const ressources::ImagesBouton *images;   // a picture button's pictures
};

// Containers come before what they hold.
std::span<const Controle> controles();
std::optional<QColor> couleur(QRgb rgb);

// The controls that take the keyboard focus, in the order Tab visits them; the first holds
// the focus when the window opens.
std::span<const Id> ordreTabulation();

inline constexpr const char *policeFenetre = "MS Sans Serif";

} // namespace disposition

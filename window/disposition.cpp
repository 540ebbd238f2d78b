#include "disposition.h"

#include "contact.h"

#include <array>
#include <cmath>

namespace disposition {

namespace {

constexpr int navy = 0x000080;
constexpr int bleu = 0x0000FF;
constexpr int vert = 0x00FF00;
constexpr int rouge = 0xFF0000;
constexpr int noir = 0x000000;
constexpr int blanc = 0xFFFFFF;
constexpr int argent = 0xC0C0C0;
constexpr int lavande = 0xD3D3EB;
constexpr Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignCenter;

constexpr const char *avertissement =
    "ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l'exactitude et la "
    "cohérence des résultats des calculs.";
constexpr const char *anomalies = "Attention aux anomalies statistiques !";

// clang-format off
constexpr std::array tableau{
    //       name           container     kind            caption                     tooltip                                               left   top   width height tab  pt    bold   text    back     align   border hand
    Controle{"Image1",      "",           Genre::Image,    "",                         "LANEPACEv1 - Licence",                               135,   60,   2475, 855,  -1,  8.25, false, parDefaut, parDefaut, gauche, true,  true},
    Controle{"Label1(8)",   "",           Genre::Etiquette, contact::adresseSiteWeb,   "Site Web",                                           6180,  0,    5340, 345,  23,  13.5, true,  argent, lavande, gauche, false, false},
    Controle{"Command1(1)", "",           Genre::Bouton,   "",                         "Initialiser",                                        5490,  855,  1245, 675,  4,   9.75, true,  parDefaut, parDefaut, centre, false, true},
    Controle{"Command1(0)", "",           Genre::Bouton,   "",                         "Calculer",                                           8115,  855,  1245, 675,  5,   9.75, true,  parDefaut, parDefaut, centre, false, true},
    Controle{"Command1(2)", "",           Genre::Bouton,   "",                         "Imprimer",                                           10400, 855,  1245, 675,  3,   8.25, true,  parDefaut, parDefaut, centre, false, true},
    Controle{"Frame1(0)",   "",           Genre::Cadre,    "Distance en mètres",       "",                                                   165,   990,  1935, 1410, 18,  8.25, true,  navy,   blanc,   gauche, false, false},
    Controle{"Combo1(6)",   "Frame1(0)",  Genre::Liste,    "",                         "Bassin",                                             75,    225,  1785, 360,  19,  9.75, true,  bleu,   parDefaut, gauche, false, true},
    Controle{"Combo1(0)",   "Frame1(0)",  Genre::Liste,    "",                         "Distance",                                           465,   660,  975,  360,  20,  9.75, true,  bleu,   parDefaut, gauche, false, true},
    Controle{"Label2",      "Frame1(0)",  Genre::Etiquette, "Longueur(s)",             "Nombre de longueur(s)",                              195,   1080, 1515, 255,  21,  8.25, false, bleu,   blanc,   centre, false, false},
    Controle{"Frame1(3)",   "",           Genre::Cadre,    "Masquer tout les ...",     "Options",                                            2160,  1005, 1980, 570,  0,   8.25, true,  navy,   blanc,   gauche, false, false},
    Controle{"Check1(0)",   "Frame1(3)",  Genre::Case,     "12.5 M",                   "",                                                   150,   240,  840,  240,  2,   8.25, false, bleu,   blanc,   gauche, false, true},
    Controle{"Check1(1)",   "Frame1(3)",  Genre::Case,     "25 M",                     "",                                                   1065,  240,  705,  240,  1,   8.25, false, bleu,   blanc,   gauche, false, true},
    Controle{"Frame1(1)",   "",           Genre::Cadre,    "Temps",                    anomalies,                                            2145,  1635, 4590, 750,  10,  8.25, true,  navy,   blanc,   gauche, false, false},
    Controle{"Combo1(1)",   "Frame1(1)",  Genre::Liste,    "",                         "Heure",                                              105,   255,  810,  360,  11,  9.75, true,  vert,   noir,    gauche, false, true},
    Controle{"Label1(1)",   "Frame1(1)",  Genre::Etiquette, ":",                       "",                                                   980,   210,  285,  345,  15,  13.5, true,  parDefaut, blanc, centre, false, false},
    Controle{"Combo1(2)",   "Frame1(1)",  Genre::Liste,    "",                         "Minute",                                             1230,  255,  810,  360,  12,  9.75, true,  vert,   noir,    gauche, false, true},
    Controle{"Label1(2)",   "Frame1(1)",  Genre::Etiquette, "' :",                     "",                                                   2070,  210,  300,  315,  16,  13.5, true,  parDefaut, blanc, centre, false, false},
    Controle{"Combo1(3)",   "Frame1(1)",  Genre::Liste,    "",                         "Seconde",                                            2415,  255,  810,  360,  13,  9.75, true,  vert,   noir,    gauche, false, true},
    Controle{"Label1(3)",   "Frame1(1)",  Genre::Etiquette, "'' :",                    "",                                                   3240,  210,  435,  315,  17,  13.5, true,  parDefaut, blanc, centre, false, false},
    Controle{"Combo1(4)",   "Frame1(1)",  Genre::Liste,    "",                         "Centième",                                           3690,  255,  810,  360,  14,  9.75, true,  vert,   noir,    gauche, false, true},
    Controle{"Frame1(2)",   "",           Genre::Cadre,    "Nager à ...",              anomalies,                                            6915,  1620, 4260, 765,  6,   8.25, true,  navy,   blanc,   gauche, false, false},
    Controle{"Combo1(5)",   "Frame1(2)",  Genre::Liste,    "",                         "Pourcentage",                                        195,   255,  810,  360,  7,   9.75, true,  rouge,  parDefaut, gauche, false, true},
    Controle{"Label1(4)",   "Frame1(2)",  Genre::Etiquette, "%",                       "",                                                   1080,  280,  285,  315,  9,   12.0, true,  rouge,  blanc,   centre, false, false},
    Controle{"Label1(5)",   "Frame1(2)",  Genre::Etiquette, "00 : 00 ' : 00 '' : 00",  "Temps à effectuer en fonction du pourcentage",       1815,  255,  2025, 360,  8,   9.75, true,  rouge,  noir,    centre, true,  false},
    Controle{"MSFlexGrid1", "",           Genre::Grille,   "",                         "Calculs (Estimations) - Infos: Double-Cliquer !",    435,   2460, 11205, 5325, 22, 8.25, false, parDefaut, parDefaut, gauche, false, true},
    Controle{"Label1(7)",   "",           Genre::Etiquette, avertissement,             "Avertissement aux utilisateurs",                     435,   7890, 11205, 255,  24,  8.25, false, navy,   blanc,   centre, false, false},
};
// clang-format on

} // namespace

int enPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsParPixel));
}

QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(enPixels(gauche), enPixels(haut), enPixels(largeur), enPixels(hauteur));
}

std::span<const Controle> controles()
{
    return tableau;
}

const Controle *controle(const QString &nom)
{
    for (const Controle &c : tableau) {
        if (nom == QLatin1String(c.nom))
            return &c;
    }
    return nullptr;
}

std::optional<QColor> couleur(int rgb)
{
    if (rgb == parDefaut)
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace disposition

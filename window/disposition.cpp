/*
 * Holds the main window's whole face as constant data. Each control has one Controle row giving
 * its container, kind, French caption and tooltip, twip geometry, font, colours, alignment,
 * border, cursor and picture set. A second list gives the order in which Tab visits the controls
 * that take focus. Captions and tooltips are only marked with QT_TRANSLATE_NOOP in the
 * "Disposition" context, so they stay French UTF-8 here and are translated when the widgets are
 * built. The builder walks controles() in row order, reads ordreTabulation() once every widget
 * exists, and calls couleur() to turn each stored colour into a palette entry or into none.
 */
#include "disposition.h"

#include "avertissement.h"
#include "contact.h"
#include "couleurs.h"
#include "textes.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace disposition {

namespace {

using couleurs::argent;
using couleurs::blanc;
using couleurs::bleu;
using couleurs::lavande;
using couleurs::marine;
using couleurs::noir;
using couleurs::rouge;
// The bright green of the four time lists' text, under a name as short as the other entries in the
// colour columns.
constexpr QRgb vert = couleurs::vertVif;
// Any colour column holding defaut leaves that role of the widget's palette alone, since couleur()
// returns no colour for it. A label with defaut text is the exception: the builder gives it plain
// black.
constexpr QRgb defaut = parDefaut;
// Text sits at the left and at mid-height whatever the row's height. Only label rows use this
// column: the builder passes alignement to QLabel::setAlignment and ignores it for every other
// kind.
constexpr Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
// Centred both ways, as the separators, the percent sign, the lengths label, the target time and
// the warning line show. The button rows carry it too, but the builder does not apply it to them.
constexpr Qt::Alignment centre = Qt::AlignCenter;

// The warning line says what the report's foot says: its own entry in the catalogue, held to
// the same French words.
constexpr const char *avertissement = QT_TRANSLATE_NOOP(
    "Disposition", "ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours "
                   "l'exactitude et la cohérence des résultats des calculs.");
// std::string_view compares the characters, not the pointers, so these two separate literals pass
// only while every byte matches. Changing one wording without the other stops the build. The copy
// here has to stay a literal inside QT_TRANSLATE_NOOP for the translation tools to find it.
static_assert(std::string_view(avertissement) == std::string_view(avertissementResultats));
// One catalogue entry serves as the tooltip of both the time frame and the percentage frame, so a
// single translation covers the two.
constexpr const char *anomalies = QT_TRANSLATE_NOOP("Disposition", "Attention aux anomalies statistiques !");

// Rows whose container is zone are built directly in the client area. fabriquerControles creates
// that area before walking the table, so it has no row of its own; this is why the table holds
// nombreIds - 1 rows, as the assertion after it checks.
constexpr Id zone = Id::ZoneClient;

// clang-format off
constexpr std::array tableau{
    //       id                       object name            container              kind               caption                                                    tooltip                                                                               left    top    width   height  pt     bold    text     back      align    border  hand    pictures
    Controle{Id::Logo,                "logo",                zone,                  Genre::Image,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "LANEPACEv1 - Licence"),                             135,    60,    2475,   855,    8.25,  false,  defaut,  defaut,   gauche,  true,   true,   nullptr},
    Controle{Id::AdresseWeb,          "adresseWeb",          zone,                  Genre::Etiquette,  contact::adresseSiteWeb,                                   QT_TRANSLATE_NOOP("Disposition", "Site Web"),                                         6180,   0,     5340,   345,    13.5,  true,   argent,  lavande,  gauche,  false,  false,  nullptr},
    Controle{Id::BoutonInitialiser,   "boutonInitialiser",   zone,                  Genre::Bouton,     "",                                                        QT_TRANSLATE_NOOP("Disposition", "Initialiser"),                                      5490,   855,   1245,   675,    9.75,  true,   defaut,  defaut,   centre,  false,  true,   &ressources::boutonInitialiser},
    Controle{Id::BoutonCalculer,      "boutonCalculer",      zone,                  Genre::Bouton,     "",                                                        QT_TRANSLATE_NOOP("Disposition", "Calculer"),                                         8115,   855,   1245,   675,    9.75,  true,   defaut,  defaut,   centre,  false,  true,   &ressources::boutonCalculer},
    Controle{Id::BoutonImprimer,      "boutonImprimer",      zone,                  Genre::Bouton,     "",                                                        QT_TRANSLATE_NOOP("Disposition", "Imprimer"),                                         10400,  855,   1245,   675,    8.25,  true,   defaut,  defaut,   centre,  false,  true,   &ressources::boutonImprimer},
    Controle{Id::CadreDistance,       "cadreDistance",       zone,                  Genre::Cadre,      QT_TRANSLATE_NOOP("Disposition", "Distance en mètres"),    "",                                                                                   165,    990,   1935,   1410,   8.25,  true,   marine,  blanc,    gauche,  false,  false,  nullptr},
    Controle{Id::ListeBassin,         "listeBassin",         Id::CadreDistance,     Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Bassin"),                                           75,     225,   1785,   360,    9.75,  true,   bleu,    defaut,   gauche,  false,  true,   nullptr},
    Controle{Id::ListeDistance,       "listeDistance",       Id::CadreDistance,     Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Distance"),                                         465,    660,   975,    360,    9.75,  true,   bleu,    defaut,   gauche,  false,  true,   nullptr},
    Controle{Id::Longueurs,           "longueurs",           Id::CadreDistance,     Genre::Etiquette,  QT_TRANSLATE_NOOP("Disposition", "Longueur(s)"),           QT_TRANSLATE_NOOP("Disposition", "Nombre de longueur(s)"),                            195,    1080,  1515,   255,    8.25,  false,  bleu,    blanc,    centre,  false,  false,  nullptr},
    Controle{Id::CadreMasquer,        "cadreMasquer",        zone,                  Genre::Cadre,      QT_TRANSLATE_NOOP("Disposition", "Masquer tout les ..."),  QT_TRANSLATE_NOOP("Disposition", "Options"),                                          2160,   1005,  1980,   570,    8.25,  true,   marine,  blanc,    gauche,  false,  false,  nullptr},
    Controle{Id::Masquer12m5,         "masquer12m5",         Id::CadreMasquer,      Genre::Case,       QT_TRANSLATE_NOOP("Disposition", "12.5 M"),                "",                                                                                   150,    240,   840,    240,    8.25,  false,  bleu,    blanc,    gauche,  false,  true,   nullptr},
    Controle{Id::Masquer25m,          "masquer25m",          Id::CadreMasquer,      Genre::Case,       QT_TRANSLATE_NOOP("Disposition", "25 M"),                  "",                                                                                   1065,   240,   705,    240,    8.25,  false,  bleu,    blanc,    gauche,  false,  true,   nullptr},
    Controle{Id::CadreTemps,          "cadreTemps",          zone,                  Genre::Cadre,      QT_TRANSLATE_NOOP("Disposition", "Temps"),                 anomalies,                                                                            2145,   1635,  4590,   750,    8.25,  true,   marine,  blanc,    gauche,  false,  false,  nullptr},
    Controle{Id::ListeHeures,         "listeHeures",         Id::CadreTemps,        Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Heure"),                                            105,    255,   810,    360,    9.75,  true,   vert,    noir,     gauche,  false,  true,   nullptr},
    Controle{Id::SeparateurHeures,    "separateurHeures",    Id::CadreTemps,        Genre::Etiquette,  ":",                                                       "",                                                                                   980,    210,   285,    345,    13.5,  true,   defaut,  blanc,    centre,  false,  false,  nullptr},
    Controle{Id::ListeMinutes,        "listeMinutes",        Id::CadreTemps,        Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Minute"),                                           1230,   255,   810,    360,    9.75,  true,   vert,    noir,     gauche,  false,  true,   nullptr},
    Controle{Id::SeparateurMinutes,   "separateurMinutes",   Id::CadreTemps,        Genre::Etiquette,  "' :",                                                     "",                                                                                   2070,   210,   300,    315,    13.5,  true,   defaut,  blanc,    centre,  false,  false,  nullptr},
    Controle{Id::ListeSecondes,       "listeSecondes",       Id::CadreTemps,        Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Seconde"),                                          2415,   255,   810,    360,    9.75,  true,   vert,    noir,     gauche,  false,  true,   nullptr},
    Controle{Id::SeparateurSecondes,  "separateurSecondes",  Id::CadreTemps,        Genre::Etiquette,  "'' :",                                                    "",                                                                                   3240,   210,   435,    315,    13.5,  true,   defaut,  blanc,    centre,  false,  false,  nullptr},
    Controle{Id::ListeCentiemes,      "listeCentiemes",      Id::CadreTemps,        Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Centième"),                                         3690,   255,   810,    360,    9.75,  true,   vert,    noir,     gauche,  false,  true,   nullptr},
    Controle{Id::CadrePourcentage,    "cadrePourcentage",    zone,                  Genre::Cadre,      QT_TRANSLATE_NOOP("Disposition", "Nager à ..."),           anomalies,                                                                            6915,   1620,  4260,   765,    8.25,  true,   marine,  blanc,    gauche,  false,  false,  nullptr},
    Controle{Id::ListePourcentage,    "listePourcentage",    Id::CadrePourcentage,  Genre::Liste,      "",                                                        QT_TRANSLATE_NOOP("Disposition", "Pourcentage"),                                      195,    255,   810,    360,    9.75,  true,   rouge,   defaut,   gauche,  false,  true,   nullptr},
    Controle{Id::SignePourcent,       "signePourcent",       Id::CadrePourcentage,  Genre::Etiquette,  "%",                                                       "",                                                                                   1080,   280,   285,    315,    12.0,  true,   rouge,   blanc,    centre,  false,  false,  nullptr},
    Controle{Id::TempsCible,          "tempsCible",          Id::CadrePourcentage,  Genre::Etiquette,  textes::tempsNul,                                          QT_TRANSLATE_NOOP("Disposition", "Temps à effectuer en fonction du pourcentage"),     1815,   255,   2025,   360,    9.75,  true,   rouge,   noir,     centre,  true,   false,  nullptr},
    Controle{Id::Grille,              "grille",              zone,                  Genre::Grille,     "",                                                        QT_TRANSLATE_NOOP("Disposition", "Calculs (Estimations) - Infos: Double-Cliquer !"),  435,    2460,  11205,  5325,   8.25,  false,  defaut,  defaut,   gauche,  false,  true,   nullptr},
    Controle{Id::Avertissement,       "avertissement",       zone,                  Genre::Etiquette,  avertissement,                                             QT_TRANSLATE_NOOP("Disposition", "Avertissement aux utilisateurs"),                   435,    7890,  11205,  255,    8.25,  false,  marine,  blanc,    centre,  false,  false,  nullptr},
};
// clang-format on

static_assert(tableau.size() == nombreIds - 1, "every control has one row, the client area none");

// Frames and labels take no focus, so the "25 M" box holds it when the window opens.
constexpr std::array tabulation{
    Id::Masquer25m,       Id::Masquer12m5, Id::BoutonImprimer, Id::BoutonInitialiser, Id::BoutonCalculer,
    Id::ListePourcentage, Id::ListeHeures, Id::ListeMinutes,   Id::ListeSecondes,     Id::ListeCentiemes,
    Id::ListeBassin,      Id::ListeDistance, Id::Grille,
};

} // namespace

// Returns the table in the row order the builder follows. Each row's container must come earlier
// in the table, because the builder looks up the container's widget by id when it reaches the row.
// For example, ListeBassin, ListeDistance and Longueurs follow CadreDistance, and each frame has
// only zone as its container. Rows are filed under their own id, not their position, so they need
// not follow the enum's order.
std::span<const Controle> controles()
{
    // The span views the static array itself, so it stays valid for the whole run.
    return tableau;
}

// Lists the 13 focusable controls: the two hide boxes, the three buttons, the percentage list, the
// four time lists, the pool and distance lists, then the grid. The logo, the frames and the labels
// are absent. The builder links each id to the next and gives the first one the focus.
std::span<const Id> ordreTabulation()
{
    // A view of a static array, valid for the whole run like controles().
    return tabulation;
}

// Returns no colour for parDefaut, so a caller such as colorer can fall back with value_or to the
// widget's own palette or to its own choice. Any other value becomes a colour.
std::optional<QColor> couleur(QRgb rgb)
{
    // The test compares the whole QRgb, so only the exact sentinel means default; a colour that
    // differs in any channel comes back as a colour.
    if (rgb == parDefaut)
        return std::nullopt;
    // QColor::fromRgb ignores the alpha byte of a QRgb and makes the colour opaque, so a table
    // colour never paints as transparent whatever its top byte holds.
    return QColor::fromRgb(rgb);
}

} // namespace disposition

#pragma once

#include "boite.h"

#include <QString>

// The window's own texts: its title, the captions and heads that follow the lists, and the
// boxes it asks or informs with. The layout table holds the fixed captions and tooltips.
namespace textes {

inline constexpr const char *titreFenetre = "LANEPACEv1";
inline constexpr const char *tempsNul = "00 : 00 ' : 00 '' : 00";   // the target time before any result
inline constexpr const char *titreErreur = "LANEPACEv1 - ERREUR";

// The time frame's caption for a distance item: "TEMPS au 12.50 m (100%)".
QString titreCadreTemps(const QString &distance);

// The heads of a pair of result columns at a percentage: the interval, then the passing time.
QString enteteEcart(int pourcentage);
QString entetePassage(int pourcentage);

Boite informationGrille();
Boite questionInitialiser();
Boite questionQuitter();

} // namespace textes

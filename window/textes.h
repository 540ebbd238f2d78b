#pragma once

#include "boite.h"

#include <QString>

// The window's own texts, in the application's language (context TextesFenetre): its title,
// the time frame's caption that follows the distance, and the boxes it asks or informs with.
// The layout table holds the fixed captions and tooltips; the grid's heads, shared with the report and the exported sheet, are the
// calculation core's (tableau.h).
namespace textes {

inline constexpr const char *titreFenetre = "LANEPACEv1";
inline constexpr const char *tempsNul = "00 : 00 ' : 00 '' : 00";   // the target time before any result
QString titreErreur();

// The time frame's caption for a distance item: "TEMPS au 12.50 m (100%)".
QString titreCadreTemps(const QString &distance);

Boite informationGrille();
Boite questionInitialiser();
Boite questionQuitter();

} // namespace textes

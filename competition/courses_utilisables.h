#pragma once

#include "competition.h"
#include "issue.h"
#include "secondes.h"

#include <QStringView>

// What of a meet the tool can calculate, and in words why not: the reader's rules, kept apart
// from the reading of the XML.

// An event's course code as a pool of the tool: 25 for SCM, 50 for LCM, none otherwise.
std::optional<int> bassinDuCode(QStringView code);

// Whether a race of `epreuve` can be calculated: an individual race, in one of the tool's
// pools, over a distance of its list. Its `bassin` must already be set from its code.
Issue epreuveUtilisable(const Epreuve &epreuve);

// A time as Lenex writes it, "HH:MM:SS.ss" (hundredths), into `temps`. "NT", an absent time
// and a zero time are no time; a time the tool's lists cannot hold (2 h or more) and any
// other text are refused. `temps` is set only when the answer is done.
Issue lireTempsLenex(QStringView texte, SecondesFixes &temps);

// A split's time, read as above; its reason names its distance.
Issue lirePassage(int distance, QStringView texte, SecondesFixes &temps);

// A result's splits set against its race: in distance order, each after the one before and
// before the finish, none past the race's distance. A last split at the finish that repeats
// the final time is removed; one that differs from it refuses the result.
Issue passagesUtilisables(Resultat &resultat, const Epreuve &epreuve);

// Every event, entry and result of `competition` judged once the meet is read, since an entry
// may come before the event it names: each event's pool from its code and whether it can be
// calculated; each entry and result takes its event's reason when the event cannot be, else
// keeps its own (its time), and a result's splits are set against its race.
void jugerCompetition(Competition &competition);

#pragma once

#include "calcul_course.h"
#include "controles.h"
#include "saisie_course.h"
#include "tableau.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>

using RangeeFeuille = std::array<QString, colonnesGrille>;

// The sheet of a race: what the window shows once Calculate has run on those lists, as texts.
// The printed report, the files and the window's own Print and Save take it.
struct FeuilleCourse
{
    ListesCourse listes;
    QString bassin;               // the pool list's text
    QString longueurs;            // the lengths label
    QList<Controle> controles;    // the checks that fired, in order, with their boxes
    bool arretee = false;         // the last check stopped the calculation: no time, no rows
    QString tempsCible;           // the red label: the time at the percentage
    RangeeFeuille entetes;        // row 0 of the grid
    QList<RangeeFeuille> lignes;  // rows 1 to N, the distance and the four results
};

// The reference time as the time frame's lists show it, in the notation of the results:
// "00 : 04 ' : 30 '' : 00".
QString texteTempsReference(const ListesCourse &listes);

// The window's calculation on those lists: the checks in order, each answered through
// `repondre`, then the target time and the table, written as the grid writes them in the
// user's locale. Failures raise ErreurOutil, as in the window's guarded procedure.
FeuilleCourse feuilleCourse(const ListesCourse &listes, const RepondreControle &repondre, const QLocale &locale);

// The sheet of a calculation already made: `saisie` and `resultat` as calculCourse() left
// them for `listes`. An empty result (no calculation, or one a check stopped) gives the
// lists, the labels and the heads, and no rows.
FeuilleCourse feuilleCalculee(const ListesCourse &listes, const SaisieCourse &saisie, const ResultatCalcul &resultat,
                              const QLocale &locale);

#pragma once

#include "calcul_course.h"
#include "controles.h"
#include "rapport.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>

// One race as the lists offer it: each input is the text of one of their items, the pool
// its length in metres. Built from nothing, it holds what a freshly started window shows.
struct ListesCourse
{
    ListesCourse();

    QString distance;      // "12.50", "25", ... "1500"
    int bassin = 25;       // 25 or 50
    QString heures;        // "00" or "01"
    QString minutes;       // "00" .. "59"
    QString secondes;      // "00" .. "59"
    QString centiemes;     // "00" .. "99"
    QString pourcentage;   // "0" .. "200", never "100"
};

using RangeeFeuille = std::array<QString, colonnesGrille>;

// The sheet of a race: what the window shows once Calculate has run on those lists, as texts.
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

// What the printed report shows for that sheet: the lists' texts, the labels and the rows.
// The page request (one page or which of two) is the printer's to fill.
ContenuRapport contenuRapport(const FeuilleCourse &feuille);

// The sheet a window shows, read from `contenu` as Print reads it (the lists' and labels'
// texts, the heads and its `nombreLignes` computed rows). The checks that were answered are
// not part of what a window shows: there are none.
FeuilleCourse feuilleAffichee(const ContenuRapport &contenu, int nombreLignes);

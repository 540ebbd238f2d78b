#pragma once

#include "tableau.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class Dialogues;
class Imprimante;

inline constexpr int lignesParPage = 60;

using GrilleTextes = std::array<std::array<QString, colonnesGrille>, lignesGrille>;

// Everything the printed report shows, read from the window when Print is chosen: the
// lists' and labels' texts as they stand, and every cell of the results grid, hidden
// rows included. The page request says which rows this page carries.
struct ContenuRapport
{
    QString distance;
    QString heures;
    QString minutes;
    QString secondes;
    QString centiemes;
    QString pourcentage;
    QString bassin;
    QString longueurs;       // the lengths label
    QString tempsCible;      // the time-at-percentage label
    QString avertissement;   // the warning line
    GrilleTextes grille;
    QString nageur;          // a squad's sheet names its swimmer in the header band; the window's has none

    std::int16_t decalagePage = 0;   // grid rows before this page
    std::int16_t lignesPage = 0;
    std::int16_t numeroPage = 1;
    std::int16_t nombrePages = 1;
    QDateTime dateHeure;             // printed in the header band
};

// The summary band's three texts: the race and its lengths, the reference time, the time to
// swim at the percentage.
struct ResumeRapport
{
    QString course;
    QString temps;
    QString nager;
};
ResumeRapport resumeRapport(const ContenuRapport &contenu);

// The report asks for Arial. Liberation Sans has the same widths, so where Arial is
// missing the texts keep the room the page gives them. Called once at start-up, before
// any page is drawn.
void substituerPoliceRapport();

// Draws one page as one document on the surface and ends it. On the first failure the
// document is abandoned and the error box "LANEPACEv1 - ERREUR D'IMPRIMANTE" is shown;
// the answer is then false. `ceder` lets the window handle its pending events after the
// page's set-up and after each of its bands.
bool imprimer(const ContenuRapport &contenu, const QImage &logo, Imprimante &imprimante, Dialogues &dialogues,
              const std::function<void()> &ceder);

// Whether the grid holds a result: every list change and every reset empties its first
// computed cell, so it is filled exactly when there is a table to print or save.
bool grilleCalculee(const ContenuRapport &contenu);

enum class SuitePages { Continuer, Arreter };

// The report's pages for `nombreLignes` computed rows, at most 60 a page, each drawn with
// imprimer() as one document, for every way out of the window: the printer, a PDF file.
// The page request of `contenu` is written for each; after each page, `apres` learns
// whether it was drawn and says whether to go on.
void imprimerPages(ContenuRapport &contenu, int nombreLignes, const QImage &logo, Imprimante &imprimante,
                   Dialogues &dialogues, const std::function<void()> &ceder,
                   const std::function<SuitePages(int numero, int total, bool dessinee)> &apres);

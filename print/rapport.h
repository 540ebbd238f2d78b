#pragma once

#include "feuille.h"
#include "tableau.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// The error number under which the printer's failures are shown: a page that cannot be drawn
// or written, a page the print queue refuses.
inline constexpr int erreurImprimante = 482;

inline constexpr int lignesParPage = 60;
// The report is one page, or two: the longest race fills the grid, and no third page exists.
static_assert(lignesGrille - 1 <= 2 * lignesParPage, "two pages of the report must hold every row of the grid");

// What a page of the report shows besides the sheet: which of its rows, its place among the
// report's pages, when it was printed and, on a squad's sheet, whose sheet it is.
struct DemandePage
{
    int decalage = 0;      // rows of the sheet before this page
    int lignes = 0;
    int numero = 1;
    int total = 1;
    QDateTime dateHeure;   // printed in the header band
    QString nageur;        // named in the header band; the window's sheet names none
};

// The pages of a report of `nombreLignes` rows: one up to 60 rows, two above, the first full.
// Their date and swimmer are left for the caller to fill.
std::vector<DemandePage> pagesRapport(qsizetype nombreLignes);

// The summary band's three texts: the race and its lengths, the reference time, the time to
// swim at the percentage.
struct ResumeRapport
{
    QString course;
    QString temps;
    QString nager;
};
ResumeRapport resumeRapport(const FeuilleCourse &feuille);

// Whether the sheet holds a table, the one thing there is to print or save.
bool grilleCalculee(const FeuilleCourse &feuille);

// The report asks for Arial. Liberation Sans has the same widths, so where Arial is
// missing the texts keep the room the page gives them. Called once at start-up, before
// any page is drawn.
void substituerPoliceRapport();

// The picture as the page lays it: on the page's white, with no transparency left. Any
// transparency on the page (a picture's alpha channel becomes a soft mask) is something
// PostScript cannot say: the print filters of a PostScript queue then turn the whole page
// into one picture.
QImage logoSurBlanc(const QImage &logo);

// Draws page `page` of the report of `feuille` with `peintre`, which is active on a blank A4
// page whose origin is the top-left corner of the printable area; every place on the page is
// given in centimetres from there. A logo with transparency is laid on white first; one that
// logoSurBlanc() already made opaque is drawn as it is, so that a PDF holds it once for all
// its pages. `ceder` is called once the page is begun and after each of its five bands, so that
// the window can paint meanwhile. Raises ErreurOutil (30009) when the page asks for rows
// the sheet does not hold, before anything is drawn. Draws with no state of its own: pages
// may be drawn on several threads at once.
void dessinerPage(QPainter &peintre, const FeuilleCourse &feuille, const DemandePage &page, const QImage &logo,
                  const std::function<void()> &ceder = {});

// Raises ErreurOutil (30009) when `page` asks for rows that `feuille` does not hold.
void verifierDemande(const FeuilleCourse &feuille, const DemandePage &page);

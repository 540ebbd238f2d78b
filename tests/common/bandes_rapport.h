#pragma once

#include "page_pdf.h"
#include "pdf_rapport.h"
#include "rapport_test.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

// The report's page as its boxes and columns, read back from the rules and texts of its PDF:
// what a reader sees as its bands, and whether each text keeps inside its own.
namespace bandes_rapport {

inline constexpr double gauchePage = 0.1;   // every horizontal rule spans the page's width
inline constexpr double droitePage = 20.1;
inline constexpr double egal = 0.005;       // cm: what the PDF's 1200 dpi and the tools' rounding leave

// A rectangle on the page in centimetres.
struct Rect
{
    double gauche, haut, droite, bas;

    bool contient(const Rect &r) const
    {
        return r.gauche >= gauche - egal && r.droite <= droite + egal && r.haut >= haut - egal && r.bas <= bas + egal;
    }
    bool disjoint(const Rect &r) const
    {
        return r.droite <= gauche + egal || droite <= r.gauche + egal || r.bas <= haut + egal || bas <= r.haut + egal;
    }
};

inline Rect place(const TextePdf &t)
{
    return {t.x, t.y, t.droite, t.bas};
}

inline Rect place(const ImagePlacee &i)
{
    return {i.x, i.y, i.x + i.largeur, i.y + i.hauteur};
}

inline bool traverse(const ReglePdf &l, const Rect &r)
{
    if (l.horizontale())
        return l.y1 > r.haut + egal && l.y1 < r.bas - egal && std::min(l.x1, l.x2) < r.droite && std::max(l.x1, l.x2) > r.gauche;
    return l.x1 > r.gauche + egal && l.x1 < r.droite - egal && std::min(l.y1, l.y2) < r.bas && std::max(l.y1, l.y2) > r.haut;
}

inline bool pres(double a, double b)
{
    return std::abs(a - b) < egal;
}

// The boxes of the page, top to bottom: each closed by a horizontal rule above and below
// and a vertical rule at both edges of the page.
inline QList<Rect> boites(const PagePdf &page)
{
    const auto regleA = [&](double y) {
        return std::any_of(page.regles.cbegin(), page.regles.cend(), [y](const ReglePdf &l) { return l.horizontale() && pres(l.y1, y); });
    };
    const auto verticale = [&](double x, double haut, double bas) {
        return std::any_of(page.regles.cbegin(), page.regles.cend(), [&](const ReglePdf &l) {
            return !l.horizontale() && pres(l.x1, x) && pres(std::min(l.y1, l.y2), haut) && pres(std::max(l.y1, l.y2), bas);
        });
    };
    QList<Rect> r;
    for (const ReglePdf &l : page.regles) {
        const double haut = std::min(l.y1, l.y2);
        const double bas = std::max(l.y1, l.y2);
        if (!l.horizontale() && pres(l.x1, gauchePage) && verticale(droitePage, haut, bas) && regleA(haut) && regleA(bas))
            r.append({gauchePage, haut, droitePage, bas});
    }
    std::sort(r.begin(), r.end(), [](const Rect &a, const Rect &b) { return a.haut < b.haut; });
    return r;
}

// The same, with the table's box when it has no row: its top rule alone, the double rule
// under the heads, 0.04 cm under them.
inline QList<Rect> boitesAvecTableau(const PagePdf &page)
{
    QList<Rect> b = boites(page);
    if (b.size() != 4)
        return b;
    const double haut = b[2].bas + 0.04;
    const bool regle = std::any_of(page.regles.cbegin(), page.regles.cend(), [&](const ReglePdf &l) {
        return l.horizontale() && pres(l.y1, haut) && pres(std::min(l.x1, l.x2), gauchePage) && pres(std::max(l.x1, l.x2), droitePage);
    });
    if (regle)
        b.insert(3, Rect{gauchePage, haut, droitePage, haut});
    return b;
}

// The x of the vertical rules that lie inside a box, left to right.
inline QList<double> colonnes(const PagePdf &page, const Rect &boite)
{
    std::set<double> x;
    for (const ReglePdf &l : page.regles)
        if (!l.horizontale() && boite.contient({l.x1, std::min(l.y1, l.y2), l.x1, std::max(l.y1, l.y2)}))
            x.insert(std::round(l.x1 * 1000) / 1000);
    return {x.begin(), x.end()};
}

inline QList<TextePdf> textesDans(const PagePdf &page, const Rect &boite)
{
    QList<TextePdf> t;
    for (const TextePdf &texte : page.textes)
        if (boite.contient(place(texte)))
            t.append(texte);
    return t;
}

// The y of the horizontal rules within a box, top to bottom.
inline QList<double> reglesHorizontales(const PagePdf &page, const Rect &boite)
{
    QList<double> y;
    for (const ReglePdf &l : page.regles)
        if (l.horizontale() && boite.contient({l.x1, l.y1, l.x2, l.y1}))
            y.append(l.y1);
    std::sort(y.begin(), y.end());
    return y;
}

// Texts in reading order: line by line, left to right.
inline QList<TextePdf> parLigne(QList<TextePdf> textes)
{
    std::stable_sort(textes.begin(), textes.end(), [](const TextePdf &a, const TextePdf &c) {
        return a.y < c.y - egal || (pres(a.y, c.y) && a.x < c.x);
    });
    return textes;
}

// The table column (from 0) whose rules a text lies between; -1 when it lies across one.
inline qsizetype colonneDe(const PagePdf &page, const TextePdf &t)
{
    const QList<double> x = colonnes(page, boites(page).value(2));
    for (qsizetype k = 0; k + 1 < x.size(); ++k)
        if (t.x > x[k] && t.droite < x[k + 1])
            return k;
    return -1;
}

// What runs into what on the page, one line each: a text across the logo, a rule or another
// text. Texts that `apart` holds may run into each other, not into anything else.
inline QStringList chevauchements(const PagePdf &page, const std::optional<Rect> &apart = std::nullopt)
{
    QStringList trouves;
    for (qsizetype i = 0; i < page.textes.size(); ++i) {
        const TextePdf &t = page.textes[i];
        const Rect r = place(t);
        for (const ImagePlacee &image : page.images)
            if (!r.disjoint(place(image)))
                trouves << QStringLiteral("« %1 » sur l'image").arg(t.texte);
        for (const ReglePdf &l : page.regles)
            if (traverse(l, r))
                trouves << QStringLiteral("« %1 » traversé par la règle (%2, %3)-(%4, %5)").arg(t.texte).arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
        if (apart && apart->contient(r))
            continue;
        for (qsizetype j = i + 1; j < page.textes.size(); ++j)
            if (!r.disjoint(place(page.textes[j])))
                trouves << t.texte + QStringLiteral(" / ") + page.textes[j].texte;
    }
    return trouves;
}

// One page of `feuille`'s report drawn into its own PDF, and read back.
inline PagePdf dessiner(const QString &chemin, const FeuilleCourse &feuille, const DemandePage &demande, const QImage &logo = logoTest())
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return {};
    PdfRapport pdf(fichier);
    pdf.ajouterPage(feuille, demande, logo);
    if (!pdf.terminer().ok())
        return {};
    fichier.close();
    return lirePdf(chemin).value(0);
}

} // namespace bandes_rapport

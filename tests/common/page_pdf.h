#pragma once

#include "lecture_pdf.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>
#include <tuple>

// What the pages of a PDF show, read back from the file by poppler's own tools: every text as
// it was drawn (one string, with its colour, face and size: pdftohtml), every rule and every
// picture with its place (the page as SVG: pdftocairo). Places are in centimetres from the
// top-left corner of the printable area, 12 points in, where the report lays its page out.
namespace page_pdf {

inline constexpr double pointsParCm = 72.0 / 2.54;
inline constexpr double marge = 12.0;

inline double cm(double points)
{
    return (points - marge) / pointsParCm;
}

} // namespace page_pdf

struct TextePdf
{
    QString texte;
    double x;        // the left of its first glyph
    double y;        // the top of its line
    double droite;   // the right of its last glyph
    double bas;      // the bottom of its line
    QColor couleur;
    bool gras;
    bool italique;
    double taille;   // points
};

struct ReglePdf
{
    double x1;
    double y1;
    double x2;
    double y2;
    QColor couleur;

    bool horizontale() const { return std::abs(y1 - y2) < 1e-3 && std::abs(x1 - x2) > 1e-3; }
};

struct ImagePlacee
{
    double x;
    double y;
    double largeur;
    double hauteur;
    QSize pixels;
};

struct PagePdf
{
    QList<TextePdf> textes;
    QList<ReglePdf> regles;
    QList<ImagePlacee> images;
};

namespace page_pdf {

inline QByteArray sortieDe(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// "rgb(50.195312%,0%,100%)", as cairo writes a colour.
inline QColor couleurSvg(const QString &style, const QString &propriete)
{
    static const QRegularExpression rgb(QStringLiteral("(?:^|;)%1:rgb\\(([\\d.]+)%,([\\d.]+)%,([\\d.]+)%\\)"));
    const QRegularExpressionMatch m = QRegularExpression(rgb.pattern().arg(propriete)).match(style);
    if (!m.hasMatch())
        return {};
    const auto composante = [&](int i) { return int(std::lround(m.captured(i).toDouble() * 255 / 100)); };
    return QColor(composante(1), composante(2), composante(3));
}

inline QTransform matriceSvg(const QString &transformation)
{
    static const QRegularExpression matrice(QStringLiteral("matrix\\(([-\\d.e]+),([-\\d.e]+),([-\\d.e]+),([-\\d.e]+),([-\\d.e]+),([-\\d.e]+)\\)"));
    const QRegularExpressionMatch m = matrice.match(transformation);
    if (!m.hasMatch())
        return {};
    return QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                      m.captured(5).toDouble(), m.captured(6).toDouble());
}

// The rules (stroked straight segments) and the pictures of one page, from its SVG.
inline void lireSvg(const QByteArray &svg, PagePdf &page)
{
    static const QRegularExpression segment(QStringLiteral("^M ([-\\d.]+) ([-\\d.]+) L ([-\\d.]+) ([-\\d.]+) $"));
    QHash<QString, QSize> images;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"image") {
            images.insert(a.value(QLatin1String("id")).toString(), QSize(a.value(QLatin1String("width")).toInt(), a.value(QLatin1String("height")).toInt()));
        } else if (xml.name() == u"use" && a.value(QLatin1String("xlink:href")).startsWith(u"#image")) {
            const QSize pixels = images.value(a.value(QLatin1String("xlink:href")).mid(1).toString());
            const QRectF place = matriceSvg(a.value(QLatin1String("transform")).toString()).mapRect(QRectF(QPointF(0, 0), QSizeF(pixels)));
            page.images.append(ImagePlacee{cm(place.left()), cm(place.top()), place.width() / pointsParCm, place.height() / pointsParCm, pixels});
        } else if (xml.name() == u"path" && a.value(QLatin1String("style")).contains(u"fill:none")) {
            const QRegularExpressionMatch m = segment.match(a.value(QLatin1String("d")).toString());
            if (!m.hasMatch())
                continue;
            const QTransform t = matriceSvg(a.value(QLatin1String("transform")).toString());
            const QPointF debut = t.map(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            const QPointF fin = t.map(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            page.regles.append(ReglePdf{cm(debut.x()), cm(debut.y()), cm(fin.x()), cm(fin.y()),
                                        couleurSvg(a.value(QLatin1String("style")).toString(), QStringLiteral("stroke"))});
        }
    }
}

// pdftohtml places its texts to a third of a point; the first word's box, as pdftotext
// gives it, places them to a thousandth.
inline void preciser(TextePdf &texte, const QList<MotPdf> &mots)
{
    const QString premier = texte.texte.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    for (const MotPdf &mot : mots) {
        const double x = cm(mot.x);
        const double y = cm(mot.y);
        if (mot.texte == premier && std::abs(x - texte.x) < 0.03 && std::abs(y - texte.y) < 0.03) {
            texte.droite += x - texte.x;
            texte.bas += y - texte.y;
            texte.x = x;
            texte.y = y;
            return;
        }
    }
}

// pdftohtml's largest zoom: its places come to a third of a point.
inline constexpr double zoom = 3;

// The <text> element the reader stands on: its string, its box, and its font's colour and
// size, bold and italic as the element's own <b> and <i> say.
inline TextePdf lireTexte(QXmlStreamReader &xml, const QHash<QString, std::pair<QColor, double>> &polices)
{
    const QXmlStreamAttributes a = xml.attributes();
    TextePdf t{};
    const double gauche = a.value(QLatin1String("left")).toDouble() / zoom;
    const double haut = a.value(QLatin1String("top")).toDouble() / zoom;
    t.x = cm(gauche);
    t.y = cm(haut);
    t.droite = cm(gauche + a.value(QLatin1String("width")).toDouble() / zoom);
    t.bas = cm(haut + a.value(QLatin1String("height")).toDouble() / zoom);
    std::tie(t.couleur, t.taille) = polices.value(a.value(QLatin1String("font")).toString());
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"text") {
        if (xml.atEnd())
            break;
        if (xml.isStartElement() && xml.name() == u"b")
            t.gras = true;
        else if (xml.isStartElement() && xml.name() == u"i")
            t.italique = true;
        else if (xml.isCharacters())
            t.texte += xml.text();
    }
    return t;
}

// The texts of every page as drawn, each with the colour and face of its font.
inline QList<QList<TextePdf>> lireTextes(const QString &chemin)
{
    QXmlStreamReader xml(sortieDe(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                                                QStringLiteral("-zoom"), QString::number(zoom), chemin}));
    QList<QList<TextePdf>> pages;
    QHash<QString, std::pair<QColor, double>> polices;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page")
            pages.append(QList<TextePdf>());
        else if (xml.name() == u"fontspec")
            polices.insert(a.value(QLatin1String("id")).toString(),
                           {QColor(a.value(QLatin1String("color")).toString()), a.value(QLatin1String("size")).toDouble() / zoom});
        else if (xml.name() == u"text" && !pages.isEmpty())
            pages.last().append(lireTexte(xml, polices));
    }
    for (int p = 0; p < pages.size(); ++p) {
        const QList<MotPdf> mots = motsPdf(chemin, p + 1);
        for (TextePdf &t : pages[p])
            preciser(t, mots);
    }
    return pages;
}

} // namespace page_pdf

// Every page of the PDF at `chemin`; empty when the tools cannot read it.
inline QList<PagePdf> lirePdf(const QString &chemin)
{
    const QList<QList<TextePdf>> textes = page_pdf::lireTextes(chemin);
    QList<PagePdf> pages;
    for (int p = 0; p < textes.size(); ++p) {
        PagePdf page;
        page.textes = textes[p];
        page_pdf::lireSvg(page_pdf::sortieDe(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), QStringLiteral("-f"),
                                                                             QString::number(p + 1), QStringLiteral("-l"),
                                                                             QString::number(p + 1), chemin, QStringLiteral("-")}),
                          page);
        pages.append(page);
    }
    return pages;
}

// The page's text that reads `texte`, or null.
inline const TextePdf *textePdf(const PagePdf &page, const QString &texte)
{
    for (const TextePdf &t : page.textes)
        if (t.texte == texte)
            return &t;
    return nullptr;
}

#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// The text of a PDF as poppler's pdftotext lays it out, one string per page; empty
// when the file cannot be read.
inline QStringList pagesPdf(const QString &chemin)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(12));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The same text with every run of blanks made one blank, for looking up a line whatever
// the columns pdftotext chose.
inline QString resserre(const QString &texte)
{
    QString r;
    bool blanc = false;
    for (const QChar c : texte) {
        if (c == QLatin1Char(' ')) {
            if (!blanc)
                r += c;
            blanc = true;
        } else {
            r += c;
            blanc = false;
        }
    }
    return r;
}

// One word of a page and its box in points from the page's top-left corner.
struct MotPdf
{
    QString texte;
    double x;
    double y;
    double xFin;
    double yFin;
};

// Every word of page `page` (from 1), as pdftotext finds it.
inline QList<MotPdf> motsPdf(const QString &chemin, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), chemin, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    static const QRegularExpression mot(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<MotPdf> r;
    for (const auto &m : mot.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        QString texte = m.captured(5);
        texte.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r.append({texte, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                  m.captured(4).toDouble()});
    }
    return r;
}

// One picture of a PDF as pdfimages lists it.
struct ImagePdf
{
    int page;
    QString genre;    // "image", or "smask" for a soft mask
    int largeur;      // pixels
    int hauteur;
    QString codage;   // "jpeg", "image" (Flate) ...
    int ppiX;         // pixels per inch as drawn on the page
    int ppiY;
};

inline QList<ImagePdf> imagesPdf(const QString &chemin)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QList<ImagePdf> r;
    const QStringList lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Two lines of heads, then: page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    for (qsizetype i = 2; i < lignes.size(); ++i) {
        const QStringList c = lignes[i].simplified().split(QLatin1Char(' '));
        if (c.size() < 14)
            continue;
        r.append({c[0].toInt(), c[2], c[3].toInt(), c[4].toInt(), c[8], c[12].toInt(), c[13].toInt()});
    }
    return r;
}

// What in a PDF makes a PostScript printer's filters paint each page as one picture:
// a soft mask, a transparency group, a constant alpha below 1. Empty when there is none.
// Qt writes no object streams, so every dictionary stands in the file as plain text;
// a file with object streams is reported as one that cannot be judged.
inline QStringList transparences(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {QStringLiteral("illisible : ") + chemin};
    const QString pdf = QString::fromLatin1(fichier.readAll());
    QStringList trouve;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
    if (!pdf.startsWith(QLatin1String("%PDF-")) || !pdf.contains(page))
        trouve << QStringLiteral("pas un PDF lisible");
    if (pdf.contains(QLatin1String("/ObjStm")))
        trouve << QStringLiteral("flux d'objets : dictionnaires compressés, non vérifiables");
    // "/SMask /None" is the absence of a mask; a soft mask is a stream or a dictionary.
    static const QRegularExpression masque(QStringLiteral("/SMask\\s*(\\d+\\s+\\d+\\s+R|<<)"));
    for (const auto &m : masque.globalMatch(pdf))
        trouve << m.captured(0);
    static const QRegularExpression groupe(QStringLiteral("/S\\s*/Transparency"));
    for (const auto &m : groupe.globalMatch(pdf))
        trouve << m.captured(0);
    static const QRegularExpression alpha(QStringLiteral("/(ca|CA)\\s*([0-9.]+)"));
    for (const auto &m : alpha.globalMatch(pdf))
        if (m.captured(2).toDouble() < 1)
            trouve << m.captured(0);
    return trouve;
}

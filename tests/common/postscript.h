#pragma once

#include "lecture_pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

// A PDF through Ghostscript to PostScript and back (ps2write, then pdfwrite), as the
// filters of a PostScript queue take it. The result is written into `dossier`; empty
// when Ghostscript fails.
inline QString viaPostScript(const QString &chemin, const QString &dossier)
{
    const QString base = QDir(dossier).filePath(QFileInfo(chemin).completeBaseName());
    const QString ps = base + QStringLiteral(".ps");
    const QString retour = base + QStringLiteral(".retour.pdf");
    const auto gs = [](const QString &peripherique, const QString &sortie, const QString &entree) {
        QProcess p;
        p.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                       QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=") + peripherique,
                                       QStringLiteral("-sOutputFile=") + sortie, entree});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    if (!gs(QStringLiteral("ps2write"), ps, chemin) || !gs(QStringLiteral("pdfwrite"), retour, ps))
        return {};
    return retour;
}

// What the trip through PostScript lost of the PDF at `chemin`: a page painted as one
// picture (any picture larger on the page than the original's largest), a word of the
// original no longer drawn as text at its place. Empty when nothing was lost.
//
// Ghostscript's PostScript keeps each glyph of an embedded TrueType face but not which
// character it stands for: the words come back as text in the same places with the same
// glyphs, in characters of Ghostscript's choosing. So a word is matched by its place
// (right edge and middle line; the left edge of an italic word is measured differently)
// and its number of glyphs, and the original's own words are checked by pdftotext. The
// glyph Ghostscript numbers 0 on a page has no character at all and pdftotext leaves it
// out: one word of each page may come back one glyph short.
inline QStringList pertesPostScript(const QString &chemin, const QString &dossier)
{
    const QString retour = viaPostScript(chemin, dossier);
    if (retour.isEmpty())
        return {QStringLiteral("Ghostscript n'a pas fait l'aller-retour par PostScript : ") + chemin};

    QStringList pertes;
    // The size of a picture on the page, in points.
    const auto cote = [](int pixels, int ppi) { return ppi > 0 ? 72.0 * pixels / ppi : 1e9; };
    double largeurMax = 0;
    double hauteurMax = 0;
    for (const ImagePdf &image : imagesPdf(chemin)) {
        largeurMax = std::max(largeurMax, cote(image.largeur, image.ppiX));
        hauteurMax = std::max(hauteurMax, cote(image.hauteur, image.ppiY));
    }
    for (const ImagePdf &image : imagesPdf(retour)) {
        const double l = cote(image.largeur, image.ppiX);
        const double h = cote(image.hauteur, image.ppiY);
        if (l > largeurMax * 1.05 + 1 || h > hauteurMax * 1.05 + 1)
            pertes << QStringLiteral("page %1 : image %2 × %3 px de %4 × %5 pt")
                          .arg(image.page).arg(image.largeur).arg(image.hauteur).arg(l, 0, 'f', 0).arg(h, 0, 'f', 0);
    }

    const qsizetype pages = pagesPdf(chemin).size();
    if (pages == 0 || pagesPdf(retour).size() != pages)
        pertes << QStringLiteral("%1 pages au retour pour %2").arg(pagesPdf(retour).size()).arg(pages);
    qsizetype perdus = 0;
    for (int page = 1; page <= pages; ++page) {
        const QList<MotPdf> avant = motsPdf(chemin, page);
        const QList<MotPdf> apres = motsPdf(retour, page);
        if (apres.size() != avant.size())
            pertes << QStringLiteral("page %1 : %2 mots au retour pour %3").arg(page).arg(apres.size()).arg(avant.size());
        bool glypheZeroVu = false;
        for (const MotPdf &mot : avant) {
            const auto ici = std::find_if(apres.cbegin(), apres.cend(), [&](const MotPdf &m) {
                return std::abs(m.xFin - mot.xFin) < 1 && std::abs((m.y + m.yFin) - (mot.y + mot.yFin)) / 2 < 2;
            });
            const qsizetype manque = ici == apres.cend() ? -1 : mot.texte.toUcs4().size() - ici->texte.toUcs4().size();
            if (manque == 0 || (manque == 1 && !std::exchange(glypheZeroVu, true)))
                continue;
            if (++perdus <= 10)
                pertes << QStringLiteral("page %1 : « %2 » n'est plus du texte à (%3, %4)")
                              .arg(page).arg(mot.texte).arg(mot.x, 0, 'f', 1).arg(mot.y, 0, 'f', 1);
        }
    }
    if (perdus > 10)
        pertes << QStringLiteral("... %1 mots perdus en tout").arg(perdus);
    return pertes;
}

// Everything that keeps a report from reaching a PostScript printer as it was drawn:
// transparency, a picture kept as JPEG or with a soft mask, and what the trip through
// PostScript lost. Empty when the PDF goes through whole.
inline QStringList defautsPostScript(const QString &chemin, const QString &dossier)
{
    QStringList defauts = transparences(chemin);
    for (const ImagePdf &image : imagesPdf(chemin))
        if (image.genre != QLatin1String("image") || image.codage == QLatin1String("jpeg"))
            defauts << QStringLiteral("page %1 : %2 %3 × %4 en %5")
                           .arg(image.page).arg(image.genre).arg(image.largeur).arg(image.hauteur).arg(image.codage);
    return defauts + pertesPostScript(chemin, dossier);
}

/*
 * Turns a computed sheet into bytes for readers other than the window: aligned text, CSV in a
 * chosen notation, JSON, and PDF pages through PdfRapport. The text, CSV and JSON writers each
 * build one QString from the sheet's headings and rows, then end with toUtf8. Small helpers quote
 * a CSV field, write a time as seconds and escape a JSON string. ajouterAuPdf turns an ErreurOutil
 * thrown while drawing into a failed Issue on one line. ecrirePdf adds the pages and only then
 * calls terminer, so a page failure is returned before the PDF is finished.
 */
#include "ecritures.h"

#include "garde_erreur.h"
#include "pdf_rapport.h"
#include "rapport.h"
#include "tableau.h"
#include "temps.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Holds only the tr() context Ecritures, so the error line is translated with the application's
// other texts.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Ecritures)
};

// The three items of the printed page's summary box, in its words.
QString ligneAlignee(const RangeeFeuille &cellules, const std::array<qsizetype, colonnesGrille> &largeurs)
{
    QString ligne;
    for (std::size_t c = 0; c < cellules.size(); ++c) {
        if (c > 0)
            ligne += QStringLiteral("  ");
        // Every cell but the last is padded to its column's width, and cells are joined by two
        // blanks; the last is left as is so no line ends in blanks. With widths 8 and 5, cells "50
        // m" and "0:30" give "50 m      0:30".
        ligne += c + 1 < cellules.size() ? cellules[c].leftJustified(largeurs[c]) : cellules[c];
    }
    return ligne;
}


QString champCsv(const QString &texte, const NotationCsv &notation)
{
    // A field is quoted only when it holds the separator, a quote or a line break; inside the
    // quotes each quote is doubled, so with ';' the text a;"b is written "a;""b".
    if (!texte.contains(notation.separateur) && !texte.contains(QLatin1Char('"')) && !texte.contains(QLatin1Char('\n'))
        && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString guillemets = texte;
    guillemets.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + guillemets + QLatin1Char('"');
}

// Seconds with two decimals: exactly the hundredths the grid shows, which are cut, not rounded.
QString secondesCsv(const QString &texteTemps, const NotationCsv &notation)
{
    const std::optional<std::int64_t> centiemes = centiemesAffiches(texteTemps);
    // A text that gives no hundredths is written as it stands, quoted if need be. Otherwise the
    // hundredths are split into whole seconds and two padded digits: 6502 gives 65,02 in the
    // French notation and 65.02 in the English.
    if (!centiemes)
        return champCsv(texteTemps, notation);
    return QString::number(*centiemes / 100) + notation.virgule + QStringLiteral("%1").arg(*centiemes % 100, 2, 10, QLatin1Char('0'));
}

QString chaineJson(const QString &texte)
{
    QString j = QStringLiteral("\"");
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case '"':
            j += QStringLiteral("\\\"");
            break;
        case '\\':
            j += QStringLiteral("\\\\");
            break;
        case '\n':
            j += QStringLiteral("\\n");
            break;
        case '\r':
            j += QStringLiteral("\\r");
            break;
        case '\t':
            j += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                j += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                j += c;
        }
    }
    return j + QLatin1Char('"');
}

QString tableauJson(const RangeeFeuille &cellules)
{
    QStringList textes;
    for (const QString &cellule : cellules)
        textes << chaineJson(cellule);
    // Each cell becomes a JSON string, joined by a comma and a blank inside brackets; an empty row
    // gives [].
    return QLatin1Char('[') + textes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

QByteArray texteAligne(const FeuilleCourse &feuille)
{
    std::array<qsizetype, colonnesGrille> largeurs{};
    // Each column is as wide as its widest cell, heading included, so that headings and rows line
    // up.
    for (std::size_t c = 0; c < largeurs.size(); ++c) {
        largeurs[c] = feuille.entetes[c].size();
        for (const RangeeFeuille &ligne : feuille.lignes)
            largeurs[c] = std::max(largeurs[c], ligne[c].size());
    }
    // The summary as the report's band writes it.
    const ResumeRapport resume = resumeRapport(feuille);
    // Three summary lines, one blank line, then the headings and the rows, every line ending in a
    // line feed.
    QString t = QStringList{resume.course, resume.temps, resume.nager}.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    t += ligneAlignee(feuille.entetes, largeurs) + QLatin1Char('\n');
    for (const RangeeFeuille &ligne : feuille.lignes)
        t += ligneAlignee(ligne, largeurs) + QLatin1Char('\n');
    return t.toUtf8();
}

NotationCsv notationCsv(Langue langue, const QLocale &locale)
{
    // Only English texts on a desktop whose decimal mark is not a comma get comma and point;
    // French texts always get semicolon and comma.
    if (langue == Langue::Anglais && locale.decimalPoint() != QStringLiteral(","))
        return notationAnglaise;
    return notationFrancaise;
}

NotationCsv notationCsvDuBureau()
{
    return notationCsv(langueDesTextes(), QLocale());
}

QByteArray csv(const FeuilleCourse &feuille, const NotationCsv &notation)
{
    // The byte order mark is how Excel knows a CSV file is UTF-8; Calc takes it as such too.
    QString t = QChar(0xFEFF);
    QStringList tetes;
    for (const QString &entete : feuille.entetes)
        tetes << champCsv(entete, notation);
    // The headings' line and each row end in CR LF.
    t += tetes.join(notation.separateur) + QStringLiteral("\r\n");
    // The distance written from its number, whatever the user's own locale wrote in the grid.
    for (qsizetype r = 0; r < feuille.lignes.size(); ++r) {
        const RangeeFeuille &ligne = feuille.lignes.at(r);
        // The row's own first cell is not used. The distance is written from its rank in the C
        // locale, so any decimals come with a point, and that point is then swapped for the
        // notation's decimal mark. This field is not passed through champCsv.
        QString distance = texteDistanceRangee(int(r + 1), QLocale::c());
        distance.replace(QLatin1Char('.'), notation.virgule);
        QStringList champs{distance};
        // Columns from 1 on are times, each written in seconds.
        for (std::size_t c = 1; c < ligne.size(); ++c)
            champs << secondesCsv(ligne[c], notation);
        t += champs.join(notation.separateur) + QStringLiteral("\r\n");
    }
    return t.toUtf8();
}

QByteArray json(const FeuilleCourse &feuille)
{
    QStringList controles;
    for (const Controle &controle : feuille.controles)
        controles << QString::number(controle.numero);
    // A machine's format: the rows' distances in the C notation, as every other number here,
    // so that the file is the same whatever the desktop's regional formats.
    QStringList lignes;
    for (qsizetype r = 0; r < feuille.lignes.size(); ++r) {
        // A copy, so only this row's first cell is rewritten and the sheet is left untouched.
        RangeeFeuille ligne = feuille.lignes.at(r);
        ligne[0] = texteDistanceRangee(int(r + 1), QLocale::c());
        lignes << QStringLiteral("    ") + tableauJson(ligne);
    }

    QString j = QStringLiteral("{\n");
    j += QStringLiteral("  \"distance\": ") + chaineJson(feuille.listes.distance) + QStringLiteral(",\n");
    j += QStringLiteral("  \"bassin\": ") + chaineJson(feuille.bassin) + QStringLiteral(",\n");
    j += QStringLiteral("  \"longueurs\": ") + chaineJson(feuille.longueurs) + QStringLiteral(",\n");
    j += QStringLiteral("  \"temps_reference\": ") + chaineJson(texteTempsReference(feuille.listes)) + QStringLiteral(",\n");
    // The percentage is a bare number; a text that is not a whole number gives 0 through toInt.
    j += QStringLiteral("  \"pourcentage\": ") + QString::number(feuille.listes.pourcentage.toInt()) + QStringLiteral(",\n");
    j += QStringLiteral("  \"temps_cible\": ") + chaineJson(feuille.tempsCible) + QStringLiteral(",\n");
    j += QStringLiteral("  \"controles\": [") + controles.join(QStringLiteral(", ")) + QStringLiteral("],\n");
    j += QStringLiteral("  \"entetes\": ") + tableauJson(feuille.entetes) + QStringLiteral(",\n");
    // With no rows, the array's closing bracket comes on the line after its opening one, with no
    // empty line between.
    j += QStringLiteral("  \"lignes\": [\n") + lignes.join(QStringLiteral(",\n"))
         + (lignes.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("  ]\n");
    j += QStringLiteral("}\n");
    return j.toUtf8();
}

QString surUneLigne(const QString &texte)
{
    // Static so the pattern is built once; a CR LF pair, or several breaks in a row, give one
    // blank.
    static const QRegularExpression sauts(QStringLiteral("[\r\n]+"));
    QString t = texte;
    return t.replace(sauts, QStringLiteral(" "));
}

QString erreurSurUneLigne(const ErreurOutil &erreur)
{
    return Textes::tr("Erreur N° %1 : %2").arg(erreur.numero()).arg(erreur.description());
}

Issue ajouterAuPdf(PdfRapport &pdf, const FeuilleCourse &feuille, const QImage &logo, const QString &nageur)
{
    try {
        pdf.ajouterRapport(feuille, logo, nageur);
    } catch (const ErreurOutil &erreur) {
        // The printer's error box, which no one is there to see, told on one line.
        return Issue::echec(surUneLigne(boiteErreur(erreur, QString()).texte));
    }
    return Issue::faite();
}

Issue ecrirePdf(const FeuilleCourse &feuille, const QImage &logo, QIODevice &sortie, const QString &nageur)
{
    // The PDF writes onto the caller's device. When a page fails, terminer is not called and the
    // page's reason is returned unchanged.
    PdfRapport pdf(sortie);
    if (const Issue pages = ajouterAuPdf(pdf, feuille, logo, nageur); !pages.ok())
        return pages;
    return pdf.terminer();
}

#pragma once

#include "libreoffice_prive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>

// A spreadsheet as LibreOffice Calc reads it: the files converted by Calc itself, headless,
// to flat OpenDocument (.fods), then the first table's cells row by row, which rows it
// repeats on every printed page, and the page its style prints on.

// Converts `fichiers` into `sortie`, each as <its name>.fods, with LibreOffice headless, its
// profile and HOME in the private folder `prive` (lancerLibreOffice); `options` come before
// the conversion (an import filter). Empty when every file was converted, else what went wrong.
inline QString convertirEnFods(const QString &prive, const QStringList &options, const QStringList &fichiers,
                               const QString &sortie)
{
    const LancementLibreOffice soffice = lancerLibreOffice(
        prive, options + QStringList{QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"), sortie}
                   + fichiers);
    if (!soffice.echec.isEmpty())
        return soffice.echec;
    for (const QString &fichier : fichiers) {
        if (!QFile::exists(QDir(sortie).filePath(QFileInfo(fichier).completeBaseName() + QStringLiteral(".fods"))))
            return QStringLiteral("soffice did not convert %1: %2").arg(fichier, soffice.messages);
    }
    return {};
}

struct CelluleLue
{
    QString type;     // office:value-type: string, float, time, date...; empty for an empty cell
    QString valeur;   // office:value, for a number
    QString duree;    // office:time-value, for a time: ISO 8601, "PT01H02M03.45S"
    QString date;     // office:date-value, for a date: "2026-05-21T14:03:07"
    QString texte;    // what the cell shows
};

struct TableurLu
{
    QList<QList<CelluleLue>> lignes;     // empty cells kept in place, none after a row's last
    QList<qsizetype> lignesRepetees;     // the rows printed again at the top of each page
    QHash<QString, QString> page;        // the table's page layout properties, as "fo:page-width"
};

namespace lecture_tableur_detail {

inline void lireCellule(QXmlStreamReader &xml, QList<CelluleLue> &ligne, int &vides)
{
    const QXmlStreamAttributes a = xml.attributes();
    CelluleLue cellule{a.value(QLatin1String("office:value-type")).toString(), a.value(QLatin1String("office:value")).toString(),
                       a.value(QLatin1String("office:time-value")).toString(), a.value(QLatin1String("office:date-value")).toString(), QString()};
    const QString repetition = a.value(QLatin1String("table:number-columns-repeated")).toString();
    const int repetee = repetition.isEmpty() ? 1 : repetition.toInt();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"p")
            cellule.texte += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            xml.skipCurrentElement();
    }
    // A run of empty cells counts only when a cell with a value follows it: the sheet's edge
    // is no part of the data.
    if (cellule.type.isEmpty()) {
        vides += repetee;
        return;
    }
    for (; vides > 0; --vides)
        ligne.append(CelluleLue());
    for (int i = 0; i < repetee; ++i)
        ligne.append(cellule);
}

} // namespace lecture_tableur_detail

inline TableurLu lireTableur(const QString &chemin)
{
    TableurLu lu;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return lu;
    QHash<QString, QHash<QString, QString>> miseEnPage;   // page layout -> its properties
    QHash<QString, QString> maitresses;                   // master page -> its page layout
    QHash<QString, QString> stylesTable;                  // table style -> its master page
    QString mise;                                         // the page layout being read
    bool dansEntetes = false;
    int lignesVides = 0;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"table")
            break;
        if (xml.isEndElement() && xml.name() == u"table-header-rows")
            dansEntetes = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page-layout") {
            mise = a.value(QLatin1String("style:name")).toString();
        } else if (xml.name() == u"page-layout-properties") {
            for (const QXmlStreamAttribute &p : a)
                miseEnPage[mise].insert(p.qualifiedName().toString(), p.value().toString());
        } else if (xml.name() == u"master-page") {
            maitresses.insert(a.value(QLatin1String("style:name")).toString(), a.value(QLatin1String("style:page-layout-name")).toString());
        } else if (xml.name() == u"style" && a.value(QLatin1String("style:family")) == u"table") {
            stylesTable.insert(a.value(QLatin1String("style:name")).toString(), a.value(QLatin1String("style:master-page-name")).toString());
        } else if (xml.name() == u"table") {
            lu.page = miseEnPage.value(maitresses.value(stylesTable.value(a.value(QLatin1String("table:style-name")).toString())));
        } else if (xml.name() == u"table-header-rows") {
            dansEntetes = true;
        } else if (xml.name() == u"table-row") {
            const QString repetition = a.value(QLatin1String("table:number-rows-repeated")).toString();
            const int repetee = repetition.isEmpty() ? 1 : repetition.toInt();
            QList<CelluleLue> ligne;
            int vides = 0;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell")
                    lecture_tableur_detail::lireCellule(xml, ligne, vides);
                else
                    xml.skipCurrentElement();
            }
            // Empty rows, like empty cells, count only before a row with a value.
            if (ligne.isEmpty()) {
                lignesVides += repetee;
                continue;
            }
            for (; lignesVides > 0; --lignesVides)
                lu.lignes.append(QList<CelluleLue>());
            for (int i = 0; i < repetee; ++i) {
                if (dansEntetes)
                    lu.lignesRepetees.append(lu.lignes.size());
                lu.lignes.append(ligne);
            }
        }
    }
    return lu;
}

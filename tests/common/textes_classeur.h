#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The texts of a workbook's first sheet by cell ("A2" → "Distance"), from its parts as
// lireArchiveZip gives them: libxlsxwriter writes every text as a shared string.
inline QHash<QString, QString> textesClasseur(const QHash<QString, QByteArray> &parties)
{
    QStringList partages;
    QXmlStreamReader chaines(parties.value(QStringLiteral("xl/sharedStrings.xml")));
    while (!chaines.atEnd()) {
        if (chaines.readNext() == QXmlStreamReader::StartElement && chaines.name() == u"t")
            partages << chaines.readElementText();
    }
    QHash<QString, QString> cellules;
    QXmlStreamReader feuille(parties.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString reference;
    bool partage = false;
    while (!feuille.atEnd()) {
        if (feuille.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (feuille.name() == u"c") {
            reference = feuille.attributes().value(QLatin1String("r")).toString();
            partage = feuille.attributes().value(QLatin1String("t")) == u"s";
        } else if (feuille.name() == u"v" && partage) {
            cellules.insert(reference, partages.value(feuille.readElementText().toInt()));
        }
    }
    return cellules;
}

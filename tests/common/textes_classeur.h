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

// The numbers of a workbook's first sheet by cell ("A11" → "12.5"), as written in its XML: a
// cell without a type holds a number.
inline QHash<QString, QString> nombresClasseur(const QHash<QString, QByteArray> &parties)
{
    QHash<QString, QString> cellules;
    QXmlStreamReader feuille(parties.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString reference;
    bool nombre = false;
    while (!feuille.atEnd()) {
        if (feuille.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (feuille.name() == u"c") {
            reference = feuille.attributes().value(QLatin1String("r")).toString();
            nombre = !feuille.attributes().hasAttribute(QLatin1String("t"));
        } else if (feuille.name() == u"v" && nombre) {
            cellules.insert(reference, feuille.readElementText());
        }
    }
    return cellules;
}

// The numbers among them that are not in the C notation a spreadsheet reads ("12,5"), each
// with its cell.
inline QStringList nombresIllisibles(const QHash<QString, QString> &nombres)
{
    QStringList illisibles;
    for (auto n = nombres.cbegin(); n != nombres.cend(); ++n) {
        bool lu = false;
        n.value().toDouble(&lu);
        if (!lu)
            illisibles << n.key() + QLatin1Char('=') + n.value();
    }
    return illisibles;
}

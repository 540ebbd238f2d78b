#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// One text of the English catalogue (LANEPACE_CATALOGUE_EN, the .ts the program's catalogue
// is built from): its context, its French source and its English, the plural forms joined.
struct EntreeCatalogue
{
    QString contexte;
    QString source;
    QString traduction;
};

// Every text of the catalogue; empty when it cannot be read whole.
inline QList<EntreeCatalogue> lireCatalogue(const QString &chemin = QStringLiteral(LANEPACE_CATALOGUE_EN))
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QList<EntreeCatalogue> entrees;
    QXmlStreamReader xml(&fichier);
    EntreeCatalogue entree;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            entree.contexte = xml.readElementText();
        } else if (xml.name() == u"source") {
            entree.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entree.traduction = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entrees.append(entree);
        }
    }
    return xml.hasError() ? QList<EntreeCatalogue>{} : entrees;
}

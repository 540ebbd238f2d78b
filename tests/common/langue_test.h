#pragma once

#include "langue.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

// The program's language for the life of a test case, installed as the window installs it:
// English from the program's catalogue; French, the texts' own, needs nothing.
class LangueTest
{
public:
    explicit LangueTest(Langue langue) : m_traducteur(langue == Langue::Anglais ? installerTraductions(langue) : nullptr) {}
    ~LangueTest()
    {
        if (m_traducteur) {
            QCoreApplication::removeTranslator(m_traducteur);
            delete m_traducteur;
        }
    }
    LangueTest(const LangueTest &) = delete;
    LangueTest &operator=(const LangueTest &) = delete;

    bool anglais() const { return m_traducteur != nullptr; }

private:
    QTranslator *m_traducteur;
};

// The French texts the catalogue at `chemin` gives another English text, and each of their
// lines: none of them may be seen under English. Empty when the catalogue cannot be read.
inline QSet<QString> sourcesTraduites(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sources;
    QXmlStreamReader xml(&fichier);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            if (const QString anglais = xml.readElementText(); !anglais.isEmpty() && anglais != source) {
                sources << source;
                for (const QString &ligne : source.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    sources << ligne;
            }
        }
    }
    return xml.hasError() ? QSet<QString>() : sources;
}

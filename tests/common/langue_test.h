#pragma once

#include "catalogue_lu.h"
#include "langue.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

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

// The French texts the catalogue gives another English text, and each of their lines: none
// of them may be seen under English. Empty when the catalogue cannot be read.
inline QSet<QString> sourcesTraduites()
{
    QSet<QString> sources;
    for (const EntreeCatalogue &entree : lireCatalogue()) {
        if (entree.traduction.isEmpty() || entree.traduction == entree.source)
            continue;
        sources << entree.source;
        for (const QString &ligne : entree.source.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            sources << ligne;
    }
    return sources;
}

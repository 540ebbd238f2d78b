#pragma once

#include "catalogue_lu.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

// The French an English screen must not show, taken from the English catalogue itself
// (LANEPACE_CATALOGUE_EN, the .ts the program's catalogue is built from): the fixed words of
// every source text, cut at its placeholders (%1, %n) and line breaks, without the marks
// around them (« », colons, brackets). A piece of fewer than four characters or with no letter
// says nothing of its language; one that some English translation holds too ("Distance",
// "LANEPACEv1 -") is no sign of French either. The texts looked at should name no file or
// folder of French words of their own ("groupe.csv" would hold "groupe").
// A text shown in English that holds any of the others kept a French text somewhere.
inline const QStringList &fragmentsFrancais()
{
    static const QStringList fragments = [] {
        const QList<EntreeCatalogue> entrees = lireCatalogue();
        QStringList sources;
        QStringList traductions;
        for (const EntreeCatalogue &entree : entrees) {
            sources << entree.source;
            traductions << entree.traduction;
        }
        static const QRegularExpression coupures(QStringLiteral("%(?:\\d+|n)|[\\n\\r]"));
        static const QRegularExpression marques(QStringLiteral("^[\\s«»:;,.()'\"…?!-]+|[\\s«»:;,.()'\"…?!-]+$"));
        static const QRegularExpression lettre(QStringLiteral("\\p{L}"));
        QStringList retenus;
        for (const QString &source : std::as_const(sources)) {
            for (const QString &morceau : source.split(coupures)) {
                const QString mot = QString(morceau).remove(marques);
                const bool traduit = std::any_of(traductions.cbegin(), traductions.cend(),
                                                 [&](const QString &t) { return t.contains(mot); });
                if (mot.size() >= 4 && mot.contains(lettre) && !traduit && !retenus.contains(mot))
                    retenus << mot;
            }
        }
        return retenus;
    }();
    return fragments;
}

// The French pieces of the catalogue that `texte` holds; none when it is all English.
inline QStringList francaisDans(const QString &texte)
{
    QStringList trouves;
    for (const QString &fragment : fragmentsFrancais()) {
        if (texte.contains(fragment))
            trouves << fragment;
    }
    return trouves;
}

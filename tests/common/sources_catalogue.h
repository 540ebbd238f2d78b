#pragma once

#include "catalogue_lu.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// The French texts of the English catalogue, for finding any of them left in what the program
// shows in English. Each is a pattern that finds the text inside a longer one (a box joins
// several), whatever its %1, %2 ... were replaced by. Only texts whose English differs count
// ("Copyright" is both), and only those with a word of three letters or more: " m - %1" says
// nothing of a language.
struct SourceFrancaise
{
    QString contexte;
    QString source;
    QRegularExpression motif;
};

namespace sources_catalogue {

// Any run of blanks in the text matches any other, so that the text is found in a page's
// extracted text too, whose blanks the layout changes.
inline QRegularExpression motifDe(const QString &source)
{
    static const QRegularExpression marque(QStringLiteral("%\\d+"));
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    QStringList morceaux;
    for (const QString &morceau : source.split(marque, Qt::SkipEmptyParts)) {
        QStringList mots = morceau.split(blancs);
        for (QString &mot : mots)
            mot = QRegularExpression::escape(mot);
        morceaux << mots.join(QStringLiteral("\\s+"));
    }
    return QRegularExpression(morceaux.join(QStringLiteral(".*")));
}

inline bool ditUneLangue(const QString &source)
{
    static const QRegularExpression mot(QStringLiteral("\\p{L}{3,}"));
    return source.contains(mot);
}

} // namespace sources_catalogue

// The catalogue's texts of `contextes`; empty when the catalogue cannot be read.
inline QList<SourceFrancaise> sourcesFrancaises(const QStringList &contextes)
{
    QList<SourceFrancaise> sources;
    for (const EntreeCatalogue &e : lireCatalogue()) {
        if (contextes.contains(e.contexte) && e.traduction != e.source && sources_catalogue::ditUneLangue(e.source))
            sources.append({e.contexte, e.source, sources_catalogue::motifDe(e.source)});
    }
    return sources;
}

// The French texts `texte` shows, as "[context] source"; empty when it shows none.
inline QStringList francaisDans(const QString &texte, const QList<SourceFrancaise> &sources)
{
    QStringList trouves;
    for (const SourceFrancaise &s : sources)
        if (texte.contains(s.motif))
            trouves << QStringLiteral("[%1] %2").arg(s.contexte, s.source);
    return trouves;
}

#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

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
inline QList<SourceFrancaise> sourcesFrancaises(const QString &catalogue, const QStringList &contextes)
{
    QFile fichier(catalogue);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QList<SourceFrancaise> sources;
    QXmlStreamReader xml(&fichier);
    QString contexte;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            contexte = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString traduction = xml.readElementText();
            if (contextes.contains(contexte) && traduction != source && sources_catalogue::ditUneLangue(source))
                sources.append({contexte, source, sources_catalogue::motifDe(source)});
        }
    }
    return xml.hasError() ? QList<SourceFrancaise>{} : sources;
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

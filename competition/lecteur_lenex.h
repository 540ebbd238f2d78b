#pragma once

#include "competition.h"

#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

// A Lenex document's XML into a meet file's values, read once from the start to the end.
// Its failures are the XML reader's own (not well-formed, cut short, wrongly encoded); those
// of the reader's rules (a DTD, another root than LENEX, an attribute too long, too many
// elements, a declared Latin-1 that is really UTF-8, no meet) are raised on the XML reader
// as custom errors carrying their reason, so that the reading stops at the first one either
// way.
class LecteurLenex
{
public:
    explicit LecteurLenex(QIODevice *source) : m_xml(source) {}

    // True when the whole document was read; `fichier` is then filled.
    bool lire(FichierCompetition &fichier);

    const QXmlStreamReader &xml() const { return m_xml; }
    // The encoding the document declares; empty when it declares none.
    const QString &encodage() const { return m_encodage; }

private:
    bool racine();
    template<typename Lire>
    void parcourir(Lire &&lire);
    template<typename Lire>
    void chaque(QStringView element, Lire &&lire);
    QString texte(const QXmlStreamAttributes &attributs, QLatin1StringView nom);
    bool compter();

    void lireCompetition(FichierCompetition &fichier);
    void lireReunion(Competition &competition);
    void lireEpreuve(Competition &competition, const Reunion &reunion);
    void lireClub(Competition &competition);
    void lireNageur(Club &club);
    void lireRelais(Club &club);
    template<typename Equipe>
    bool lireCourses(QStringView nom, Equipe &equipe);
    void lireEngagement(QList<Engagement> &engagements);
    void lireResultat(QList<Resultat> &resultats);
    void lirePassage(Resultat &resultat);

    QXmlStreamReader m_xml;
    bool m_latin1 = false;
    QString m_encodage;
    int m_elements = 0;
};

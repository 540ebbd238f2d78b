#include "lecteur_lenex.h"

#include "courses_utilisables.h"
#include "lecture_competition.h"
#include "texte_visible.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(LectureCompetition)
};

bool declareLatin1(QStringView encodage)
{
    for (const char *nom : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "LATIN-1", "L1"}) {
        if (encodage.compare(QLatin1StringView(nom), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Text decoded as Latin-1 that holds a UTF-8 sequence ("Ã©" for "é"): the bytes were UTF-8.
// Real Latin-1 names do not put an accented letter before a C1 control or a sign such as
// "©", "«" or "°", which is what such a sequence reads as.
bool formeUtf8(QStringView texte)
{
    const auto suite = [](QChar c) { return c.unicode() >= 0x80 && c.unicode() <= 0xBF; };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        const int suivants = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        if (suivants == 0 || i + suivants >= texte.size())
            continue;
        bool sequence = true;
        for (int k = 1; k <= suivants; ++k)
            sequence = sequence && suite(texte.at(i + k));
        if (sequence)
            return true;
    }
    return false;
}

} // namespace

bool LecteurLenex::lire(FichierCompetition &fichier)
{
    if (!racine())
        return false;
    FichierCompetition lu;
    lu.version = texte(m_xml.attributes(), "version"_L1);
    chaque(u"MEETS", [&] { chaque(u"MEET", [&] { lireCompetition(lu); }); });
    // Only comments and blanks may follow the root; a document cut short fails here too.
    while (!m_xml.atEnd())
        m_xml.readNext();
    if (m_xml.hasError())
        return false;
    if (lu.competitions.isEmpty()) {
        m_xml.raiseError(Textes::tr("le fichier ne contient aucune compétition"));
        return false;
    }
    fichier = std::move(lu);
    return true;
}

// Up to the root element, which must be LENEX. A DTD is refused before any of its entities
// can be expanded: no Lenex file declares one.
bool LecteurLenex::racine()
{
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            m_encodage = m_xml.documentEncoding().toString();
            m_latin1 = declareLatin1(m_encodage);
            break;
        case QXmlStreamReader::DTD:
            m_xml.raiseError(Textes::tr("le fichier déclare des entités XML (une DTD), ce que ne fait aucun fichier Lenex"));
            return false;
        case QXmlStreamReader::StartElement:
            if (m_xml.name() == u"LENEX")
                return true;
            m_xml.raiseError(Textes::tr("ce n'est pas un fichier Lenex : son document commence par « %1 » au lieu de « LENEX »")
                                 .arg(m_xml.name().left(lectureCompetition::caracteresAttributMaximum)));
            return false;
        default:
            break;
        }
    }
    return false;
}

// Each child element of the current one handed to `lire` by name; one it does not read
// (it answers false) is skipped whole. Either way the current element is read to its end.
template<typename Lire>
void LecteurLenex::parcourir(Lire &&lire)
{
    while (m_xml.readNextStartElement()) {
        if (!lire(m_xml.name()))
            m_xml.skipCurrentElement();
    }
}

// The children named `element` read by `lire`, which reads each to its end; the others skipped.
template<typename Lire>
void LecteurLenex::chaque(QStringView element, Lire &&lire)
{
    parcourir([&](QStringView nom) {
        if (nom != element)
            return false;
        lire();
        return true;
    });
}

QString LecteurLenex::texte(const QXmlStreamAttributes &attributs, QLatin1StringView nom)
{
    // Once stopped, the first reason is the one kept.
    if (m_xml.hasError())
        return {};
    const QStringView valeur = attributs.value(nom);
    if (valeur.size() > lectureCompetition::caracteresAttributMaximum) {
        m_xml.raiseError(Textes::tr("l'attribut « %1 » de la ligne %2 dépasse %3 caractères")
                             .arg(nom)
                             .arg(m_xml.lineNumber())
                             .arg(lectureCompetition::caracteresAttributMaximum));
        return {};
    }
    if (m_latin1 && formeUtf8(valeur)) {
        m_xml.raiseError(Textes::tr("le fichier déclare l'encodage %1 mais il est écrit en UTF-8 (ligne %2)")
                             .arg(visible(m_encodage))
                             .arg(m_xml.lineNumber()));
        return {};
    }
    return valeur.toString();
}

// One more swimmer, entry, result, split, event, club or relay team; false, and the reading
// stopped, past the bound.
bool LecteurLenex::compter()
{
    if (m_xml.hasError())
        return false;
    if (++m_elements <= lectureCompetition::elementsMaximum)
        return true;
    m_xml.raiseError(Textes::tr("plus de %L1 nageurs, engagements, résultats et passages : ce n'est pas le fichier d'une compétition")
                         .arg(lectureCompetition::elementsMaximum));
    return false;
}

void LecteurLenex::lireCompetition(FichierCompetition &fichier)
{
    Competition competition;
    const QXmlStreamAttributes a = m_xml.attributes();
    competition.nom = texte(a, "name"_L1);
    competition.ville = texte(a, "city"_L1);
    competition.nation = texte(a, "nation"_L1);
    competition.codeBassin = texte(a, "course"_L1);
    parcourir([&](QStringView nom) {
        if (nom == u"SESSIONS")
            chaque(u"SESSION", [&] { lireReunion(competition); });
        else if (nom == u"CLUBS")
            chaque(u"CLUB", [&] { lireClub(competition); });
        else
            return false;
        return true;
    });
    jugerCompetition(competition);
    fichier.competitions.append(std::move(competition));
}

void LecteurLenex::lireReunion(Competition &competition)
{
    Reunion reunion;
    const QXmlStreamAttributes a = m_xml.attributes();
    reunion.numero = a.value("number"_L1).toInt();
    reunion.date = QDate::fromString(a.value("date"_L1), Qt::ISODate);
    reunion.codeBassin = texte(a, "course"_L1);
    competition.reunions.append(reunion);
    chaque(u"EVENTS", [&] { chaque(u"EVENT", [&] { lireEpreuve(competition, reunion); }); });
}

void LecteurLenex::lireEpreuve(Competition &competition, const Reunion &reunion)
{
    if (!compter())
        return;
    Epreuve epreuve;
    const QXmlStreamAttributes a = m_xml.attributes();
    epreuve.id = a.value("eventid"_L1).toInt();
    epreuve.numero = a.value("number"_L1).toInt();
    epreuve.reunion = reunion.numero;
    epreuve.genre = texte(a, "gender"_L1);
    epreuve.tour = texte(a, "round"_L1);
    epreuve.codeBassin = reunion.codeBassin.isEmpty() ? competition.codeBassin : reunion.codeBassin;
    chaque(u"SWIMSTYLE", [&] {
        const QXmlStreamAttributes s = m_xml.attributes();
        epreuve.distance = s.value("distance"_L1).toInt();
        // An absent relaycount is an individual race.
        epreuve.relayeurs = s.hasAttribute("relaycount"_L1) ? s.value("relaycount"_L1).toInt() : 1;
        epreuve.nage = texte(s, "stroke"_L1);
        m_xml.skipCurrentElement();
    });
    competition.epreuves.append(std::move(epreuve));
}

void LecteurLenex::lireClub(Competition &competition)
{
    if (!compter())
        return;
    Club club;
    const QXmlStreamAttributes a = m_xml.attributes();
    club.nom = texte(a, "name"_L1);
    club.code = texte(a, "code"_L1);
    club.nation = texte(a, "nation"_L1);
    parcourir([&](QStringView nom) {
        if (nom == u"ATHLETES")
            chaque(u"ATHLETE", [&] { lireNageur(club); });
        else if (nom == u"RELAYS")
            chaque(u"RELAY", [&] { lireRelais(club); });
        else
            return false;
        return true;
    });
    competition.clubs.append(std::move(club));
}

void LecteurLenex::lireNageur(Club &club)
{
    if (!compter())
        return;
    Nageur nageur;
    const QXmlStreamAttributes a = m_xml.attributes();
    nageur.prenom = texte(a, "firstname"_L1);
    nageur.nom = texte(a, "lastname"_L1);
    nageur.genre = texte(a, "gender"_L1);
    nageur.naissance = QDate::fromString(a.value("birthdate"_L1), Qt::ISODate);
    parcourir([&](QStringView nom) { return lireCourses(nom, nageur); });
    club.nageurs.append(std::move(nageur));
}

void LecteurLenex::lireRelais(Club &club)
{
    if (!compter())
        return;
    EquipeRelais equipe;
    const QXmlStreamAttributes a = m_xml.attributes();
    equipe.numero = a.value("number"_L1).toInt();
    equipe.genre = texte(a, "gender"_L1);
    parcourir([&](QStringView nom) { return lireCourses(nom, equipe); });
    club.relais.append(std::move(equipe));
}

// A swimmer's or a relay team's ENTRIES and RESULTS.
template<typename Equipe>
bool LecteurLenex::lireCourses(QStringView nom, Equipe &equipe)
{
    if (nom == u"ENTRIES")
        chaque(u"ENTRY", [&] { lireEngagement(equipe.engagements); });
    else if (nom == u"RESULTS")
        chaque(u"RESULT", [&] { lireResultat(equipe.resultats); });
    else
        return false;
    return true;
}

void LecteurLenex::lireEngagement(QList<Engagement> &engagements)
{
    if (!compter())
        return;
    Engagement engagement;
    const QXmlStreamAttributes a = m_xml.attributes();
    engagement.epreuve = a.value("eventid"_L1).toInt();
    engagement.codeBassinTemps = texte(a, "entrycourse"_L1);
    engagement.statut = texte(a, "status"_L1);
    engagement.utilisable = lireTempsLenex(a.value("entrytime"_L1), engagement.temps);
    m_xml.skipCurrentElement();
    engagements.append(std::move(engagement));
}

void LecteurLenex::lireResultat(QList<Resultat> &resultats)
{
    if (!compter())
        return;
    Resultat resultat;
    const QXmlStreamAttributes a = m_xml.attributes();
    resultat.epreuve = a.value("eventid"_L1).toInt();
    resultat.statut = texte(a, "status"_L1);
    resultat.utilisable = lireTempsLenex(a.value("swimtime"_L1), resultat.temps);
    // A swimmer who did not start or finish has no time, and the status says why.
    if (!resultat.utilisable.ok() && !resultat.statut.isEmpty())
        resultat.utilisable = Issue::echec(Textes::tr("%1, statut %2").arg(resultat.utilisable.raison(), visible(resultat.statut)));
    chaque(u"SPLITS", [&] { chaque(u"SPLIT", [&] { lirePassage(resultat); }); });
    resultats.append(std::move(resultat));
}

void LecteurLenex::lirePassage(Resultat &resultat)
{
    if (!compter())
        return;
    const QXmlStreamAttributes a = m_xml.attributes();
    m_xml.skipCurrentElement();
    // The first fault of a result is the one it keeps: a missing final time before any split's.
    if (!resultat.utilisable.ok())
        return;
    const QStringView distance = a.value("distance"_L1);
    bool lue = false;
    Passage passage;
    passage.distance = distance.toInt(&lue);
    if (!lue || passage.distance <= 0) {
        const QString texte = distance.left(lectureCompetition::caracteresAttributMaximum).toString();
        resultat.utilisable = Issue::echec(Textes::tr("passage à une distance illisible (« %1 »)").arg(visible(texte)));
        return;
    }
    resultat.utilisable = ::lirePassage(passage.distance, a.value("swimtime"_L1), passage.temps);
    if (resultat.utilisable.ok())
        resultat.passages.append(passage);
}

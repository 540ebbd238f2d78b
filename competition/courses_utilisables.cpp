/*
 * Judges a meet once it has been read. jugerCompetition sets each event's pool from its course
 * code and its verdict, indexes events by id, then checks each swimmer's and relay team's entries
 * and results against that verdict. A result whose event passes and whose own time was read gets
 * its splits sorted, checked for order and trimmed of a repeated finish. Lenex times are parsed
 * into hundredths, then into the tool's exact unit, and every refusal carries a reason worded for
 * the user.
 */
#include "courses_utilisables.h"

#include "listes.h"
#include "nombres.h"
#include "temps.h"
#include "texte_visible.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

// Gives tr() the CoursesUtilisables translation context, so every reason in this file is looked up
// under that one name.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(CoursesUtilisables)
};

// A distance is offered when some item of the fixed or the long distance list reads as a number
// equal to it.
bool distanceDeLaListe(int distance)
{
    const auto egale = [distance](const QString &item) { return lireNombre(item) == double(distance); };
    return std::ranges::any_of(listes::distancesFixes(), egale) || std::ranges::any_of(listes::distancesLongues(), egale);
}

bool enYards(QStringView code)
{
    // Only the prefix is tested, so a code with anything after SCY or LCY still counts as yards.
    return code.startsWith(u"SCY") || code.startsWith(u"LCY");
}

// The value of a field of ASCII digits; -1 for any other text.
int nombre(QStringView chiffres)
{
    int n = 0;
    for (const QChar c : chiffres) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// "HH:MM:SS.ss", the hours also on one digit as some programs write them, in hundredths; -1
// for any other text.
std::int64_t centiemesLenex(QStringView texte)
{
    // For "1:05:30.25" the size is 10, so h is 1, with the colons at 1 and 4 and the dot at 7; a
    // text shorter than 10 gives h of 0 or less and is refused before any at() call.
    const qsizetype h = texte.size() - 9;   // the hours' digits, before ":MM:SS.ss"
    if ((h != 1 && h != 2) || texte.at(h) != u':' || texte.at(h + 3) != u':' || texte.at(h + 6) != u'.')
        return -1;
    const std::array<int, 4> champs{nombre(texte.first(h)), nombre(texte.sliced(h + 1, 2)), nombre(texte.sliced(h + 4, 2)),
                                    nombre(texte.sliced(h + 7, 2))};
    // Minutes and seconds above 59 are refused; two digits already hold hundredths to 99, and the
    // caller bounds the hours.
    if (std::ranges::any_of(champs, [](int c) { return c < 0; }) || champs[1] > 59 || champs[2] > 59)
        return -1;
    // Example: 1:05:30.25 gives ((1*60+5)*60+30)*100+25 = 393025 hundredths.
    return ((std::int64_t{champs[0]} * 60 + champs[1]) * 60 + champs[2]) * 100 + champs[3];
}

} // namespace

std::optional<int> bassinDuCode(QStringView code)
{
    // The comparison is exact: "scm" or "SCM " gives no pool.
    if (code == u"SCM")
        return 25;
    if (code == u"LCM")
        return 50;
    return std::nullopt;
}

Issue epreuveUtilisable(const Epreuve &epreuve)
{
    // The checks run in order and the first failure is the reason kept, so a relay swum in yards
    // is reported as a relay.
    if (epreuve.relayeurs > 1)
        return Issue::echec(Textes::tr("relais de %1 nageurs : l'outil calcule les courses individuelles").arg(epreuve.relayeurs));
    if (epreuve.codeBassin.isEmpty())
        return Issue::echec(Textes::tr("bassin inconnu : ni la réunion ni la compétition ne le donnent"));
    if (enYards(epreuve.codeBassin))
        return Issue::echec(Textes::tr("bassin en yards (%1) : les temps ne sont jamais convertis").arg(visible(epreuve.codeBassin)));
    // Reached only with a non-empty, non-yards code, so a missing pool here means a course other
    // than SCM and LCM.
    if (!epreuve.bassin)
        return Issue::echec(Textes::tr("bassin « %1 » : l'outil ne calcule que dans les bassins de %2 et de %3 m")
                                .arg(visible(epreuve.codeBassin))
                                .arg(listes::longueursBassin[0])
                                .arg(listes::longueursBassin[1]));
    if (!distanceDeLaListe(epreuve.distance))
        return Issue::echec(Textes::tr("%1 m : une distance que l'outil ne propose pas").arg(epreuve.distance));
    return Issue::faite();
}

Issue lireTempsLenex(QStringView texte, SecondesFixes &temps)
{
    // Blanks around the text are ignored; an empty text, "NT" and a zero time all give the same
    // "sans temps" reason.
    const QStringView t = texte.trimmed();
    if (t.isEmpty() || t == u"NT")
        return Issue::echec(Textes::tr("sans temps"));
    const std::int64_t centiemes = centiemesLenex(t);
    if (centiemes < 0)
        return Issue::echec(Textes::tr("temps « %1 » illisible : HH:MM:SS.cc attendu").arg(visible(t.toString())));
    if (centiemes == 0)
        return Issue::echec(Textes::tr("sans temps"));
    // The lists offer hours 0 and 1: a time of 2 h or more has no place in them.
    const std::int64_t heuresOffertes = listes::heuresListe().size();
    // With two hours offered the bound is 720000 hundredths: 1:59:59.99 passes, 2:00:00.00 is
    // refused.
    if (centiemes >= heuresOffertes * 3600 * 100)
        return Issue::echec(Textes::tr("temps « %1 » : l'outil calcule les temps de moins de %2 h")
                                .arg(visible(t.toString()))
                                .arg(heuresOffertes));
    // Each hundredth becomes parSeconde / 100 units before the conversion.
    temps = SecondesFixes::depuisDixMilliemes(centiemes * (SecondesFixes::parSeconde / 100));
    return Issue::faite();
}

Issue lirePassage(int distance, QStringView texte, SecondesFixes &temps)
{
    const Issue lu = lireTempsLenex(texte, temps);
    // A readable split keeps the plain done answer; a refusal gets its distance prefixed, as in
    // "passage à 50 m : sans temps".
    if (lu.ok())
        return lu;
    return Issue::echec(Textes::tr("passage à %1 m : %2").arg(distance).arg(lu.raison()));
}

namespace {

// The finish repeated as the last split goes; a split at the finish with another time, or
// past it, refuses the result.
Issue arrivee(Resultat &resultat, int distance)
{
    if (resultat.passages.isEmpty())
        return Issue::faite();
    const Passage &dernier = resultat.passages.constLast();
    if (dernier.distance > distance)
        return Issue::echec(Textes::tr("passage à %1 m, au-delà des %2 m de la course").arg(dernier.distance).arg(distance));
    if (dernier.distance == distance) {
        if (dernier.temps != resultat.temps)
            return Issue::echec(Textes::tr("le passage à l'arrivée, à %1 m (%2), diffère du temps final (%3)")
                                    .arg(distance)
                                    .arg(texteTemps(dernier.temps), texteTemps(resultat.temps)));
        // Only the last split can sit at the finish, since the caller has already sorted the list
        // and refused duplicate distances.
        resultat.passages.removeLast();
    }
    return Issue::faite();
}

} // namespace

Issue passagesUtilisables(Resultat &resultat, const Epreuve &epreuve)
{
    QList<Passage> &passages = resultat.passages;
    // A stable sort keeps two splits at one distance next to each other, so the loop catches them.
    std::ranges::stable_sort(passages, {}, &Passage::distance);
    for (qsizetype i = 1; i < passages.size(); ++i) {
        const Passage &avant = passages.at(i - 1);
        const Passage &apres = passages.at(i);
        if (avant.distance == apres.distance)
            return Issue::echec(Textes::tr("deux passages à %1 m").arg(apres.distance));
        // Times must strictly increase with distance; an equal time is refused as well.
        if (apres.temps <= avant.temps)
            return Issue::echec(Textes::tr("le passage à %1 m (%2) ne vient pas après celui de %3 m (%4)")
                                    .arg(apres.distance)
                                    .arg(texteTemps(apres.temps))
                                    .arg(avant.distance)
                                    .arg(texteTemps(avant.temps)));
    }
    // The finish is handled first, so a last split that repeats the final time is removed rather
    // than refused below.
    if (const Issue fin = arrivee(resultat, epreuve.distance); !fin.ok())
        return fin;
    // Example: splits at 50 m (30.00) and 100 m (62.00) with a final time of 62.00: the 100 m
    // split goes, then 30.00 is checked against 62.00.
    if (!passages.isEmpty() && passages.constLast().temps >= resultat.temps)
        return Issue::echec(Textes::tr("le passage à %1 m (%2) ne vient pas avant l'arrivée (%3)")
                                .arg(passages.constLast().distance)
                                .arg(texteTemps(passages.constLast().temps), texteTemps(resultat.temps)));
    return Issue::faite();
}

namespace {

// The reason an entry or a result cannot be used because of its event; done when its event
// can be calculated.
Issue parEpreuve(const Epreuve *epreuve, int id)
{
    // An id that no event carries gets its own reason, naming that id.
    if (!epreuve)
        return Issue::echec(Textes::tr("épreuve %1 absente du fichier").arg(id));
    return epreuve->utilisable;
}

template<typename Equipe>
void jugerCourses(Equipe &equipe, const QHash<int, const Epreuve *> &epreuves)
{
    for (Engagement &engagement : equipe.engagements) {
        // An entry keeps its own verdict, from its time, unless its event refuses it.
        if (const Issue e = parEpreuve(epreuves.value(engagement.epreuve), engagement.epreuve); !e.ok())
            engagement.utilisable = e;
    }
    for (Resultat &resultat : equipe.resultats) {
        const Epreuve *epreuve = epreuves.value(resultat.epreuve);
        // When this passes, epreuve is non-null; splits are judged only when the result's own time
        // was read, else it keeps the first fault found while reading.
        if (const Issue e = parEpreuve(epreuve, resultat.epreuve); !e.ok())
            resultat.utilisable = e;
        else if (resultat.utilisable.ok())
            resultat.utilisable = passagesUtilisables(resultat, *epreuve);
    }
}

} // namespace

void jugerCompetition(Competition &competition)
{
    // These pointers point into competition.epreuves, which is not resized below, so they stay
    // valid through the club loop.
    QHash<int, const Epreuve *> epreuves;
    for (Epreuve &epreuve : competition.epreuves) {
        // The pool is set first because epreuveUtilisable reads it.
        epreuve.bassin = bassinDuCode(epreuve.codeBassin);
        epreuve.utilisable = epreuveUtilisable(epreuve);
        // The first of two events with one id is the one an entry names, as epreuve() finds it.
        if (!epreuves.contains(epreuve.id))
            epreuves.insert(epreuve.id, &epreuve);
    }
    // This runs only after every event is indexed, so an entry read before its event still finds
    // it.
    for (Club &club : competition.clubs) {
        for (Nageur &nageur : club.nageurs)
            jugerCourses(nageur, epreuves);
        for (EquipeRelais &equipe : club.relais)
            jugerCourses(equipe, epreuves);
    }
}

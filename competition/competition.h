#pragma once

#include "issue.h"
#include "secondes.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A meet as its organiser's file gives it, in numbers: distances in whole metres, times in
// the tool's exact unit. Only what a coach's sheets and a race's analysis need is kept; codes
// that the tool does not interpret (stroke, gender, round, status) stay as the file writes
// them, and texts (names, clubs) stay exactly as written, control characters included: a
// message shows them through visible().

// One cumulative split: the time from the start to this mark.
struct Passage
{
    int distance = 0;   // metres from the start
    SecondesFixes temps;

    friend bool operator==(const Passage &, const Passage &) = default;
};

// An EVENT and its SWIMSTYLE, with the pool it is swum in.
struct Epreuve
{
    int id = 0;              // eventid, which entries and results name
    int numero = 0;          // the event's number in the programme
    int reunion = 0;         // the number of its session
    int distance = 0;        // per swimmer, in the course's unit (yards in a yards meet)
    int relayeurs = 1;       // relaycount: 1 for an individual race
    QString nage;            // stroke: FREE, BACK, BREAST, FLY, MEDLEY...
    QString genre;           // M, F, X
    QString tour;            // round: TIM, PRE, SEM, FIN...
    QString codeBassin;      // the session's course, else the meet's ("LCM", "SCY"...); empty when neither says
    // 25 or 50 when that course is one of the tool's pools; none for yards, the other courses
    // and a course nobody gave, whose races are never converted.
    std::optional<int> bassin;
    // Whether a race of this event can be calculated (an individual race, in a pool of the
    // tool, over a distance of its list), or why not; an entry or a result adds its time.
    Issue utilisable;

    friend bool operator==(const Epreuve &, const Epreuve &) = default;
};

// An ENTRY: a swimmer (or a relay team) entered in an event, with the time it was entered
// with, the reference of the sheet made before the meet.
struct Engagement
{
    int epreuve = 0;             // the eventid of its event
    SecondesFixes temps;         // the entry time; zero when there is none
    QString codeBassinTemps;     // entrycourse: the pool the entry time was swum in; empty when not said
    QString statut;              // empty, or EXH, RJC, SICK, WDR as written
    // Done when a sheet can be made from it; otherwise why not, in words for the user.
    Issue utilisable;

    friend bool operator==(const Engagement &, const Engagement &) = default;
};

// A RESULT: the final time and its splits. The splits are the marks before the finish, in
// distance order; a file's last split that repeats the final time at the finish is not kept,
// so that a result whose file stops one split early and one that repeats the final time give
// the same list.
struct Resultat
{
    int epreuve = 0;             // the eventid of its event
    SecondesFixes temps;         // swimtime: zero when there is none
    QString statut;              // empty for a normal swim; DSQ, DNS, DNF, WDR, SICK, EXH, RJC
    QList<Passage> passages;
    // Done when the race can be set against its plan; otherwise why not (no time, a split
    // that goes back in time or past the finish...).
    Issue utilisable;

    friend bool operator==(const Resultat &, const Resultat &) = default;
};

struct Nageur
{
    QString prenom;
    QString nom;
    QString genre;               // M or F
    QDate naissance;             // invalid when the file does not give it
    QList<Engagement> engagements;
    QList<Resultat> resultats;

    friend bool operator==(const Nageur &, const Nageur &) = default;
};

// A RELAY team of a club: its entries and results are listed so that the coach sees them
// skipped, each with its reason.
struct EquipeRelais
{
    int numero = 0;
    QString genre;
    QList<Engagement> engagements;
    QList<Resultat> resultats;

    friend bool operator==(const EquipeRelais &, const EquipeRelais &) = default;
};

struct Club
{
    QString nom;
    QString code;                // empty when not given
    QString nation;              // empty when not given
    QList<Nageur> nageurs;
    QList<EquipeRelais> relais;

    friend bool operator==(const Club &, const Club &) = default;
};

// A SESSION: its course overrides the meet's for its events.
struct Reunion
{
    int numero = 0;
    QDate date;
    QString codeBassin;          // empty when the session keeps the meet's

    friend bool operator==(const Reunion &, const Reunion &) = default;
};

// A MEET.
struct Competition
{
    QString nom;
    QString ville;
    QString nation;
    QString codeBassin;          // the meet's course; a session may override it
    QList<Reunion> reunions;
    QList<Epreuve> epreuves;     // every session's events, in file order
    QList<Club> clubs;

    friend bool operator==(const Competition &, const Competition &) = default;
};

// A whole Lenex file: nearly always one meet.
struct FichierCompetition
{
    QString version;             // "3.0", "2.0"
    QList<Competition> competitions;

    friend bool operator==(const FichierCompetition &, const FichierCompetition &) = default;
};

// The event an entry or a result names; none when the file has no event of that id.
const Epreuve *epreuve(const Competition &competition, int id);

// A swimmer's name as a sheet writes it: the first name, then the last name, as the file
// writes them.
QString nomComplet(const Nageur &nageur);

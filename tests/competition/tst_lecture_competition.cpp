/*
 * Tests lireCompetition, which reads a Lenex meet from any QIODevice into a FichierCompetition and
 * returns an Issue. The data-driven slots pass fixture files, or small documents built by
 * document() and epreuveXml(), through lire(), which wraps the bytes in a QBuffer. They then look
 * the values up by swimmer name (nageur()) or by event id, and compare each `utilisable` against
 * Issue::faite() or Issue::echec with the exact French reason. Refusal tests also check that the
 * caller's FichierCompetition keeps what it held. Two sequential QIODevice classes, one endless
 * and one that gives small chunks, test the size bound, the stop flag and reading without seeking;
 * lireTempsLenex and nomComplet are tested on their own.
 */
#include "archive_ecrite.h"
#include "courses_utilisables.h"
#include "issue_texte.h"
#include "lecture_competition.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Meet files read into values: the project's fixtures (Lenex 2.0 in ISO-8859-1, 3.0 in UTF-8,
// one without a declaration, the .lxf archive of each, a yards meet), what of them the tool
// can calculate and why not, the splits set against their race, and files that are not
// whole or not what they claim, each refused with its reason and nothing else changed.
class TestLectureCompetition : public QObject
{
    Q_OBJECT

private slots:
    void fichiers_data();
    void fichiers();
    void epreuves_data();
    void epreuves();
    void engagements_data();
    void engagements();
    void resultats_data();
    void resultats();
    void passages_data();
    void passages();
    void relais();
    void temps_data();
    void temps();
    void nomsComplets_data();
    void nomsComplets();
    void textesGardes();
    void refuses_data();
    void refuses();
    void archiveAvecAutresFichiers();
    void archiveGeante();
    void documentSansFin();
    void abandon();
    void sourceSequentielle();
};

namespace {

// Reads a whole fixture into memory. qFatal ends the run when the file cannot be opened, so no
// data row goes on with empty bytes.
QByteArray fixture(const QString &nom)
{
    // The macro is a string literal joined to "/" at compile time, so `nom` is a bare file name
    // inside that folder.
    QFile f(QStringLiteral(LANEPACE_FIXTURES_COMPETITION "/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nom));
    return f.readAll();
}

// Reads `octets` as if they were a file called `nom`. The name appears at the head of each
// refusal's reason, inside « », as refuses() and archiveGeante() expect.
Issue lire(const QByteArray &octets, FichierCompetition &fichier, const QString &nom = u"essai.lef"_s)
{
    // The buffer is local and goes away when lire returns, so every read lireCompetition makes
    // must happen within this call.
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    return lireCompetition(tampon, nom, fichier);
}

// One meet of one club with one swimmer, `corps` inside ATHLETE, `epreuves` inside EVENTS.
QByteArray document(const QString &epreuves, const QString &corps, const QString &course = u"SCM"_s)
{
    // Three placeholders filled in order: %1 is the meet's course attribute, %2 goes inside EVENTS
    // and %3 inside ATHLETE. An empty `course` still writes course="", which the "no course
    // anywhere" row relies on.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS><MEET name="Essai" city="Lyon" nation="FRA" course="%1"><SESSIONS>
<SESSION number="1" date="2025-01-01"><EVENTS>%2</EVENTS></SESSION></SESSIONS>
<CLUBS><CLUB name="Club"><ATHLETES><ATHLETE firstname="Ana" lastname="Ruiz" gender="F" birthdate="2010-01-01">%3</ATHLETE>
</ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>
)"_s.arg(course, epreuves, corps)
        .toUtf8();
}

// The first arg fills both %1, so the event's number equals its id. For example, epreuveXml(3,
// 200, 4) gives eventid and number "3", distance "200" and relaycount "4", which makes it a relay.
QString epreuveXml(int id, int distance, int relayeurs = 1)
{
    return uR"(<EVENT eventid="%1" number="%1"><SWIMSTYLE distance="%2" relaycount="%3" stroke="FREE"/></EVENT>)"_s.arg(id).arg(distance).arg(relayeurs);
}

// Searches only the first meet, matching the name nomComplet builds, and the first match wins. The
// pointer points into `fichier` and stays valid while it is unchanged. It is nullptr when no
// swimmer matches, which the callers' QVERIFY reports.
const Nageur *nageur(const FichierCompetition &fichier, const QString &nom)
{
    for (const Club &club : fichier.competitions.constFirst().clubs) {
        for (const Nageur &n : club.nageurs) {
            if (nomComplet(n) == nom)
                return &n;
        }
    }
    return nullptr;
}

// Splits as "50=2990;100=6640", in hundredths.
QString passagesTexte(const QList<Passage> &passages)
{
    // One "distance=time" mark per split, in the list's own order; no splits gives an empty
    // string.
    QStringList marques;
    for (const Passage &p : passages)
        marques << u"%1=%2"_s.arg(p.distance).arg(p.temps.dixMilliemes() / 100);
    return marques.join(u';');
}

// A sequential source of bytes without end: `debut`, then `motif` over and over. `lue` is
// told of each read.
class SourceSansFin : public QIODevice
{
public:
    // Opens itself here, so it can be handed straight to lireCompetition without another call.
    SourceSansFin(QByteArray debut, QByteArray motif, std::function<void()> lue = {})
        : m_debut(std::move(debut)), m_motif(std::move(motif)), m_lue(std::move(lue))
    {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so the reader can neither seek nor learn a size and must find the bound by
    // counting what it reads.
    bool isSequential() const override { return true; }
    // Bytes handed out so far; documentSansFin uses it to see how far the reader went before
    // stopping.
    qint64 lus() const { return m_lus; }

protected:
    // Calls `lue` before filling, so abandon() can count reads and raise the stop flag between two
    // of them. It always fills the whole request and so never reports an end.
    qint64 readData(char *donnees, qint64 taille) override
    {
        if (m_lue)
            m_lue();
        for (qint64 i = 0; i < taille; ++i, ++m_lus) {
            // Byte i comes from `debut` while i is within it, then from `motif` at (i − size of
            // debut) modulo size of motif. With a 3-byte debut and motif "ab", bytes 3, 4 and 5
            // are 'a', 'b' and 'a'. An empty motif would divide by zero.
            donnees[i] = m_lus < m_debut.size() ? m_debut.at(m_lus)
                                                : m_motif.at((m_lus - m_debut.size()) % m_motif.size());
        }
        return taille;
    }
    // Opened read-only; any write reports failure.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_debut;
    QByteArray m_motif;
    std::function<void()> m_lue;
    qint64 m_lus = 0;
};

// The bytes of a QBuffer, as a pipe gives them: no seeking.
class Tuyau : public QIODevice
{
public:
    // The inner buffer is opened before the device itself, so the first read already has bytes to
    // give.
    explicit Tuyau(const QByteArray &octets)
    {
        m_tampon.setData(octets);
        m_tampon.open(QIODevice::ReadOnly);
        open(QIODevice::ReadOnly);
    }
    // Sequential like a pipe, so an archive's directory at its end cannot be reached by seeking
    // and every byte before it must be read first.
    bool isSequential() const override { return true; }

protected:
    // At most 1000 bytes per call, whatever is asked, so the reader must cope with many short
    // reads.
    qint64 readData(char *donnees, qint64 taille) override
    {
        // A little at a time, as a pipe gives it.
        return m_tampon.read(donnees, std::min<qint64>(taille, 1000));
    }
    // Read-only device; writes fail.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QBuffer m_tampon;
};

// The reason expected for a time that is absent, "NT" or zero, shared by the engagements and temps
// rows.
const QString sansTemps = u"sans temps"_s;

} // namespace

// Each multi-field column is compared as one string joined by '|'. An empty field between bars
// must be read as empty, and an empty `lxf` means the row has no archive to compare.
void TestLectureCompetition::fichiers_data()
{
    QTest::addColumn<QString>("lef");
    QTest::addColumn<QString>("lxf");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("competition");   // name, city, nation, course
    QTest::addColumn<QStringList>("clubs");     // name, code, nation
    QTest::addColumn<QStringList>("nageurs");   // first club's swimmers: name, gender, birth date
    QTest::addColumn<int>("epreuves");

    // The expected name keeps U+0092 as the Latin-1 byte gives it; the reader is expected not to
    // map it to another character.
    QTest::newRow("Lenex 2.0 in ISO-8859-1, its archive's member named in Latin-1")
        << u"lenex_2_0_latin1.lef"_s << u"lenex_2_0_latin1.lxf"_s << u"2.0"_s
        << u"Meeting régional d'été|Besançon|FRA|LCM"_s
        << QStringList{u"Cercle des Nageurs de Besançon|CNB|FRA"_s, u"Dauphins d'Annecy||"_s}
        << QStringList{u"Léa Müller|F|2008-03-14"_s, u"Hugo Lefèvre|M|2006-11-02"_s, u"Chloé O\u0092Neil|F|2009-01-30"_s}
        << 6;
    QTest::newRow("Lenex 3.0 in UTF-8") << u"lenex_3_0_utf8.lef"_s << u"lenex_3_0_utf8.lxf"_s << u"3.0"_s
                                        << u"Championnats d’hiver|Saint-Étienne|FRA|SCM"_s
                                        << QStringList{u"Les Marsouins de Saint-Étienne|MSE|FRA"_s}
                                        << QStringList{u"Inès Moreau|F|2010-05-21"_s, u"Jules Bernard|M|2008-09-03"_s,
                                                       u"Manon Petit|F|2011-02-11"_s, u"Théo Roux|M|2009-12-24"_s}
                                        << 5;
    QTest::newRow("no declaration: UTF-8") << u"sans_declaration.lef"_s << u"sans_declaration.lxf"_s << u"3.0"_s
                                           << u"Coupe des jeunes|Évian-les-Bains|FRA|LCM"_s
                                           << QStringList{u"Léman Natation|LEM|"_s}
                                           << QStringList{u"Zoë Čapek|F|2012-04-01"_s} << 1;
    QTest::newRow("a yards meet") << u"yards.lef"_s << QString() << u"3.0"_s << u"Winter Invitational|Boston|USA|SCY"_s
                                  << QStringList{u"Harbor Swim Club|HSC|USA"_s}
                                  << QStringList{u"Noah Walsh|M|2007-08-19"_s} << 2;
}

// Reads each fixture from a real QFile with its real path, unlike lire(), so file devices are
// covered too.
void TestLectureCompetition::fichiers()
{
    QFETCH(QString, lef);
    QFETCH(QString, lxf);
    QFETCH(QString, version);
    QFETCH(QString, competition);
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, nageurs);
    QFETCH(int, epreuves);

    QFile fichierLef(QStringLiteral(LANEPACE_FIXTURES_COMPETITION "/") + lef);
    QVERIFY(fichierLef.open(QIODevice::ReadOnly));
    FichierCompetition lu;
    QCOMPARE(lireCompetition(fichierLef, fichierLef.fileName(), lu), Issue::faite());
    QCOMPARE(lu.version, version);
    QCOMPARE(lu.competitions.size(), 1);
    const Competition &c = lu.competitions.constFirst();
    // Comparing one joined string checks name, city, nation and course together and shows them all
    // when it fails.
    QCOMPARE(QStringList({c.nom, c.ville, c.nation, c.codeBassin}).join(u'|'), competition);
    QStringList clubsLus;
    for (const Club &club : c.clubs)
        clubsLus << QStringList({club.nom, club.code, club.nation}).join(u'|');
    QCOMPARE(clubsLus, clubs);
    QStringList nageursLus;
    // Only the first club's swimmers are compared, in document order.
    for (const Nageur &n : c.clubs.constFirst().nageurs)
        nageursLus << QStringList({nomComplet(n), n.genre, n.naissance.toString(Qt::ISODate)}).join(u'|');
    QCOMPARE(nageursLus, nageurs);
    QCOMPARE(c.epreuves.size(), epreuves);

    // The archive holds the same document: it gives the same values, to the last split.
    if (!lxf.isEmpty()) {
        QFile fichierLxf(QStringLiteral(LANEPACE_FIXTURES_COMPETITION "/") + lxf);
        QVERIFY(fichierLxf.open(QIODevice::ReadOnly));
        FichierCompetition archive;
        QCOMPARE(lireCompetition(fichierLxf, fichierLxf.fileName(), archive), Issue::faite());
        // Whole-structure equality, so every field of every meet, club, swimmer, entry, result and
        // split must match between the .lxf and the .lef.
        QVERIFY(archive == lu);
        // The caller's file is still open, for the caller to close.
        QVERIFY(fichierLxf.isOpen());
    }
}

// Each row names an event by id. `bassin` is the event's pool length, with 0 standing for an empty
// optional (see value_or). An empty `raison` means the event is expected to be usable.
void TestLectureCompetition::epreuves_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("codeBassin");
    QTest::addColumn<int>("bassin");   // 0: none
    QTest::addColumn<QString>("raison");

    const QByteArray v2 = fixture(u"lenex_2_0_latin1.lef"_s);
    const QByteArray v3 = fixture(u"lenex_3_0_utf8.lef"_s);
    const QByteArray yards = fixture(u"yards.lef"_s);
    QTest::newRow("the meet's LCM: the 50 m pool") << v2 << 101 << u"LCM"_s << 50 << QString();
    // A session's course overrides the meet's, in either direction, as this row and the next
    // check.
    QTest::newRow("a session's SCM over the meet's LCM") << v2 << 201 << u"SCM"_s << 25 << QString();
    QTest::newRow("a session's LCM over the meet's SCM") << v3 << 5 << u"LCM"_s << 50 << QString();
    QTest::newRow("a relay") << v2 << 104 << u"LCM"_s << 50 << u"relais de 4 nageurs : l'outil calcule les courses individuelles"_s;
    QTest::newRow("a distance the list does not have") << v2 << 202 << u"SCM"_s << 25
                                                       << u"2000 m : une distance que l'outil ne propose pas"_s;
    QTest::newRow("yards") << yards << 1 << u"SCY"_s << 0 << u"bassin en yards (SCY) : les temps ne sont jamais convertis"_s;
    QTest::newRow("a 33 m pool") << yards << 2 << u"SCM33"_s << 0
                                 << u"bassin « SCM33 » : l'outil ne calcule que dans les bassins de 25 et de 50 m"_s;
    // course="" on the meet and nothing on the session: the pool is unknown and the event is
    // refused.
    QTest::newRow("no course anywhere") << document(epreuveXml(1, 100), {}, {}) << 1 << QString() << 0
                                        << u"bassin inconnu : ni la réunion ni la compétition ne le donnent"_s;
    // 12 m is refused although 12.5 m is a distance the tool offers. Together with the 1500 and
    // 1550 rows, this pins both ends of the accepted list.
    QTest::newRow("12.5 m is the list's, 12 m is not") << document(epreuveXml(1, 12), {}) << 1 << u"SCM"_s << 25
                                                       << u"12 m : une distance que l'outil ne propose pas"_s;
    QTest::newRow("1500 m, the list's longest") << document(epreuveXml(1, 1500), {}) << 1 << u"SCM"_s << 25 << QString();
    QTest::newRow("1550 m, past it") << document(epreuveXml(1, 1550), {}) << 1 << u"SCM"_s << 25
                                     << u"1550 m : une distance que l'outil ne propose pas"_s;
}

// epreuve() looks the id up in the first meet; QVERIFY stops the row before a null pointer is
// used.
void TestLectureCompetition::epreuves()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, id);
    QFETCH(QString, codeBassin);
    QFETCH(int, bassin);
    QFETCH(QString, raison);

    FichierCompetition lu;
    QCOMPARE(lire(octets, lu), Issue::faite());
    const Epreuve *e = epreuve(lu.competitions.constFirst(), id);
    QVERIFY(e);
    QCOMPARE(e->codeBassin, codeBassin);
    QCOMPARE(e->bassin.value_or(0), bassin);
    QCOMPARE(e->utilisable, raison.isEmpty() ? Issue::faite() : Issue::echec(raison));
}

// `centiemes` is the entry time in hundredths, and `bassinTemps` is the course code the entry time
// is tagged with. `distance` and `bassin` come from the event, or are 0 when the event is absent.
void TestLectureCompetition::engagements_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("nageur");
    QTest::addColumn<int>("epreuve");
    QTest::addColumn<QString>("raison");   // empty: a sheet can be made
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("bassin");
    QTest::addColumn<qint64>("centiemes");
    QTest::addColumn<QString>("bassinTemps");

    const QByteArray v2 = fixture(u"lenex_2_0_latin1.lef"_s);
    const QByteArray v3 = fixture(u"lenex_3_0_utf8.lef"_s);
    QTest::newRow("100 m in the 50 m pool") << v2 << u"Léa Müller"_s << 101 << QString() << 100 << 50 << 6235ll << QString();
    QTest::newRow("NT") << v2 << u"Léa Müller"_s << 103 << sansTemps << 400 << 50 << 0ll << QString();
    // A time swum in a 25 m pool for a 50 m race is kept unconverted, tagged SCM, and the entry
    // stays usable.
    QTest::newRow("time swum in the 25 m pool for a 50 m race, kept as it is")
        << v2 << u"Hugo Lefèvre"_s << 102 << QString() << 200 << 50 << 13540ll << u"SCM"_s;
    QTest::newRow("1500 m in the session's 25 m pool") << v2 << u"Hugo Lefèvre"_s << 201 << QString() << 1500 << 25
                                                       << 106530ll << u"SCM"_s;
    QTest::newRow("a distance the list does not have")
        << v2 << u"Hugo Lefèvre"_s << 202 << u"2000 m : une distance que l'outil ne propose pas"_s << 2000 << 25 << 150000ll
        << QString();
    // The event is missing, yet the entry time is still read (6000 is 1:00.00). distance and
    // bassin are 0 because epreuve() returns null.
    QTest::newRow("an event the file does not have") << v2 << u"Hugo Lefèvre"_s << 999 << u"épreuve 999 absente du fichier"_s
                                                     << 0 << 0 << 6000ll << QString();
    QTest::newRow("a malformed time as real files hold")
        << v2 << u"Chloé O\u0092Neil"_s << 101 << u"temps « 00:00:00:00: » illisible : HH:MM:SS.cc attendu"_s << 100 << 50
        << 0ll << QString();
    QTest::newRow("2 h") << v2 << u"Chloé O\u0092Neil"_s << 103
                         << u"temps « 02:00:00.00 » : l'outil calcule les temps de moins de 2 h"_s << 400 << 50 << 0ll
                         << QString();
    // 01:59:59.99 in hundredths is 360000 + 354000 + 5900 + 99 = 719999, the last accepted value.
    QTest::newRow("a hundredth under 2 h") << v2 << u"Émile Roussel"_s << 201 << QString() << 1500 << 25 << 719999ll << QString();
    QTest::newRow("200 m in the 25 m pool") << v3 << u"Inès Moreau"_s << 1 << QString() << 200 << 25 << 13200ll << u"SCM"_s;
    QTest::newRow("time swum in the 50 m pool for a 25 m race") << v3 << u"Jules Bernard"_s << 4 << QString() << 400 << 25
                                                                << 27550ll << u"LCM"_s;
    QTest::newRow("no declaration") << fixture(u"sans_declaration.lef"_s) << u"Zoë Čapek"_s << 7 << QString() << 50 << 50
                                    << 3375ll << QString();
    QTest::newRow("yards") << fixture(u"yards.lef"_s) << u"Noah Walsh"_s << 1
                           << u"bassin en yards (SCY) : les temps ne sont jamais convertis"_s << 100 << 0 << 4780ll << u"SCY"_s;
    // A relay event named by a single swimmer's entry: refused with the relay reason, but its time
    // is still read (11000 is 1:50.00).
    QTest::newRow("a relay event named by a swimmer's entry")
        << document(epreuveXml(3, 200, 4), uR"(<ENTRIES><ENTRY eventid="3" entrytime="00:01:50.00"/></ENTRIES>)"_s)
        << u"Ana Ruiz"_s << 3 << u"relais de 4 nageurs : l'outil calcule les courses individuelles"_s << 200 << 25 << 11000ll
        << QString();
    // The events come after the clubs in the document, yet the entry resolves: 40.00 s in the
    // meet's LCM 50 m pool.
    QTest::newRow("the event after the entries that name it")
        << QByteArray(uR"(<LENEX version="3.0"><MEETS><MEET course="LCM"><CLUBS><CLUB name="C"><ATHLETES>
<ATHLETE firstname="Ana" lastname="Ruiz"><ENTRIES><ENTRY eventid="9" entrytime="00:00:40.00"/></ENTRIES></ATHLETE>
</ATHLETES></CLUB></CLUBS><SESSIONS><SESSION number="1"><EVENTS>%1</EVENTS></SESSION></SESSIONS></MEET></MEETS></LENEX>)"_s
                          .arg(epreuveXml(9, 50))
                          .toUtf8())
        << u"Ana Ruiz"_s << 9 << QString() << 50 << 50 << 4000ll << QString();
}

// Finds the swimmer by name, then the first entry for the event, and checks the refusal reason,
// the time and the pool the time was swum in.
void TestLectureCompetition::engagements()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, nageur);
    QFETCH(int, epreuve);
    QFETCH(QString, raison);
    QFETCH(int, distance);
    QFETCH(int, bassin);
    QFETCH(qint64, centiemes);
    QFETCH(QString, bassinTemps);

    FichierCompetition lu;
    QCOMPARE(lire(octets, lu), Issue::faite());
    const Nageur *n = ::nageur(lu, nageur);
    QVERIFY(n);
    // Projection on Engagement::epreuve: the first entry whose event id equals `epreuve`.
    const auto e = std::ranges::find(n->engagements, epreuve, &Engagement::epreuve);
    QVERIFY(e != n->engagements.cend());
    QCOMPARE(e->utilisable, raison.isEmpty() ? Issue::faite() : Issue::echec(raison));
    // Times are held in ten-thousandths, so the expected hundredths are multiplied by 100.
    QCOMPARE(e->temps.dixMilliemes(), centiemes * 100);
    QCOMPARE(e->codeBassinTemps, bassinTemps);
    // What a sheet is made of, taken straight from the values.
    const Epreuve *course = ::epreuve(lu.competitions.constFirst(), epreuve);
    QCOMPARE(course ? course->distance : 0, distance);
    QCOMPARE(course ? course->bassin.value_or(0) : 0, bassin);
}

// `passages` is compared only when the result is usable; a refused result's splits are not
// checked.
void TestLectureCompetition::resultats_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("nageur");
    QTest::addColumn<int>("epreuve");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<qint64>("centiemes");
    QTest::addColumn<QString>("statut");
    QTest::addColumn<QString>("passages");   // compared when the result is usable

    const QByteArray v2 = fixture(u"lenex_2_0_latin1.lef"_s);
    const QByteArray v3 = fixture(u"lenex_3_0_utf8.lef"_s);
    QTest::newRow("100 m, its one split") << v2 << u"Léa Müller"_s << 101 << QString() << 6187ll << QString() << u"50=2990"_s;
    // The split at the race's full distance equals the final time and is left out of the list, so
    // a 200 m keeps splits up to 150.
    QTest::newRow("the final time repeated as the last split")
        << v2 << u"Hugo Lefèvre"_s << 102 << QString() << 13410ll << QString() << u"50=3205;100=6640;150=10080"_s;
    // A DNS result has no time; the reason joins "sans temps" and the status, and the status is
    // kept in `statut`.
    QTest::newRow("did not start") << v2 << u"Chloé O\u0092Neil"_s << 101 << u"sans temps, statut DNS"_s << 0ll << u"DNS"_s
                                   << QString();
    QTest::newRow("every 50 m in a 25 m pool, the final repeated")
        << v3 << u"Inès Moreau"_s << 1 << QString() << 13044ll << QString() << u"50=3012;100=6350;150=9721"_s;
    // A 400 m whose splits end at 350 is still usable; no split at the finish is needed.
    QTest::newRow("the splits stop one before the finish")
        << v3 << u"Jules Bernard"_s << 4 << QString() << 27000ll << QString()
        << u"50=3100;100=6500;150=9900;200=13350;250=16800;300=20240;350=23670"_s;
    QTest::newRow("a split going back in time")
        << v3 << u"Manon Petit"_s << 2
        << u"le passage à 75 m (00 : 00 ' : 35 '' : 00) ne vient pas après celui de 50 m (00 : 00 ' : 36 '' : 10)"_s << 7520ll
        << QString() << QString();
    QTest::newRow("a split past the final time")
        << v3 << u"Théo Roux"_s << 3 << u"le passage à 25 m (00 : 00 ' : 28 '' : 00) ne vient pas avant l'arrivée (00 : 00 ' : 27 '' : 14)"_s
        << 2714ll << QString() << QString();
    // A DSQ keeps its time and splits and stays usable; only `statut` marks it.
    QTest::newRow("disqualified, its time and splits kept")
        << v3 << u"Théo Roux"_s << 5 << QString() << 5903ll << u"DSQ"_s << u"50=2841"_s;
    QTest::newRow("yards") << fixture(u"yards.lef"_s) << u"Noah Walsh"_s << 1
                           << u"bassin en yards (SCY) : les temps ne sont jamais convertis"_s << 4691ll << QString() << QString();
}

// Same lookup as engagements(), on `resultats`, with the status checked too.
void TestLectureCompetition::resultats()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, nageur);
    QFETCH(int, epreuve);
    QFETCH(QString, raison);
    QFETCH(qint64, centiemes);
    QFETCH(QString, statut);
    QFETCH(QString, passages);

    FichierCompetition lu;
    QCOMPARE(lire(octets, lu), Issue::faite());
    const Nageur *n = ::nageur(lu, nageur);
    QVERIFY(n);
    const auto r = std::ranges::find(n->resultats, epreuve, &Resultat::epreuve);
    QVERIFY(r != n->resultats.cend());
    QCOMPARE(r->utilisable, raison.isEmpty() ? Issue::faite() : Issue::echec(raison));
    QCOMPARE(r->temps.dixMilliemes(), centiemes * 100);
    QCOMPARE(r->statut, statut);
    if (r->utilisable.ok())
        QCOMPARE(passagesTexte(r->passages), passages);
}

// Each row's SPLIT elements are placed into a 200 m result of 2:00.00 that passages() builds;
// `passages` holds the expected list when it is usable.
void TestLectureCompetition::passages_data()
{
    QTest::addColumn<QString>("splits");   // SPLIT elements of a 200 m in 2:00.00
    QTest::addColumn<QString>("raison");
    QTest::addColumn<QString>("passages");

    // Builds one SPLIT element. The time is taken as raw Latin-1 text, so malformed times pass
    // through unchanged.
    const auto split = [](int distance, const char *temps) {
        return uR"(<SPLIT distance="%1" swimtime="%2"/>)"_s.arg(distance).arg(QLatin1StringView(temps));
    };
    QTest::newRow("none") << QString() << QString() << QString();
    QTest::newRow("every 25 m") << split(25, "00:00:14.00") + split(50, "00:00:29.00") + split(75, "00:00:44.00")
                                       + split(100, "00:00:59.00") + split(125, "00:01:14.00") + split(150, "00:01:29.00")
                                       + split(175, "00:01:44.00")
                                << QString() << u"25=1400;50=2900;75=4400;100=5900;125=7400;150=8900;175=10400"_s;
    // Splits given out of order are expected back sorted by distance.
    QTest::newRow("in another order than the distances'")
        << split(100, "00:00:59.00") + split(50, "00:00:29.00") + split(150, "00:01:29.00") << QString()
        << u"50=2900;100=5900;150=8900"_s;
    // A lone split at the finish equal to the final time leaves an empty but usable list.
    QTest::newRow("only the finish, repeated") << split(200, "00:02:00.00") << QString() << QString();
    // A hundredth of difference between the finish split and the final time is enough to refuse
    // the result.
    QTest::newRow("the finish at another time than the final")
        << split(100, "00:00:59.00") + split(200, "00:02:00.01") << u"le passage à l'arrivée, à 200 m (00 : 02 ' : 00 '' : 01), diffère du temps final (00 : 02 ' : 00 '' : 00)"_s
        << QString();
    QTest::newRow("past the race's distance") << split(250, "00:01:59.00")
                                              << u"passage à 250 m, au-delà des 200 m de la course"_s << QString();
    QTest::newRow("two at one distance") << split(50, "00:00:29.00") + split(50, "00:00:30.00") << u"deux passages à 50 m"_s
                                         << QString();
    // Equal times at two distances are refused, so split times must strictly increase.
    QTest::newRow("at the same time as the one before")
        << split(50, "00:00:29.00") + split(100, "00:00:29.00")
        << u"le passage à 100 m (00 : 00 ' : 29 '' : 00) ne vient pas après celui de 50 m (00 : 00 ' : 29 '' : 00)"_s << QString();
    // A split before the finish must also be strictly earlier than the final time.
    QTest::newRow("at the final time before the finish")
        << split(150, "00:02:00.00") << u"le passage à 150 m (00 : 02 ' : 00 '' : 00) ne vient pas avant l'arrivée (00 : 02 ' : 00 '' : 00)"_s
        << QString();
    QTest::newRow("without a time") << split(50, "NT") << u"passage à 50 m : sans temps"_s << QString();
    QTest::newRow("a malformed time") << split(50, "29.00") << u"passage à 50 m : temps « 29.00 » illisible : HH:MM:SS.cc attendu"_s
                                      << QString();
    QTest::newRow("of 2 h") << split(50, "02:00:00.00")
                            << u"passage à 50 m : temps « 02:00:00.00 » : l'outil calcule les temps de moins de 2 h"_s << QString();
    QTest::newRow("an unreadable distance") << uR"(<SPLIT distance="50m" swimtime="00:00:29.00"/>)"_s
                                            << u"passage à une distance illisible (« 50m »)"_s << QString();
    // Distance 0 is reported the same way as non-numeric text such as "50m".
    QTest::newRow("at no distance") << split(0, "00:00:29.00") << u"passage à une distance illisible (« 0 »)"_s << QString();
}

// Wraps the row's splits in one result for event 1 and checks its reason and, when usable, the
// split list.
void TestLectureCompetition::passages()
{
    QFETCH(QString, splits);
    QFETCH(QString, raison);
    QFETCH(QString, passages);

    const QByteArray octets = document(
        epreuveXml(1, 200),
        uR"(<RESULTS><RESULT eventid="1" swimtime="00:02:00.00"><SPLITS>%1</SPLITS></RESULT></RESULTS>)"_s.arg(splits));
    FichierCompetition lu;
    QCOMPARE(lire(octets, lu), Issue::faite());
    // document() makes exactly one club, swimmer and result, so this path always exists when
    // reading succeeds.
    const Resultat &r = lu.competitions.constFirst().clubs.constFirst().nageurs.constFirst().resultats.constFirst();
    QCOMPARE(r.utilisable, raison.isEmpty() ? Issue::faite() : Issue::echec(raison));
    // The final time is read as 120 s even when the splits get the result refused.
    QCOMPARE(r.temps, SecondesFixes::depuisEntier(120));
    if (r.utilisable.ok())
        QCOMPARE(passagesTexte(r.passages), passages);
}

// The Latin-1 fixture's one relay team: its entry and result are refused with the relay reason,
// but the entry time of 250 s is still read.
void TestLectureCompetition::relais()
{
    FichierCompetition lu;
    QCOMPARE(lire(fixture(u"lenex_2_0_latin1.lef"_s), lu), Issue::faite());
    const Club &club = lu.competitions.constFirst().clubs.constFirst();
    QCOMPARE(club.relais.size(), 1);
    const EquipeRelais &equipe = club.relais.constFirst();
    QCOMPARE(equipe.numero, 1);
    QCOMPARE(equipe.genre, u"X"_s);
    const Issue raison = Issue::echec(u"relais de 4 nageurs : l'outil calcule les courses individuelles"_s);
    QCOMPARE(equipe.engagements.size(), 1);
    QCOMPARE(equipe.engagements.constFirst().utilisable, raison);
    QCOMPARE(equipe.engagements.constFirst().temps, SecondesFixes::depuisEntier(250));
    QCOMPARE(equipe.resultats.size(), 1);
    QCOMPARE(equipe.resultats.constFirst().utilisable, raison);
}

// lireTempsLenex alone. `centiemes` matters only for accepted rows; refused rows expect the value
// left untouched.
void TestLectureCompetition::temps_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<qint64>("centiemes");

    QTest::newRow("HH:MM:SS.ss") << u"00:01:02.35"_s << QString() << 6235ll;
    // One digit of hours is accepted: 1 h 2 min 3.45 s is 3723.45 s, giving 372345 hundredths.
    QTest::newRow("hours on one digit") << u"1:02:03.45"_s << QString() << 372345ll;
    QTest::newRow("blanks around") << u" 00:00:31.20 "_s << QString() << 3120ll;
    QTest::newRow("a hundredth") << u"00:00:00.01"_s << QString() << 1ll;
    QTest::newRow("a hundredth under 2 h") << u"01:59:59.99"_s << QString() << 719999ll;
    QTest::newRow("2 h") << u"02:00:00.00"_s << u"temps « 02:00:00.00 » : l'outil calcule les temps de moins de 2 h"_s << 0ll;
    QTest::newRow("99 h") << u"99:59:59.99"_s << u"temps « 99:59:59.99 » : l'outil calcule les temps de moins de 2 h"_s << 0ll;
    QTest::newRow("NT") << u"NT"_s << sansTemps << 0ll;
    QTest::newRow("absent") << QString() << sansTemps << 0ll;
    // A zero time is treated as no time, with the same reason as NT.
    QTest::newRow("zero") << u"00:00:00.00"_s << sansTemps << 0ll;
    const auto illisible = [](const QString &t) { return u"temps « %1 » illisible : HH:MM:SS.cc attendu"_s.arg(t); };
    QTest::newRow("a did-not-start time as real files hold") << u"00:00:00:00:"_s << illisible(u"00:00:00:00:"_s) << 0ll;
    QTest::newRow("60 minutes") << u"00:60:00.00"_s << illisible(u"00:60:00.00"_s) << 0ll;
    QTest::newRow("60 seconds") << u"00:00:60.00"_s << illisible(u"00:00:60.00"_s) << 0ll;
    QTest::newRow("one digit of hundredths") << u"00:01:02.3"_s << illisible(u"00:01:02.3"_s) << 0ll;
    QTest::newRow("a decimal comma") << u"00:01:02,35"_s << illisible(u"00:01:02,35"_s) << 0ll;
    QTest::newRow("fields on one digit") << u"0:1:2.35"_s << illisible(u"0:1:2.35"_s) << 0ll;
    // Three digits of hours are unreadable rather than too long, unlike "99 h", which reads but
    // exceeds 2 h.
    QTest::newRow("three digits of hours") << u"100:00:00.00"_s << illisible(u"100:00:00.00"_s) << 0ll;
    QTest::newRow("no hours") << u"01:02.35"_s << illisible(u"01:02.35"_s) << 0ll;
    QTest::newRow("digits of another script") << u"٠٠:٠١:٠٢.٣٥"_s << illisible(u"٠٠:٠١:٠٢.٣٥"_s) << 0ll;
    QTest::newRow("a sign") << u"-0:01:02.35"_s << illisible(u"-0:01:02.35"_s) << 0ll;
    // The reason writes the ESC character as \x1B, so no control character reaches the text.
    QTest::newRow("a control character, shown escaped") << u"00:01\u001B:02.35"_s << illisible(u"00:01\\x1B:02.35"_s) << 0ll;
}

// Starts from 7 s, a value no row produces, so the check can tell that a refused time did not
// write `t`.
void TestLectureCompetition::temps()
{
    QFETCH(QString, texte);
    QFETCH(QString, raison);
    QFETCH(qint64, centiemes);

    SecondesFixes t = SecondesFixes::depuisEntier(7);
    QCOMPARE(lireTempsLenex(texte, t), raison.isEmpty() ? Issue::faite() : Issue::echec(raison));
    // A time not read leaves the value as it was.
    QCOMPARE(t.dixMilliemes(), raison.isEmpty() ? centiemes * 100 : 70000);
}

// nomComplet joins first and last name with one space; a missing part adds no space.
void TestLectureCompetition::nomsComplets_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("complet");
    QTest::newRow("both") << u"Léa"_s << u"Müller"_s << u"Léa Müller"_s;
    QTest::newRow("no first name") << QString() << u"Müller"_s << u"Müller"_s;
    QTest::newRow("no last name") << u"Léa"_s << QString() << u"Léa"_s;
    // No trimming and no change of case: " léa " + " " + "MÜLLER" gives two spaces between the
    // parts.
    QTest::newRow("as the file writes them") << u" léa "_s << u"MÜLLER"_s << u" léa  MÜLLER"_s;
}

void TestLectureCompetition::nomsComplets()
{
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, complet);
    Nageur n;
    n.prenom = prenom;
    n.nom = nom;
    QCOMPARE(::nomComplet(n), complet);
}

// Checks that characters written as character references stay in the read names as they are, while
// reasons quote outside text with escapes.
void TestLectureCompetition::textesGardes()
{
    // Tabs and line feeds written as references, a C1 control and a mark that reverses the
    // line: XML allows them in a name, and the values keep them as they are.
    const QByteArray octets = uR"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS><MEET name="R&#13;&#10;union" course="LCM"><SESSIONS><SESSION number="1"><EVENTS>%1</EVENTS></SESSION></SESSIONS>
<CLUBS><CLUB name="Club&#9;&#x85;"><ATHLETES>
<ATHLETE firstname="A&#9;B" lastname="C&#10;D&#x202E;E"><ENTRIES><ENTRY eventid="1" entrytime="00:00&#9;:31.00"/></ENTRIES></ATHLETE>
</ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>)"_s.arg(epreuveXml(1, 50))
                                  .toUtf8();
    FichierCompetition lu;
    QCOMPARE(lire(octets, lu), Issue::faite());
    const Competition &c = lu.competitions.constFirst();
    QCOMPARE(c.nom, u"R\r\nunion"_s);
    QCOMPARE(c.clubs.constFirst().nom, u"Club\t\u0085"_s);
    const Nageur &n = c.clubs.constFirst().nageurs.constFirst();
    QCOMPARE(nomComplet(n), u"A\tB C\nD\u202EE"_s);
    // A reason quotes outside text escaped.
    QCOMPARE(n.engagements.constFirst().utilisable, Issue::echec(u"temps « 00:00\\x09:31.00 » illisible : HH:MM:SS.cc attendu"_s));

    // So does a refusal naming the file.
    const Issue refus = lire("%PDF-1.4", lu, u"/tmp/r\u001B[31m\u202Esultats.lef"_s);
    QCOMPARE(refus.raison(), u"« /tmp/r\\x1B[31m\\u{202E}sultats.lef » : ce n'est pas un fichier Lenex : ni une archive .lxf, ni un document XML"_s);
}

// Each row gives the bytes and the reason that should follow the quoted file name that refuses()
// adds.
void TestLectureCompetition::refuses_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("raison");

    const QByteArray v3 = fixture(u"lenex_3_0_utf8.lef"_s);
    const QByteArray lxf = fixture(u"lenex_3_0_utf8.lxf"_s);
    const QString pasLenex = u"ce n'est pas un fichier Lenex : ni une archive .lxf, ni un document XML"_s;
    QTest::newRow("a PDF") << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n") << pasLenex;
    QTest::newRow("an empty file") << QByteArray() << pasLenex;
    QTest::newRow("another XML document") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>")
                                          << u"ce n'est pas un fichier Lenex : son document commence par « html » au lieu de « LENEX »"_s;
    // The document is cut just before one athlete. The expected line is the number of newlines
    // kept plus one, the line where the cut falls.
    const QByteArray coupe = v3.left(v3.indexOf("<ATHLETE athleteid=\"13\""));
    QTest::newRow("XML cut short") << coupe << u"le fichier est coupé avant sa fin (ligne %1)"_s.arg(coupe.count('\n') + 1);
    QTest::newRow("XML cut inside a tag") << v3.left(v3.indexOf("Moreau")) << u"le fichier est coupé avant sa fin (ligne 34)"_s;
    QTest::newRow("junk after the document") << v3 + "<LENEX/>"
                                             << u"XML incorrect ligne 103, colonne 8 : Extra content at end of document."_s;
    QTest::newRow("Lenex without a meet") << QByteArray(R"(<LENEX version="3.0"><CONSTRUCTOR name="x"/></LENEX>)")
                                          << u"le fichier ne contient aucune compétition"_s;

    // Entity a holds 10 characters and each later one ten references to the one before, so &j;
    // would expand to 10^10 characters. The expected refusal is for declaring a DTD at all.
    QByteArray bombe = R"(<?xml version="1.0"?><!DOCTYPE LENEX [<!ENTITY a "aaaaaaaaaa">)";
    for (char e = 'b'; e <= 'j'; ++e) {
        bombe += QByteArray("<!ENTITY ") + e + " \"" + QByteArray("&").append(char(e - 1)).append(";").repeated(10) + "\">";
    }
    bombe += R"(]><LENEX version="3.0"><MEETS><MEET name="&j;"/></MEETS></LENEX>)";
    const QString dtd = u"le fichier déclare des entités XML (une DTD), ce que ne fait aucun fichier Lenex"_s;
    QTest::newRow("an entity-expansion bomb") << bombe << dtd;
    // A DTD that declares nothing gets the same refusal, so the rule is the DTD itself, not its
    // size.
    QTest::newRow("a DTD that declares nothing") << QByteArray("<!DOCTYPE LENEX><LENEX version=\"3.0\"/>") << dtd;
    QTest::newRow("an entity no DTD declares") << QByteArray(R"(<LENEX version="3.0"><MEETS><MEET name="&x;"/></MEETS></LENEX>)")
                                               << u"XML incorrect ligne 1, colonne 43 : Entity 'x' not declared."_s;

    QByteArray megaoctet = v3;
    // 1 << 20 is 1048576 characters, far past the 1000-character limit.
    megaoctet.replace("firstname=\"Manon\"", "firstname=\"" + QByteArray(1 << 20, 'M') + "\"");
    QTest::newRow("an attribute of a megabyte") << megaoctet << u"l'attribut « firstname » de la ligne 67 dépasse 1000 caractères"_s;
    QByteArray limite = v3;
    // 1001 characters, one over the limit, gives the same reason as a megabyte.
    limite.replace("firstname=\"Manon\"", "firstname=\"" + QByteArray(1001, 'M') + "\"");
    QTest::newRow("an attribute one character too long") << limite << u"l'attribut « firstname » de la ligne 67 dépasse 1000 caractères"_s;
    QByteArray deux = limite;
    // With two long attributes, the reason names the first in document order.
    deux.replace("lastname=\"Petit\"", "lastname=\"" + QByteArray(2000, 'P') + "\"");
    QTest::newRow("two attributes too long: the first is named") << deux << u"l'attribut « firstname » de la ligne 67 dépasse 1000 caractères"_s;

    QByteArray utf8Menteur = v3;
    // A Latin-1 byte in a document that declares UTF-8.
    utf8Menteur.replace("Inès", "In\xE8s");
    QTest::newRow("UTF-8 declared, Latin-1 written") << utf8Menteur
                                                     << u"le fichier n'est pas écrit dans l'encodage qu'il déclare, UTF-8"_s;
    QByteArray sansDeclaration = fixture(u"sans_declaration.lef"_s);
    // The UTF-8 letter in the undeclared fixture is swapped for its single Latin-1 byte, so the
    // text is no longer UTF-8.
    sansDeclaration.replace("Zo\xC3\xAB", "Zo\xEB");
    QTest::newRow("nothing declared, Latin-1 written")
        << sansDeclaration << u"le fichier ne déclare pas d'encodage et n'est pas écrit en UTF-8"_s;
    QByteArray latin1Menteur = v3;
    // The reverse case: ISO-8859-1 declared over UTF-8 text, reported with the line where it
    // shows.
    latin1Menteur.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    QTest::newRow("Latin-1 declared, UTF-8 written")
        << latin1Menteur << u"le fichier déclare l'encodage ISO-8859-1 mais il est écrit en UTF-8 (ligne 5)"_s;
    QByteArray inconnu = v3;
    inconnu.replace("encoding=\"UTF-8\"", "encoding=\"X-INCONNU\"");
    QTest::newRow("an unknown encoding") << inconnu << u"XML incorrect ligne 1, colonne 42 : Encoding X-INCONNU is unsupported"_s;
    QByteArray echappement = v3;
    // An ESC byte inside a name. The expected reason holds nothing between the quotes, and
    // refuses() also checks that no control character gets through.
    echappement.replace("Petit", "Pe\x1B[2Jtit");
    QTest::newRow("an escape character written in a name")
        << echappement << u"XML incorrect ligne 67, colonne 67 : Unexpected ''."_s;

    // Builds a 1500 m result whose document goes on past its opening SPLITS tag.
    QByteArray passages = document(epreuveXml(1, 1500), uR"(<RESULTS><RESULT eventid="1" swimtime="00:15:00.00"><SPLITS>)"_s);
    // Keeps everything up to and including "<SPLITS>" (8 characters) and drops the closing tags
    // document() wrote.
    passages.chop(passages.size() - passages.indexOf("<SPLITS>") - 8);
    // elementsMaximum splits, plus the meet's other counted elements, take the count past the
    // bound; the closing tags are then written by hand.
    passages += QByteArray(R"(<SPLIT distance="50" swimtime="00:00:30.00"/>)").repeated(lectureCompetition::elementsMaximum);
    passages += "</SPLITS></RESULT></RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>";
    QTest::newRow("more elements than a meet holds")
        << passages << u"plus de 500,000 nageurs, engagements, résultats et passages : ce n'est pas le fichier d'une compétition"_s;

    const QString abimee = u"l'archive est incomplète ou abîmée"_s;
    // Half an archive is expected to be refused as incomplete or damaged, like one cut just before
    // its central directory.
    QTest::newRow("an archive cut short") << lxf.left(lxf.size() / 2) << abimee;
    // "PK\x01\x02" is the ZIP central directory entry signature, so the cut keeps every member but
    // no directory.
    QTest::newRow("an archive cut before its directory") << lxf.left(lxf.indexOf("PK\x01\x02")) << abimee;
    // Method 0 stores the member unpacked, so "Moreau" appears once in the bytes. Changing one
    // letter keeps the size but breaks the stored CRC.
    QByteArray crc = archiveZip({{u"meet.lef"_s, v3}}, 0);
    QVERIFY(crc.count("Moreau") == 1);
    crc.replace("Moreau", "Moreao");
    QTest::newRow("a member whose CRC differs") << crc << u"un fichier de l'archive est abîmé"_s;
    QTest::newRow("an archive without a .lef") << archiveZip({{u"LISEZMOI.txt"_s, "Bonjour"}, {u"photo.jpg"_s, "\xFF\xD8"}})
                                               << u"l'archive ne contient aucun fichier .lef"_s;
    // b.LEF counts as a .lef too, so the extension is matched without regard to case.
    QTest::newRow("an archive of two .lef") << archiveZip({{u"a.lef"_s, v3}, {u"b.LEF"_s, v3}})
                                            << u"l'archive contient plusieurs fichiers .lef"_s;
    // A member written with a password is expected to be refused as encrypted.
    QTest::newRow("an encrypted member") << archiveZip({{u"meet.lef"_s, v3}}, Z_DEFLATED, "secret")
                                         << u"un fichier de l'archive est chiffré"_s;
    QTest::newRow("an archive holding a document cut short")
        << archiveZip({{u"meet.lef"_s, coupe}}) << u"le fichier est coupé avant sa fin (ligne %1)"_s.arg(coupe.count('\n') + 1);
}

// Each refused row must leave the caller's FichierCompetition equal to what it held and give a
// reason with no character that could act on a terminal.
void TestLectureCompetition::refuses()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);

    // What the caller held stays as it was.
    FichierCompetition fichier;
    // A mark the reader never writes, so equality with `avant` shows that nothing was changed.
    fichier.version = u"avant"_s;
    const FichierCompetition avant = fichier;
    const Issue lu = lire(octets, fichier, u"/données/réunion.lef"_s);
    QCOMPARE(lu, Issue::echec(u"« /données/réunion.lef » : "_s + raison));
    QVERIFY(fichier == avant);
    // Whatever the file holds, the reason brings no control character to a terminal.
    static const QRegularExpression controle(u"[\\x00-\\x1F\\x7F-\\x9F\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_s);
    QVERIFY(!lu.raison().contains(controle));
}

// Reading through an archive must give the same values as reading the bare document.
void TestLectureCompetition::archiveAvecAutresFichiers()
{
    // The .lef is taken among other files, whatever its name.
    const QByteArray v3 = fixture(u"lenex_3_0_utf8.lef"_s);
    FichierCompetition seul;
    QCOMPARE(lire(v3, seul), Issue::faite());
    FichierCompetition lu;
    // A text file, a folder entry and an accented name with an upper-case .LEF; the one .lef is
    // found among them.
    QCOMPARE(lire(archiveZip({{u"LISEZMOI.txt"_s, "Bonjour"}, {u"dossier/"_s, {}}, {u"Résultats Été.LEF"_s, v3}}), lu), Issue::faite());
    QVERIFY(lu == seul);
    // A single file is taken whatever its name says.
    FichierCompetition sansExtension;
    // An archive of a single member is read whatever that member is called.
    QCOMPARE(lire(archiveZip({{u"export"_s, v3}}), sansExtension), Issue::faite());
    QVERIFY(sansExtension == seul);
}

void TestLectureCompetition::archiveGeante()
{
    // A member that inflates past the bound, from an archive a few hundred kilobytes long: it
    // is refused from its directory, before a byte of it is inflated.
    ArchiveEcrite archive;
    // Deflate at level 1: a megabyte of blanks still shrinks to a small fraction of its size.
    archive.commencer(u"meet.lef"_s, Z_DEFLATED, 1);
    archive.ecrire("<LENEX version=\"3.0\">");
    const QByteArray blancs(1 << 20, ' ');
    // Writes 1 MiB of blanks at a time until the member's inflated size is past octetsMaximum.
    for (qint64 ecrits = 0; ecrits <= lectureCompetition::octetsMaximum; ecrits += blancs.size())
        archive.ecrire(blancs);
    archive.finir();
    const QByteArray octets = archive.octets();
    // Confirms the archive itself stays under 1 MiB, so the refusal cannot come from the archive's
    // own size.
    QVERIFY(octets.size() < (1 << 20));
    FichierCompetition lu;
    QCOMPARE(lire(octets, lu), Issue::echec(u"« essai.lef » : plus de 200 Mo de données : ce n'est pas le fichier d'une compétition"_s));
}

// An endless stream of elements the reader skips, so only the byte bound can stop it.
void TestLectureCompetition::documentSansFin()
{
    // A document that never ends, made of elements the reader skips: it stops at the bound.
    const QByteArray element = "<ANNONCE texte=\"" + QByteArray(1000, 'x') + "\"/>\n";
    SourceSansFin source(R"(<?xml version="1.0"?><LENEX version="3.0"><MEETS>)", element);
    FichierCompetition lu;
    QCOMPARE(lireCompetition(source, u"sans-fin.lef"_s, lu),
             Issue::echec(u"« sans-fin.lef » : plus de 200 Mo de données : ce n'est pas le fichier d'une compétition"_s));
    // The reader went past the bound, but by less than 1 MiB, so it stops soon after crossing it.
    QVERIFY(source.lus() > lectureCompetition::octetsMaximum);
    QVERIFY(source.lus() < lectureCompetition::octetsMaximum + (1 << 20));
}

// The stop flag is passed by pointer. The source's callback raises it at the third read, and
// lireCompetition must return Issue::abandonnee().
void TestLectureCompetition::abandon()
{
    // Atomic, since the flag is meant to be set from another thread; here the read callback sets
    // it.
    std::atomic<bool> arret{false};
    int lectures = 0;
    SourceSansFin source(R"(<LENEX version="3.0"><MEETS>)", "<ANNONCE/>", [&] {
        if (++lectures == 3)
            arret = true;
    });
    FichierCompetition fichier;
    fichier.version = u"avant"_s;
    QCOMPARE(lireCompetition(source, u"long.lef"_s, fichier, &arret), Issue::abandonnee());
    // Exactly three reads: the flag is checked between reads, and no fourth read follows once it
    // is set.
    QCOMPARE(lectures, 3);
    // An abandoned read, like a refused one, leaves the caller's values as they were.
    QCOMPARE(fichier.version, u"avant"_s);
}

// Both an archive and a bare document read from a pipe-like device must give the same values as
// the seekable QBuffer path.
void TestLectureCompetition::sourceSequentielle()
{
    // An archive read from a pipe, which cannot seek to its directory.
    const QByteArray lxf = fixture(u"lenex_2_0_latin1.lxf"_s);
    FichierCompetition attendu;
    // The expected values come from the same bytes read through lire(), whose QBuffer can seek.
    QCOMPARE(lire(lxf, attendu), Issue::faite());
    Tuyau tuyau(lxf);
    FichierCompetition lu;
    QCOMPARE(lireCompetition(tuyau, u"tuyau.lxf"_s, lu), Issue::faite());
    QVERIFY(lu == attendu);
    // A document likewise.
    Tuyau document(fixture(u"lenex_2_0_latin1.lef"_s));
    FichierCompetition lef;
    QCOMPARE(lireCompetition(document, u"tuyau.lef"_s, lef), Issue::faite());
    QVERIFY(lef == attendu);
}

// A QCoreApplication main: the reader needs no GUI.
QTEST_GUILESS_MAIN(TestLectureCompetition)
#include "tst_lecture_competition.moc"

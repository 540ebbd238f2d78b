/*
 * Checks the input checks on a race entry. bornesVitesse gives a fast bound e and a slow bound f
 * for a distance. controlesSaisie returns the checks that fire, each with a number, a message box
 * and an arrete flag. The rows show the numbering: 1 for no time, 2 for hundredths only, 3 for a
 * percentage above 110, 4 for a time under e and 5 for a time over f. Each declenchement row
 * builds the entry with saisie and compares the check numbers in the order they are returned.
 */
#include "controles.h"
#include "nombres.h"
#include "temps.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestControles : public QObject
{
    Q_OBJECT

private slots:
    void bornes_data();
    void bornes();
    void bornesHorsPlages();
    void declenchement_data();
    void declenchement();
    void textesDesBoites();
};

namespace {

// Builds the entry as the form fields would give it. The distance text goes through lireNombre and
// versEntier16, so "12.50" becomes 12 by rounding half to even. The hundredths count is stored as
// SecondesFixes::depuisEntier(c), that is c whole units rather than c / 100.
SaisieCourse saisie(const QString &distance, int h, int m, int s, int c, int p)
{
    SaisieCourse course;
    course.distance = versEntier16(lireNombre(distance));
    course.heures = std::int16_t(h);
    course.minutes = std::int16_t(m);
    course.secondes = std::int16_t(s);
    course.centiemes = SecondesFixes::depuisEntier(c);
    course.pourcentage = std::int16_t(p);
    return course;
}

// Keeps only the numbers, in returned order, so one comparison checks both which checks fire and
// in what order.
QList<int> numeros(const QList<Controle> &controles)
{
    QList<int> n;
    for (const Controle &c : controles)
        n << c.numero;
    return n;
}

// Writes the time with texteSaisie from the four fields; 0 h, 0 min, 40 s, 0 gives the "00  :  00'
// :  40'':  00" that opens the speed messages below.
QString echo(const SaisieCourse &s)
{
    return texteSaisie(s.heures, s.minutes, s.secondes, s.centiemes);
}

} // namespace

// Each row pairs a whole-metre distance with its expected e and f; the 12 m row stands for the
// 12.50 item after rounding.
void TestControles::bornes_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("f");

    QTest::newRow("12.5 m read as 12") << 12 << 5.0712 << 21.6;
    QTest::newRow("50 m") << 50 << 21.13 << 90.0;
    QTest::newRow("100 m") << 100 << 46.74 << 186.0;
    QTest::newRow("200 m") << 200 << 101.1 << 420.0;
    QTest::newRow("400 m") << 400 << 215.01 << 870.0;
    QTest::newRow("800 m") << 800 << 445.2792 << 1739.9992;
    QTest::newRow("1500 m") << 1500 << 850.1 << 3360.0;
}

void TestControles::bornes()
{
    QFETCH(int, distance);
    QFETCH(double, e);
    QFETCH(double, f);
    // Bounds are kept in single precision, and compared as such.
    const BornesVitesse b = bornesVitesse(std::int16_t(distance));
    QCOMPARE(b.e, static_cast<float>(e));
    QCOMPARE(b.f, static_cast<float>(f));
    QVERIFY(b.e < b.f);
}

void TestControles::bornesHorsPlages()
{
    // First range that holds the distance; outside every range both bounds stay 0.
    QCOMPARE(bornesVitesse(51).e, static_cast<float>(0.5122 * 51 - 4.48));
    // For 101 m the slow bound is 0.5436 × 101 + 311.28 = 366.1836, linear in the distance like
    // the fast bound at 51 m, 0.5122 × 51 − 4.48 = 21.6422.
    QCOMPARE(bornesVitesse(101).f, static_cast<float>(0.5436 * 101 + 311.28));
    QCOMPARE(bornesVitesse(0).e, 0.0f);
    QCOMPARE(bornesVitesse(0).f, 0.0f);
    QCOMPARE(bornesVitesse(1501).f, 0.0f);
}

// An empty expected list means the entry passes every check.
void TestControles::declenchement_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<QList<int>>("attendus");

    QTest::newRow("plausible road") << "100" << 0 << 1 << 1 << 23 << 90 << QList<int>{};
    QTest::newRow("no time at all") << "100" << 0 << 0 << 0 << 0 << 90 << QList<int>{1};
    // With no time only check 1 fires, even though 150 % raises check 3 elsewhere.
    QTest::newRow("no time, extreme percentage: only check 1") << "100" << 0 << 0 << 0 << 0 << 150 << QList<int>{1};
    QTest::newRow("0:00:00.45 hundredths only") << "200" << 0 << 0 << 0 << 45 << 0 << QList<int>{2};
    QTest::newRow("percentage 110 passes") << "100" << 0 << 1 << 0 << 0 << 110 << QList<int>{};
    QTest::newRow("percentage 111 asks") << "100" << 0 << 1 << 0 << 0 << 111 << QList<int>{3};
    // 40 s for 100 m at 150 % raises both 3 and 4, and the percentage check comes first.
    QTest::newRow("percentage before speed") << "100" << 0 << 0 << 40 << 0 << 150 << QList<int>{3, 4};
    // The bounds are inclusive: a time equal to e, here 21.13 s taken to single precision, passes,
    // and one hundredth less raises 4.
    QTest::newRow("50 m 0:21.13 equals E in single precision") << "50" << 0 << 0 << 21 << 13 << 0 << QList<int>{};
    QTest::newRow("50 m 0:21.12 too fast") << "50" << 0 << 0 << 21 << 12 << 0 << QList<int>{4};
    QTest::newRow("100 m 3:06.00 equals F") << "100" << 0 << 3 << 6 << 0 << 0 << QList<int>{};
    QTest::newRow("100 m 3:06.01 too slow") << "100" << 0 << 3 << 6 << 1 << 0 << QList<int>{5};
    // 28:59.99 is 1739.99 s, under f = 1739.9992, while 29:00.00 is 1740 s, over it.
    QTest::newRow("800 m 28:59.99 under F") << "800" << 0 << 28 << 59 << 99 << 0 << QList<int>{};
    QTest::newRow("800 m 29:00.00 too slow") << "800" << 0 << 29 << 0 << 0 << 0 << QList<int>{5};
    // The 12.50 item is checked against the 12 m bound f = 21.6 s, so 25 s is too slow.
    QTest::newRow("12.5 m 0:25.00 too slow for 12 m") << "12.50" << 0 << 0 << 25 << 0 << 0 << QList<int>{5};
    QTest::newRow("1500 m 1:59:59.99 too slow") << "1500" << 1 << 59 << 59 << 99 << 0 << QList<int>{5};
    // 14:10.10 is 850.10 s, exactly e for 1500 m, so it passes.
    QTest::newRow("1500 m 14:10.10 fast but possible") << "1500" << 0 << 14 << 10 << 10 << 0 << QList<int>{};
}

void TestControles::declenchement()
{
    QFETCH(QString, distance);
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(int, c);
    QFETCH(int, pourcentage);
    QFETCH(QList<int>, attendus);

    const SaisieCourse course = saisie(distance, h, m, s, c, pourcentage);
    // The raw item text also goes to controlesSaisie, because the messages quote it as given, e.g.
    // "12.50m" rather than 12.
    QCOMPARE(numeros(controlesSaisie(course, echo(course), distance)), attendus);
}

// Whole Boite values are compared: text, title, icon, buttons and the last Reponse field. The
// checks shown with Ok only set arrete, while the two questions offer OkAnnuler with Annuler and
// leave arrete false.
void TestControles::textesDesBoites()
{
    // Carriage return, character 13, separates the lines inside a message text.
    const QChar cr(13);
    const QString afficher = QStringLiteral("Voulez-vous quand même afficher les résultats ?");
    const QString incoherents = QStringLiteral(
        "[Les calculs seront peut-être incohérents au regard de l'épreuve proposée qui sera certainement irréalisable]");

    const SaisieCourse rien = saisie(u"25"_s, 0, 0, 0, 0, 0);
    QCOMPARE(controlesSaisie(rien, echo(rien), u"25"_s).constFirst().boite,
             (Boite{u"Vous n'avez pas proposé de temps !"_s, u"LANEPACEv1 - Saisie des données"_s, Icone::Information, Boutons::Ok, Reponse::Ok}));

    const SaisieCourse centiemes = saisie(u"25"_s, 0, 0, 0, 45, 0);
    const Controle deux = controlesSaisie(centiemes, echo(centiemes), u"25"_s).constFirst();
    QCOMPARE(deux.boite, (Boite{u"Pst ... Pst ...! un peu trop rapide pour un 25m, non ?"_s, u"LANEPACEv1 - Cohérence espace/temps"_s,
                                Icone::Information, Boutons::Ok, Reponse::Ok}));
    QVERIFY(deux.arrete);

    // 40 s for 100 m at 111 % raises exactly two checks, percentage then speed.
    const SaisieCourse rapide = saisie(u"100"_s, 0, 0, 40, 0, 111);
    const QList<Controle> questions = controlesSaisie(rapide, echo(rapide), u"100"_s);
    QCOMPARE(questions.size(), 2);
    QCOMPARE(questions[0].boite,
             (Boite{QStringLiteral("Quel pourcentage !") + cr + cr + afficher + cr
                        + QStringLiteral("[L'épreuve proposée sera certainement irréalisable]"),
                    u"LANEPACEv1 - Pourcentage"_s, Icone::Information, Boutons::OkAnnuler, Reponse::Annuler}));
    QCOMPARE(questions[1].boite,
             (Boite{QStringLiteral("00  :  00' :  40'':  00  ?   Pst ... Pst ...! un peu rapide pour un 100m, non ?") + cr + cr
                        + afficher + cr + incoherents,
                    u"LANEPACEv1 - Cohérence espace/temps"_s, Icone::Information, Boutons::OkAnnuler, Reponse::Annuler}));
    QVERIFY(!questions[0].arrete && !questions[1].arrete);

    const SaisieCourse lent = saisie(u"12.50"_s, 0, 0, 25, 0, 0);
    QCOMPARE(controlesSaisie(lent, echo(lent), u"12.50"_s).constFirst().boite.texte,
             QStringLiteral("00  :  00' :  25'':  00  ?   Pst ... Pst ...! un peu lent pour un 12.50m, non ?") + cr + cr + afficher + cr
                 + incoherents);
}

QTEST_GUILESS_MAIN(TestControles)
#include "tst_controles.moc"

/*
 * Tests feuilleCourse, which runs the window's calculation on the lists' texts and returns the
 * sheet: labels, heads, rows, target time, the checks asked and whether the run stopped. Checks
 * are answered by a callback, so each test chooses the replies and records which check numbers
 * were asked. It also checks that the heads follow the percentage text in every case.
 * feuilleCalculee, built from a calculation already made through calculCourse, is compared with
 * feuilleCourse for the same lists.
 */
#include "course_test.h"
#include "feuille.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sheet of a race: the window's calculation on the lists' texts, as values. The texts
// are set against the window itself in tst_feuille_fenetre; here the rules around them.
class TestFeuille : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void valeursDeDepart();
    void courses_data();
    void courses();
    void colonneDistancesSelonLaLocale();
    void reponses_data();
    void reponses();
    void feuilleDUnCalculFait();
};

namespace {

// Answers every check with OK, as a user confirming each question would.
Reponse toujoursOk(const Controle &)
{
    return Reponse::Ok;
}

} // namespace

void TestFeuille::cleanup()
{
    // Restores the C default locale after each test function, so a default set by one test does
    // not carry into the next.
    QLocale::setDefault(QLocale::c());
}

void TestFeuille::valeursDeDepart()
{
    // What a freshly started window shows: the first item of every list, and no time, so
    // Calculate stops on the first check.
    const ListesCourse depart;
    QCOMPARE(depart.distance, u"12.50"_s);
    QCOMPARE(depart.bassin, 25);
    QCOMPARE(depart.heures, u"00"_s);
    QCOMPARE(depart.minutes, u"00"_s);
    QCOMPARE(depart.secondes, u"00"_s);
    QCOMPARE(depart.centiemes, u"00"_s);
    QCOMPARE(depart.pourcentage, u"0"_s);

    int questions = 0;
    // Counting the callback's calls shows that only check 1 is asked before the stop. The lengths
    // label and the heads are still filled, the heads with the 0 % of the percentage list.
    const FeuilleCourse f = feuilleCourse(depart, [&](const Controle &) { ++questions; return Reponse::Ok; }, QLocale::c());
    QCOMPARE(questions, 1);
    QCOMPARE(f.controles.size(), 1);
    QCOMPARE(f.controles.at(0).numero, 1);
    QCOMPARE(f.controles.at(0).boite.texte, u"Vous n'avez pas proposé de temps !"_s);
    QVERIFY(f.arretee);
    QVERIFY(f.lignes.isEmpty());
    QVERIFY(f.tempsCible.isEmpty());
    QCOMPARE(f.bassin, u"Bassin de 25"_s);
    QCOMPARE(f.longueurs, u"1/2 Longueur(s)"_s);
    QCOMPARE(f.entetes[3], u"Ecart théorique à 0%"_s);
}

void TestFeuille::courses_data()
{
    QTest::addColumn<ListesCourse>("listes");
    QTest::addColumn<QString>("longueurs");
    QTest::addColumn<QString>("tempsCible");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<RangeeFeuille>("premiere");
    QTest::addColumn<RangeeFeuille>("derniere");

    const QString t765 = u"00 : 00 ' : 07 '' : 65"_s;
    const QString t841 = u"00 : 00 ' : 08 '' : 41"_s;
    // 61.23 / 8 = 7.65375, shown as 7.65. The target of 67.353 s gives a split of 8.41. All the
    // rows expect a target of time × (200 − percentage) / 100.
    QTest::newRow("100 m in 1:01.23 at 90 %, hundredths cut")
        << listesCourse(u"100"_s, 25, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s) << u"4 Longueur(s)"_s
        << u"00 : 01 ' : 07 '' : 35"_s << 8 << RangeeFeuille{u"12.5"_s, t765, t765, t841, t841}
        << RangeeFeuille{u"100"_s, t765, u"00 : 01 ' : 01 '' : 23"_s, t841, u"00 : 01 ' : 07 '' : 35"_s};
    // 100 / 12 = 8.333 gives 8.33, and 200 / 12 = 16.666 gives 16.66, not 16.67, because the value
    // is cut. The last row still shows the exact 1:40.00 and 3:20.00 rather than 12 × 8.33.
    QTest::newRow("150 m in 1:40.00: the last mark shows the whole time")
        << listesCourse(u"150"_s, 50, u"00"_s, u"01"_s, u"40"_s, u"00"_s, u"0"_s) << u"3 Longueur(s)"_s
        << u"00 : 03 ' : 20 '' : 00"_s << 12
        << RangeeFeuille{u"12.5"_s, u"00 : 00 ' : 08 '' : 33"_s, u"00 : 00 ' : 08 '' : 33"_s, u"00 : 00 ' : 16 '' : 66"_s,
                         u"00 : 00 ' : 16 '' : 66"_s}
        << RangeeFeuille{u"150"_s, u"00 : 00 ' : 08 '' : 33"_s, u"00 : 01 ' : 40 '' : 00"_s, u"00 : 00 ' : 16 '' : 66"_s,
                         u"00 : 03 ' : 20 '' : 00"_s};
    QTest::newRow("37.50 m in a 50 m pool, one row read from 38 m")
        << listesCourse(u"37.50"_s, 50, u"00"_s, u"00"_s, u"30"_s, u"00"_s, u"101"_s) << u"3/4 de Longueur(s)"_s
        << u"00 : 00 ' : 29 '' : 70"_s << 3
        << RangeeFeuille{u"12.5"_s, u"00 : 00 ' : 10 '' : 00"_s, u"00 : 00 ' : 10 '' : 00"_s, u"00 : 00 ' : 09 '' : 90"_s,
                         u"00 : 00 ' : 09 '' : 90"_s}
        << RangeeFeuille{u"37.5"_s, u"00 : 00 ' : 10 '' : 00"_s, u"00 : 00 ' : 30 '' : 00"_s, u"00 : 00 ' : 09 '' : 90"_s,
                         u"00 : 00 ' : 29 '' : 70"_s};
    // 7199.99 s is doubled at 0 % to 14399.98 s, shown as 03:59:59.98. Each of the 120 rows gets
    // 59.99 and 1:59.99, both cut.
    QTest::newRow("1500 m in 1:59:59.99 at 0 %: 120 rows, hours in the target")
        << listesCourse(u"1500"_s, 50, u"01"_s, u"59"_s, u"59"_s, u"99"_s, u"0"_s) << u"30 Longueur(s)"_s
        << u"03 : 59 ' : 59 '' : 98"_s << 120
        << RangeeFeuille{u"12.5"_s, u"00 : 00 ' : 59 '' : 99"_s, u"00 : 00 ' : 59 '' : 99"_s, u"00 : 01 ' : 59 '' : 99"_s,
                         u"00 : 01 ' : 59 '' : 99"_s}
        << RangeeFeuille{u"1500"_s, u"00 : 00 ' : 59 '' : 99"_s, u"01 : 59 ' : 59 '' : 99"_s, u"00 : 01 ' : 59 '' : 99"_s,
                         u"03 : 59 ' : 59 '' : 98"_s};
}

void TestFeuille::courses()
{
    QFETCH(ListesCourse, listes);
    QFETCH(QString, longueurs);
    QFETCH(QString, tempsCible);
    QFETCH(int, lignes);
    QFETCH(RangeeFeuille, premiere);
    QFETCH(RangeeFeuille, derniere);

    const FeuilleCourse f = feuilleCourse(listes, &toujoursOk, QLocale::c());
    QVERIFY(!f.arretee);
    QCOMPARE(f.longueurs, longueurs);
    QCOMPARE(f.tempsCible, tempsCible);
    QCOMPARE(f.lignes.size(), lignes);
    QCOMPARE(f.lignes.constFirst(), premiere);
    QCOMPARE(f.lignes.constLast(), derniere);
    QCOMPARE(f.entetes, (RangeeFeuille{u"METRES\\TEMPS"_s, u"Ecart théorique à 100%"_s, u"Tps de pass. théor. à 100%"_s,
                                       u"Ecart théorique à "_s + listes.pourcentage + u"%"_s,
                                       u"Tps de pass. théor. à "_s + listes.pourcentage + u"%"_s}));
    QCOMPARE(f.bassin, u"Bassin de "_s + QString::number(listes.bassin));
}

void TestFeuille::colonneDistancesSelonLaLocale()
{
    // Column 0 is written in the user's locale, as the grid writes it; the times are not.
    const ListesCourse l = listesCourse(u"87.50"_s, 25, u"00"_s, u"00"_s, u"50"_s, u"00"_s, u"50"_s);
    const FeuilleCourse francais = feuilleCourse(l, &toujoursOk, QLocale(QLocale::French, QLocale::France));
    const FeuilleCourse c = feuilleCourse(l, &toujoursOk, QLocale::c());
    QCOMPARE(francais.lignes.size(), 7);
    QCOMPARE(francais.lignes.at(0)[0], u"12,5"_s);
    QCOMPARE(francais.lignes.at(6)[0], u"87,5"_s);
    QCOMPARE(c.lignes.at(6)[0], u"87.5"_s);
    // 50 s at 50 % gives 75 s, shown as 01:15.00. The label splits 87.5 m in a 25 m pool into 3
    // lengths and a half.
    QCOMPARE(francais.tempsCible, u"00 : 01 ' : 15 '' : 00"_s);
    QCOMPARE(francais.longueurs, u"3 Longueur(s) 1/2"_s);
    for (qsizetype r = 0; r < c.lignes.size(); ++r) {
        for (std::size_t col = 1; col < RangeeFeuille().size(); ++col)
            QCOMPARE(francais.lignes.at(r)[col], c.lignes.at(r)[col]);
    }
}

void TestFeuille::reponses_data()
{
    QTest::addColumn<ListesCourse>("listes");
    QTest::addColumn<QList<Reponse>>("script");
    QTest::addColumn<QList<int>>("controles");
    QTest::addColumn<bool>("arretee");

    // With 25 s for 12.50 m at 111 %, check 3 (the percentage question) and check 5 (too slow) are
    // asked, in that order.
    const ListesCourse lent = listesCourse(u"12.50"_s, 25, u"00"_s, u"00"_s, u"25"_s, u"00"_s, u"111"_s);
    QTest::newRow("percentage and too slow, both answered OK")
        << lent << QList<Reponse>{Reponse::Ok, Reponse::Ok} << QList<int>{3, 5} << false;
    QTest::newRow("the percentage question cancelled: the speed is never asked")
        << lent << QList<Reponse>{Reponse::Annuler} << QList<int>{3} << true;
    QTest::newRow("cancelled on the second question")
        << lent << QList<Reponse>{Reponse::Ok, Reponse::Annuler} << QList<int>{3, 5} << true;
    QTest::newRow("too fast for 100 m, answered OK")
        << listesCourse(u"100"_s, 25, u"00"_s, u"00"_s, u"40"_s, u"00"_s, u"90"_s) << QList<Reponse>{Reponse::Ok}
        << QList<int>{4} << false;
    QTest::newRow("hundredths only stop whatever the answer")
        << listesCourse(u"25"_s, 25, u"00"_s, u"00"_s, u"00"_s, u"45"_s, u"150"_s) << QList<Reponse>{Reponse::Ok}
        << QList<int>{2} << true;
    QTest::newRow("no check")
        << listesCourse(u"50"_s, 25, u"00"_s, u"00"_s, u"21"_s, u"13"_s, u"110"_s) << QList<Reponse>{} << QList<int>{} << false;
}

void TestFeuille::reponses()
{
    QFETCH(ListesCourse, listes);
    QFETCH(QList<Reponse>, script);
    QFETCH(QList<int>, controles);
    QFETCH(bool, arretee);

    QList<int> demandes;
    const FeuilleCourse f = feuilleCourse(
        listes,
        [&](const Controle &c) {
            demandes << c.numero;
            // Once the script runs out the callback answers Annuler, so an unexpected extra
            // question would both show in demandes and stop the sheet.
            return script.isEmpty() ? Reponse::Annuler : script.takeFirst();
        },
        QLocale::c());
    QCOMPARE(demandes, controles);
    QList<int> numeros;
    for (const Controle &c : f.controles)
        numeros << c.numero;
    QCOMPARE(numeros, controles);
    QCOMPARE(f.arretee, arretee);
    // The rows and the target time are empty exactly when the run stopped, whatever check stopped
    // it.
    QCOMPARE(f.lignes.isEmpty(), arretee);
    QCOMPARE(f.tempsCible.isEmpty(), arretee);
    // The heads follow the percentage list whether or not the table was filled.
    QCOMPARE(f.entetes[4], u"Tps de pass. théor. à "_s + listes.pourcentage + u"%"_s);
}

void TestFeuille::feuilleDUnCalculFait()
{
    // The sheet of a calculation the window has made is the sheet of the same lists, rows
    // and all; once its grid is cleared, the lists, labels and heads are left, with no table
    // and no target time.
    const ListesCourse listes = listesCourse(u"800"_s, 50, u"00"_s, u"09"_s, u"30"_s, u"05"_s, u"95"_s);
    SaisieCourse saisie;
    const ResultatCalcul resultat = calculCourse(saisie, listes, &toujoursOk, QLocale::c());
    const FeuilleCourse faite = feuilleCalculee(listes, saisie, resultat, QLocale::c());
    const FeuilleCourse f = feuilleCourse(listes, &toujoursOk, QLocale::c());
    QCOMPARE(faite.lignes, f.lignes);
    // 800 m gives 64 rows of 12.5 m and 16 lengths of 50 m.
    QCOMPARE(faite.lignes.size(), 64);
    QCOMPARE(faite.tempsCible, f.tempsCible);
    QCOMPARE(faite.entetes, f.entetes);
    QCOMPARE(faite.longueurs, u"16 Longueur(s)"_s);
    QCOMPARE(faite.bassin, u"Bassin de 50"_s);

    // A default ResultatCalcul is a calculation with no result. The sheet keeps the lists, labels
    // and heads, and it is not marked as stopped.
    const FeuilleCourse effacee = feuilleCalculee(listes, saisie, ResultatCalcul(), QLocale::c());
    QVERIFY(effacee.lignes.isEmpty());
    QVERIFY(effacee.tempsCible.isEmpty());
    QVERIFY(!effacee.arretee);
    QCOMPARE(effacee.entetes, f.entetes);
    QCOMPARE(effacee.longueurs, f.longueurs);
    QCOMPARE(effacee.listes.distance, u"800"_s);
}

QTEST_GUILESS_MAIN(TestFeuille)
#include "tst_feuille.moc"

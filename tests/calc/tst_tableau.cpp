/*
 * Checks the passing-time table. nombreLignes gives one row per 12.5 m of distance, and
 * ligneMasquee decides which rows two flags hide. tableauTemps fills each row with four cells from
 * a reference time and from the percentage time that tempsPourcentage derives. PassagesTheoriques
 * and texteEcart give the cumulative mark and the interval text for a reference time split over a
 * number of rows. Both tableauTemps and tempsPourcentage take a locale, and the table must come
 * out identical in the C, French and German ones.
 */
#include "nombres.h"
#include "tableau.h"
#include "temps.h"

#include <QTest>

class TestTableau : public QObject
{
    Q_OBJECT

private slots:
    void nombreLignes_data();
    void nombreLignes();
    void lignesMasquees_data();
    void lignesMasquees();
    void exemples_data();
    void exemples();
    void passagesDepuisSixDecimales();
    void memeTableDansChaqueLocale();
};

namespace {

// Expected cell text: hours always 00, then minutes, seconds and hundredths, each padded to two
// digits.
QString t(int minutes, int secondes, int centiemes)
{
    return QStringLiteral("00 : %1 ' : %2 '' : %3")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secondes, 2, 10, QLatin1Char('0'))
        .arg(centiemes, 2, 10, QLatin1Char('0'));
}

SecondesFixes s(double secondes)
{
    return SecondesFixes::depuisDouble(secondes);
}

} // namespace

void TestTableau::nombreLignes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("lignes");

    // The half-metre distances are read to whole metres first (12, 38, 62, 88) and still
    // give 1, 3, 5 and 7 rows.
    QTest::newRow("12.50") << "12.50" << 1;
    QTest::newRow("25") << "25" << 2;
    QTest::newRow("37.50") << "37.50" << 3;
    QTest::newRow("50") << "50" << 4;
    QTest::newRow("62.50") << "62.50" << 5;
    QTest::newRow("75") << "75" << 6;
    QTest::newRow("87.50") << "87.50" << 7;
    QTest::newRow("100") << "100" << 8;
    // One row per 12.5 m gives d × 2 / 25 rows, 120 for 1500 m.
    for (int d = 150; d <= 1500; d += 50)
        QTest::newRow(qPrintable(QString::number(d))) << QString::number(d) << d * 2 / 25;
}

void TestTableau::nombreLignes()
{
    QFETCH(QString, item);
    QFETCH(int, lignes);
    QCOMPARE(int(::nombreLignes(versEntier16(lireNombre(item)))), lignes);
}

void TestTableau::lignesMasquees_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("par12m5");
    QTest::addColumn<bool>("par25m");

    // Row n stands for n × 12.5 m. Odd rows are hidden by the first flag, and rows at odd
    // multiples of 25 m (25, 75, 1475 m) by the second. Row 0 and multiples of 50 m are hidden by
    // neither.
    QTest::newRow("heads") << 0 << false << false;
    QTest::newRow("12.5 m") << 1 << true << false;
    QTest::newRow("25 m") << 2 << false << true;
    QTest::newRow("37.5 m") << 3 << true << false;
    QTest::newRow("50 m") << 4 << false << false;
    QTest::newRow("75 m") << 6 << false << true;
    QTest::newRow("100 m") << 8 << false << false;
    QTest::newRow("1475 m") << 118 << false << true;
    QTest::newRow("1487.5 m") << 119 << true << false;
    QTest::newRow("1500 m") << 120 << false << false;
}

void TestTableau::lignesMasquees()
{
    QFETCH(int, ligne);
    QFETCH(bool, par12m5);
    QFETCH(bool, par25m);

    QCOMPARE(ligneMasquee(ligne, false, false), false);
    QCOMPARE(ligneMasquee(ligne, true, false), par12m5);
    QCOMPARE(ligneMasquee(ligne, false, true), par25m);
    QCOMPARE(ligneMasquee(ligne, true, true), par12m5 || par25m);
}

void TestTableau::exemples_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("tc");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("rangee");
    QTest::addColumn<QStringList>("cellules");

    // The four cells are the reference interval and cumulative, then the percentage interval and
    // cumulative. Hundredths are cut, not rounded: 110 / 12 = 9.1666… shows 9.16, and 2 × 100 / 12
    // = 16.666… shows 16.66.
    QTest::newRow("150 m 1:40.00 row 1") << 150 << 100.0 << 90 << 12 << 1 << QStringList{t(0, 8, 33), t(0, 8, 33), t(0, 9, 16), t(0, 9, 16)};
    QTest::newRow("150 m 1:40.00 row 2") << 150 << 100.0 << 90 << 12 << 2 << QStringList{t(0, 8, 33), t(0, 16, 66), t(0, 9, 16), t(0, 18, 33)};
    QTest::newRow("150 m 1:40.00 row 3") << 150 << 100.0 << 90 << 12 << 3 << QStringList{t(0, 8, 33), t(0, 25, 0), t(0, 9, 16), t(0, 27, 50)};
    QTest::newRow("150 m 1:40.00 row 12") << 150 << 100.0 << 90 << 12 << 12 << QStringList{t(0, 8, 33), t(1, 40, 0), t(0, 9, 16), t(1, 50, 0)};
    // The rows fit a percentage time of reference × (200 − p) / 100. At 90 %, 60 s becomes 66 s;
    // at 50 %, 45.67 s becomes 68.505 s, shown as 1:08.50; and 200 % gives 0.
    QTest::newRow("100 m 1:00.00 90 % row 1") << 100 << 60.0 << 90 << 8 << 1 << QStringList{t(0, 7, 50), t(0, 7, 50), t(0, 8, 25), t(0, 8, 25)};
    QTest::newRow("100 m 1:00.00 90 % row 5") << 100 << 60.0 << 90 << 8 << 5 << QStringList{t(0, 7, 50), t(0, 37, 50), t(0, 8, 25), t(0, 41, 25)};
    QTest::newRow("100 m 1:00.00 90 % row 8") << 100 << 60.0 << 90 << 8 << 8 << QStringList{t(0, 7, 50), t(1, 0, 0), t(0, 8, 25), t(1, 6, 0)};
    QTest::newRow("12.5 m: one row, whole times") << 12 << 45.67 << 50 << 1 << 1 << QStringList{t(0, 45, 67), t(0, 45, 67), t(1, 8, 50), t(1, 8, 50)};
    // 300 / 32 = 9.375 s shows 9.37 in every row.
    QTest::newRow("percentage 200") << 400 << 300.0 << 200 << 32 << 32 << QStringList{t(0, 9, 37), t(5, 0, 0), t(0, 0, 0), t(0, 0, 0)};
}

void TestTableau::exemples()
{
    QFETCH(int, distance);
    QFETCH(double, tc);
    QFETCH(int, pourcentage);
    QFETCH(int, lignes);
    QFETCH(int, rangee);
    QFETCH(QStringList, cellules);

    const QLocale locale = QLocale::c();
    const SecondesFixes reference = s(tc);
    const SecondesFixes aNager = tempsPourcentage(reference, std::int16_t(pourcentage), locale);
    const TableauTemps tableau = tableauTemps(reference, aNager, std::int16_t(distance), locale);
    QCOMPARE(int(tableau.lignes), lignes);
    QCOMPARE(tableau.rangees.size(), qsizetype(lignes));
    // rangee counts from 1, while rangees is indexed from 0.
    const auto &cellulesRangee = tableau.rangees.at(rangee - 1);
    QCOMPARE(QStringList(cellulesRangee.begin(), cellulesRangee.end()), cellules);
    // Interval columns hold the same text in every row.
    for (const auto &r : tableau.rangees) {
        QCOMPARE(r[0], cellules[0]);
        QCOMPARE(r[2], cellules[2]);
    }
}

void TestTableau::passagesDepuisSixDecimales()
{
    // 12 x 8.3333 (four decimals) is 99.996 and would show 1:39.99; the passing time is
    // built from 8.333333, so the last mark shows the whole reference time.
    const QLocale locale = QLocale::c();
    const PassagesTheoriques passages(s(100.0), 12, locale);
    QCOMPARE(passages.texte(12), t(1, 40, 0));
    QCOMPARE(passages.texte(3), t(0, 25, 0));
    QCOMPARE(texteEcart(s(100.0), 12, locale), t(0, 8, 33));
}

void TestTableau::memeTableDansChaqueLocale()
{
    // 983.47 s at 87 % over 1500 m gives 120 rows, and the last reference cumulative is the whole
    // time, 16:23.47.
    const SecondesFixes reference = s(983.47);
    const QLocale c = QLocale::c();
    const TableauTemps attendu = tableauTemps(reference, tempsPourcentage(reference, 87, c), 1500, c);
    QCOMPARE(int(attendu.lignes), 120);
    for (const QLocale &locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)}) {
        const TableauTemps tableau = tableauTemps(reference, tempsPourcentage(reference, 87, locale), 1500, locale);
        // Every cell text must match the C locale's exactly.
        QCOMPARE(tableau.rangees, attendu.rangees);
    }
    QCOMPARE(attendu.rangees.last()[1], t(16, 23, 47));
}

QTEST_GUILESS_MAIN(TestTableau)
#include "tst_tableau.moc"

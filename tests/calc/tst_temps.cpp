/*
 * Tests the time helpers, which work on fixed-point seconds held in ten-thousandths. They format
 * times as the "hh : mm ' : ss '' : cc" label, read hundredths back from a label, and format the
 * entry text. They also compute the reference and percentage times under three locales and guard
 * whole seconds against 16-bit overflow. Each data-driven slot pairs a _data function, which
 * declares columns and rows, with a test that fetches those columns by name, so their names and
 * types must match.
 */
#include "erreur.h"
#include "temps.h"

#include <QTest>

class TestTemps : public QObject
{
    Q_OBJECT

private slots:
    void texteTemps_data();
    void texteTemps();
    void texteTempsHorsLimites();
    void centiemesAffichesRefuses();
    void texteSaisie_data();
    void texteSaisie();
    void calcul_data();
    void calcul();
    void secondesEntieresDepassement();
};

// Rows trace the cut to hundredths: 673530 is 67.353 s, so 1 min 7 s and 35 hundredths, the
// trailing 0.3 dropped.
void TestTemps::texteTemps_data()
{
    QTest::addColumn<qint64>("dixMilliemes");
    QTest::addColumn<QString>("texte");

    QTest::newRow("zero") << qint64(0) << "00 : 00 ' : 00 '' : 00";
    QTest::newRow("59.9999 s: hundredths cut, not rounded") << qint64(599999) << "00 : 00 ' : 59 '' : 99";
    QTest::newRow("3599.99 s") << qint64(35999900) << "00 : 59 ' : 59 '' : 99";
    QTest::newRow("14399.98 s") << qint64(143999800) << "03 : 59 ' : 59 '' : 98";
    QTest::newRow("67.353 s") << qint64(673530) << "00 : 01 ' : 07 '' : 35";
    QTest::newRow("864.009 s") << qint64(8640090) << "00 : 14 ' : 24 '' : 00";
    QTest::newRow("below a hundredth") << qint64(99) << "00 : 00 ' : 00 '' : 00";
    // 327679999 is 32767.9999 s: 32400 + 360 + 7 whole seconds, the largest that fits 16 bits,
    // shown as 9 h 6 min 7 s 99.
    QTest::newRow("largest 16-bit second") << qint64(327679999) << "09 : 06 ' : 07 '' : 99";
}

void TestTemps::texteTemps()
{
    QFETCH(qint64, dixMilliemes);
    QFETCH(QString, texte);
    // Integer division by 100 truncates, as the label does: 599999 gives 5999 hundredths.
    QCOMPARE(::texteTemps(SecondesFixes::depuisDixMilliemes(dixMilliemes)), texte);
    // Read back, the text gives the hundredths it shows: the cut ones, not the rounded.
    QCOMPARE(centiemesAffiches(texte), std::optional<std::int64_t>(dixMilliemes / 100));
}

void TestTemps::texteTempsHorsLimites()
{
    // Whole seconds are a 16-bit value: 32768 s does not fit and must not wrap.
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, ::texteTemps(SecondesFixes::depuisEntier(32768)));
}

void TestTemps::centiemesAffichesRefuses()
{
    // Each of these texts is refused: empty, missing hundredths, foreign separators, 60 minutes or
    // seconds, one-digit fields, a leading space, and the entry layout that texteSaisie produces.
    for (const char *texte : {"", "00 : 01 ' : 07", "00:01:07,35", "00 : 60 ' : 00 '' : 00", "00 : 00 ' : 60 '' : 00",
                              "0 : 00 ' : 00 '' : 00", "00 : 00 ' : 00 '' : 5", " 00 : 00 ' : 00 '' : 00",
                              "00  :  01' :  05'':  30"})
        QCOMPARE(centiemesAffiches(QString::fromUtf8(texte)), std::nullopt);
}

void TestTemps::texteSaisie_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("texte");

    // Unlike the label, the entry text has two spaces around the first colon and no space before
    // the quote marks.
    QTest::newRow("0:01:05.30") << 0 << 1 << 5 << 30 << "00  :  01' :  05'':  30";
    QTest::newRow("0:00:40.00") << 0 << 0 << 40 << 0 << "00  :  00' :  40'':  00";
    QTest::newRow("1:59:59.99") << 1 << 59 << 59 << 99 << "01  :  59' :  59'':  99";
}

void TestTemps::texteSaisie()
{
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(int, c);
    QFETCH(QString, texte);
    QCOMPARE(::texteSaisie(std::int16_t(h), std::int16_t(m), std::int16_t(s), SecondesFixes::depuisEntier(c)), texte);
}

void TestTemps::calcul_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<qint64>("tc");
    QTest::addColumn<qint64>("tx");
    QTest::addColumn<QString>("etiquette");

    // The rows expect tx = tc × (200 − p) / 100: 612300 at 90 % gives 612300 × 110 / 100 = 673530;
    // 50 % gives 1.5 × tc and 200 % gives zero.
    QTest::newRow("road: 1:01.23 at 90 %") << 0 << 1 << 1 << 23 << 90 << qint64(612300) << qint64(673530) << "00 : 01 ' : 07 '' : 35";
    QTest::newRow("0:50.00 at 50 %") << 0 << 0 << 50 << 0 << 50 << qint64(500000) << qint64(750000) << "00 : 01 ' : 15 '' : 00";
    QTest::newRow("16:00.01 at 110 %") << 0 << 16 << 0 << 1 << 110 << qint64(9600100) << qint64(8640090) << "00 : 14 ' : 24 '' : 00";
    QTest::newRow("1:59:59.99 at 0 %") << 1 << 59 << 59 << 99 << 0 << qint64(71999900) << qint64(143999800) << "03 : 59 ' : 59 '' : 98";
    QTest::newRow("percentage 200") << 0 << 1 << 0 << 0 << 200 << qint64(600000) << qint64(0) << "00 : 00 ' : 00 '' : 00";
    QTest::newRow("percentage 101") << 0 << 1 << 40 << 0 << 101 << qint64(1000000) << qint64(990000) << "00 : 01 ' : 39 '' : 00";
    QTest::newRow("percentage 99") << 0 << 0 << 33 << 33 << 99 << qint64(333300) << qint64(336633) << "00 : 00 ' : 33 '' : 66";
    QTest::newRow("hundredths only") << 0 << 0 << 0 << 45 << 0 << qint64(4500) << qint64(9000) << "00 : 00 ' : 00 '' : 90";
}

void TestTemps::calcul()
{
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(int, c);
    QFETCH(int, pourcentage);
    QFETCH(qint64, tc);
    QFETCH(qint64, tx);
    QFETCH(QString, etiquette);

    // The expectations hold under the C, French and German locales, so neither time may change
    // with the locale passed in.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)}) {
        const SecondesFixes reference = tempsReference(std::int16_t(h), std::int16_t(m), std::int16_t(s), SecondesFixes::depuisEntier(c), locale);
        QCOMPARE(reference.dixMilliemes(), tc);
        const SecondesFixes aNager = tempsPourcentage(reference, std::int16_t(pourcentage), locale);
        QCOMPARE(aNager.dixMilliemes(), tx);
        QCOMPARE(::texteTemps(aNager), etiquette);
    }
}

void TestTemps::secondesEntieresDepassement()
{
    // 9 × 3600 + 6 × 60 + 7 = 32767 is the largest 16-bit value, so one second more, or 10 h, must
    // throw.
    QCOMPARE(int(secondesEntieres(9, 6, 7)), 32767);
    try {
        secondesEntieres(10, 0, 0);
        QFAIL("36000 s fits no 16-bit field");
    } catch (const ErreurOutil &e) {
        // The try block checks the error number as well, which QVERIFY_THROWS_EXCEPTION alone does
        // not.
        QCOMPARE(e.numero(), erreurs::depassement);
    }
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, secondesEntieres(9, 6, 8));
}

// The class is declared in this .cpp, so its moc output must be included here for Q_OBJECT to
// link.
QTEST_GUILESS_MAIN(TestTemps)
#include "tst_temps.moc"

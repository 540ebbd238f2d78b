/*
 * Checks SecondesFixes, a time held as a qint64 count of ten-thousandths of a second, along with
 * lireNombre, arrondiPair, versEntier16 and format00. depuisDouble must round to the nearest
 * ten-thousandth using the double's exact value, with true ties going to even. Values it cannot
 * hold must raise erreurs::depassement. Sums, differences and products must be exact and throw
 * ErreurOutil rather than wrap. versEntier16 rounds half to even and refuses results outside 16
 * bits.
 */
#include "erreur.h"
#include "nombres.h"
#include "secondes.h"

#include <QTest>

#include <limits>

class TestSecondes : public QObject
{
    Q_OBJECT

private slots:
    void depuisDouble_data();
    void depuisDouble();
    void depuisDoubleHorsLimites_data();
    void depuisDoubleHorsLimites();
    void arithmetiqueExacte();
    void depassementArithmetique();
    void lireNombre_data();
    void lireNombre();
    void arrondiPair_data();
    void arrondiPair();
    void versEntier16_data();
    void versEntier16();
    void format00_data();
    void format00();
};

void TestSecondes::depuisDouble_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<qint64>("dixMilliemes");

    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("negative zero") << -0.0 << qint64(0);
    QTest::newRow("whole") << 45.0 << qint64(450000);
    QTest::newRow("four decimals") << 67.353 << qint64(673530);
    // x.xxxx5 exactly representable in binary: true ties, broken to the even neighbour.
    QTest::newRow("tie 0.03125 down to even") << 0.03125 << qint64(312);
    QTest::newRow("tie 0.09375 up to even") << 0.09375 << qint64(938);
    QTest::newRow("tie 0.15625 down to even") << 0.15625 << qint64(1562);
    QTest::newRow("tie 0.21875 up to even") << 0.21875 << qint64(2188);
    // The tie survives a large whole part: 12340312.5 goes down to 12340312.
    QTest::newRow("tie 1234.03125") << 1234.03125 << qint64(12340312);
    QTest::newRow("negative tie") << -0.09375 << qint64(-938);
    // Near-ties: the double lies just off the tie; multiplying by 10000 first rounds
    // the product onto the tie and then the wrong way.
    QTest::newRow("near tie 0.00025 above") << 0.00025 << qint64(3);
    // 0.00035 lies slightly below 3.5, so it gives 3 rather than 4.
    QTest::newRow("near tie 0.00035 below") << 0.00035 << qint64(3);
    QTest::newRow("near tie 0.00095 below") << 0.00095 << qint64(9);
    QTest::newRow("near tie 1.00005 above") << 1.00005 << qint64(10001);
    QTest::newRow("near tie 60.00005 above") << 60.00005 << qint64(600001);
    // 166666.66 ten-thousandths rounds to 166667.
    QTest::newRow("passing time 16.666666") << 16.666666 << qint64(166667);
    QTest::newRow("passing time 24.999999") << 24.999999 << qint64(250000);
}

void TestSecondes::depuisDouble()
{
    QFETCH(double, valeur);
    QFETCH(qint64, dixMilliemes);
    QCOMPARE(SecondesFixes::depuisDouble(valeur).dixMilliemes(), dixMilliemes);
}

void TestSecondes::depuisDoubleHorsLimites_data()
{
    QTest::addColumn<double>("valeur");
    QTest::newRow("huge") << 1e300;
    // 1e15 s would be 1e19 ten-thousandths, past the qint64 maximum of about 9.22e18.
    QTest::newRow("beyond the 64-bit range") << 1e15;
    // Infinity and NaN raise the same overflow error number.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TestSecondes::depuisDoubleHorsLimites()
{
    QFETCH(double, valeur);
    try {
        SecondesFixes::depuisDouble(valeur);
        QFAIL("no error raised");
    } catch (const ErreurOutil &e) {
        QCOMPARE(e.numero(), erreurs::depassement);
    }
}

void TestSecondes::arithmetiqueExacte()
{
    // 0.1 + 0.2 is not 0.3 in doubles; in ten-thousandths it is.
    const SecondesFixes a = SecondesFixes::depuisDouble(0.1);
    const SecondesFixes b = SecondesFixes::depuisDouble(0.2);
    QCOMPARE((a + b).dixMilliemes(), qint64(3000));
    // 960.01 s times 10 is 9600.1 s, exactly 96001000 ten-thousandths.
    QCOMPARE((SecondesFixes::depuisDouble(960.01) * 10).dixMilliemes(), qint64(96001000));
    QCOMPARE((b - a).dixMilliemes(), qint64(1000));
    // depuisEntier takes whole seconds, so 61 becomes 610000.
    QCOMPARE(SecondesFixes::depuisEntier(61).dixMilliemes(), qint64(610000));
    QCOMPARE(SecondesFixes::depuisDixMilliemes(673530).versDouble(), 67.353);
}

void TestSecondes::depassementArithmetique()
{
    // Each operation that leaves the qint64 range must throw ErreurOutil rather than wrap.
    const SecondesFixes max = SecondesFixes::depuisDixMilliemes(std::numeric_limits<qint64>::max());
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, max + SecondesFixes::depuisDixMilliemes(1));
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, max * 2);
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, SecondesFixes::depuisDixMilliemes(std::numeric_limits<qint64>::min()) - SecondesFixes::depuisDixMilliemes(1));
    // max / 1000 seconds would need about ten times the qint64 maximum in ten-thousandths, so the
    // conversion itself throws.
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, SecondesFixes::depuisEntier(std::numeric_limits<qint64>::max() / 1000));
}

void TestSecondes::lireNombre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");

    // lireNombre skips leading blanks, reads the longest leading number and ignores the rest.
    // "12.5 m" gives 12.5, "3e" gives 3 and "1,5" stops at the comma. Text with no number gives 0.
    QTest::newRow("half-metre distance") << "12.50" << 12.5;
    QTest::newRow("whole distance") << "1500" << 1500.0;
    QTest::newRow("two digits with leading zero") << "07" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("non-numeric") << "Bassin de 25" << 0.0;
    QTest::newRow("leading blanks") << "  42" << 42.0;
    QTest::newRow("trailing text") << "12.5 m" << 12.5;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+8" << 8.0;
    QTest::newRow("exponent") << "1e2" << 100.0;
    QTest::newRow("no leading digit") << ".5" << 0.5;
    QTest::newRow("comma is not a decimal point") << "1,5" << 1.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("dangling exponent") << "3e" << 3.0;
}

void TestSecondes::lireNombre()
{
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(::lireNombre(texte), valeur);
}

void TestSecondes::arrondiPair_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<double>("arrondi");

    // Halves go to the even integer, which is why 12.5, 37.5, 62.5 and 87.5 become 12, 38, 62 and
    // 88.
    QTest::newRow("12.5 to 12") << 12.5 << 12.0;
    QTest::newRow("37.5 to 38") << 37.5 << 38.0;
    QTest::newRow("62.5 to 62") << 62.5 << 62.0;
    QTest::newRow("87.5 to 88") << 87.5 << 88.0;
    QTest::newRow("0.5 to 0") << 0.5 << 0.0;
    QTest::newRow("1.5 to 2") << 1.5 << 2.0;
    QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
    // Values off the half round to the nearest integer as usual.
    QTest::newRow("just below a half") << 2.4999999 << 2.0;
    QTest::newRow("just above a half") << 2.5000001 << 3.0;
}

void TestSecondes::arrondiPair()
{
    QFETCH(double, valeur);
    QFETCH(double, arrondi);
    QCOMPARE(::arrondiPair(valeur), arrondi);
}

void TestSecondes::versEntier16_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<bool>("tient");
    QTest::addColumn<int>("resultat");

    // 32767.5 rounds to the even 32768, one past the 16-bit maximum, so it must throw. −32768.5
    // rounds to the even −32768 and fits.
    QTest::newRow("largest") << 32767.4 << true << 32767;
    QTest::newRow("rounds past the largest") << 32767.5 << false << 0;
    QTest::newRow("smallest by even rounding") << -32768.5 << true << -32768;
    QTest::newRow("below the smallest") << -32769.0 << false << 0;
    QTest::newRow("distance 87.50") << 87.5 << true << 88;
}

void TestSecondes::versEntier16()
{
    QFETCH(double, valeur);
    QFETCH(bool, tient);
    QFETCH(int, resultat);
    if (tient) {
        QCOMPARE(int(::versEntier16(valeur)), resultat);
    } else {
        try {
            ::versEntier16(valeur);
            QFAIL("a value outside 16 bits must not wrap");
        } catch (const ErreurOutil &e) {
            QCOMPARE(e.numero(), erreurs::depassement);
        }
    }
}

void TestSecondes::format00_data()
{
    QTest::addColumn<qint64>("valeur");
    QTest::addColumn<QString>("texte");
    // format00 pads to two digits with zeros, leaves longer numbers unchanged and puts the minus
    // sign before the padding, as in "-05".
    QTest::newRow("zero") << qint64(0) << "00";
    QTest::newRow("one digit") << qint64(5) << "05";
    QTest::newRow("two digits") << qint64(59) << "59";
    QTest::newRow("three digits") << qint64(123) << "123";
    QTest::newRow("negative") << qint64(-5) << "-05";
}

void TestSecondes::format00()
{
    QFETCH(qint64, valeur);
    QFETCH(QString, texte);
    QCOMPARE(::format00(valeur), texte);
}

QTEST_GUILESS_MAIN(TestSecondes)
#include "tst_secondes.moc"

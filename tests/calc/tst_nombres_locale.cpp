/*
 * Checks the number helpers that read and write in a locale's format: texteSixDecimales,
 * arrondiSixDecimales, formatGroupe, lireFixe and texteCourt. Each six-decimal value is checked in
 * the C, French and German locales in two ways: through arrondiSixDecimales, and by reading
 * texteSixDecimales back with lireFixe. Both ways must give the same ten-thousandths. lireFixe
 * rounds to four decimals with ties to even, and it rejects text that is not wholly a number with
 * erreurs::typeIncompatible.
 */
#include "erreur.h"
#include "nombres.h"

#include <QTest>

// The six-decimal rounding writes in the user's number format and reads the text back:
// the value must not depend on which format that is.
class TestNombresLocale : public QObject
{
    Q_OBJECT

private slots:
    void sixDecimales_data();
    void sixDecimales();
    void texteGroupe_data();
    void texteGroupe();
    void lireFixe_data();
    void lireFixe();
    void lireFixeRefuse_data();
    void lireFixeRefuse();
    void texteCourt_data();
    void texteCourt();
};

namespace {

QList<QLocale> locales()
{
    return {QLocale::c(), QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)};
}

} // namespace

void TestNombresLocale::sixDecimales_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<qint64>("dixMilliemes");

    // 100 / 12 writes as 8.333333, which rounds to 8.3333, that is 83333 ten-thousandths.
    QTest::newRow("interval 100/12") << 100.0 / 12.0 << qint64(83333);
    QTest::newRow("two decimals exact") << 61.23 << qint64(612300);
    // The fourth decimal rounds up here: 24.9999|99 becomes 25.0000.
    QTest::newRow("sixth decimal carries into the fourth") << 24.999999 << qint64(250000);
    // The text 0.000050 is an exact tie at the fifth place and goes to the even 0.0000.
    QTest::newRow("decimal tie at the fifth place, even below") << 0.00005 << qint64(0);
    // 0.00015 as a double is just below the tie, but its six-decimal text is 0.000150,
    // an exact tie that rounds to the even 0.0002.
    QTest::newRow("decimal tie at the fifth place, even above") << 0.00015 << qint64(2);
    // Whichever way the seventh-place tie goes, the text starts 0.00781 and rounds to 0.0078.
    QTest::newRow("seventh-place binary tie 0.0078125") << 0.0078125 << qint64(78);
    // The text carries group separators, which lireFixe must accept in each locale.
    QTest::newRow("grouped thousands") << 1234567.125 << qint64(12345671250);
    QTest::newRow("negative") << -8.3333333 << qint64(-83333);
}

void TestNombresLocale::sixDecimales()
{
    QFETCH(double, valeur);
    QFETCH(qint64, dixMilliemes);
    for (const QLocale &locale : locales()) {
        const QString texte = texteSixDecimales(valeur, locale);
        QCOMPARE(arrondiSixDecimales(valeur, locale).dixMilliemes(), dixMilliemes);
        QCOMPARE(::lireFixe(texte, locale).dixMilliemes(), dixMilliemes);
    }
}

void TestNombresLocale::texteGroupe_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("texte");

    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("C six decimals") << QLocale::c() << 1234567.125 << 6 << "1,234,567.125000";
    // The French group separator is taken from the locale rather than written out.
    QTest::newRow("fr six decimals") << fr << 1234567.125 << 6
                                     << QStringLiteral("1") + fr.groupSeparator() + QStringLiteral("234") + fr.groupSeparator()
                                            + QStringLiteral("567,125000");
    QTest::newRow("de six decimals") << de << 1234567.125 << 6 << "1.234.567,125000";
    QTest::newRow("C two decimals") << QLocale::c() << 0.5 << 2 << "0.50";
    QTest::newRow("fr two decimals") << fr << 1.75 << 2 << "1,75";
    QTest::newRow("no group under a thousand") << de << 999.0 << 2 << "999,00";
    QTest::newRow("negative zero shows no sign") << QLocale::c() << -0.0000001 << 6 << "0.000000";
}

void TestNombresLocale::texteGroupe()
{
    QFETCH(QLocale, locale);
    QFETCH(double, valeur);
    QFETCH(int, decimales);
    QFETCH(QString, texte);
    QCOMPARE(formatGroupe(valeur, decimales, locale), texte);
}

void TestNombresLocale::lireFixe_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<qint64>("dixMilliemes");

    QTest::newRow("plain") << "8.333333" << qint64(83333);
    // Ties are judged on the text's fifth and sixth decimals. 0.000250 is 2.5 ten-thousandths and
    // goes down to 2, and 0.000350 goes up to 4. 0.000251 is past the tie and goes up to 3.
    QTest::newRow("tie down to even") << "0.000250" << qint64(2);
    QTest::newRow("tie up to even") << "0.000350" << qint64(4);
    QTest::newRow("just above a tie") << "0.000251" << qint64(3);
    // 9.999950 is 99999.5 ten-thousandths, a tie whose even neighbour 100000 carries through every
    // nine.
    QTest::newRow("carry through nines") << "9.999950" << qint64(100000);
    // Ties are symmetric for negatives: −1.5 ten-thousandths goes to −2.
    QTest::newRow("negative tie") << "-0.000150" << qint64(-2);
    QTest::newRow("fewer decimals") << "12.5" << qint64(125000);
    QTest::newRow("grouped") << "1,234.5" << qint64(12345000);
}

void TestNombresLocale::lireFixe()
{
    QFETCH(QString, texte);
    QFETCH(qint64, dixMilliemes);
    QCOMPARE(::lireFixe(texte, QLocale::c()).dixMilliemes(), dixMilliemes);
}

void TestNombresLocale::lireFixeRefuse_data()
{
    QTest::addColumn<QString>("texte");
    // lireNombre keeps a leading number or gives 0, but lireFixe refuses each of these texts,
    // empty included.
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("trailing text") << "12.5 s";
}

void TestNombresLocale::lireFixeRefuse()
{
    QFETCH(QString, texte);
    try {
        ::lireFixe(texte, QLocale::c());
        QFAIL("accepted a text that is not a number");
    } catch (const ErreurOutil &e) {
        QCOMPARE(e.numero(), erreurs::typeIncompatible);
    }
}

void TestNombresLocale::texteCourt_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");

    const QLocale fr(QLocale::French, QLocale::France);
    // texteCourt drops trailing zeros and does not group, so 1500 stays "1500" in French.
    QTest::newRow("C half metre") << QLocale::c() << 12.5 << "12.5";
    QTest::newRow("fr half metre") << fr << 12.5 << "12,5";
    QTest::newRow("fr whole, no grouping") << fr << 1500.0 << "1500";
    QTest::newRow("C whole") << QLocale::c() << 25.0 << "25";
}

void TestNombresLocale::texteCourt()
{
    QFETCH(QLocale, locale);
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    QCOMPARE(::texteCourt(valeur, locale), texte);
}

QTEST_GUILESS_MAIN(TestNombresLocale)
#include "tst_nombres_locale.moc"

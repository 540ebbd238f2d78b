/*
 * Checks libelleLongueurs, which turns a distance text and a pool index into a caption counting
 * lengths: index 0 means a 25 m pool and index 1 a 50 m pool. Every list distance is checked in
 * both pools and in three locales. Any other pool index gives no caption. A count outside the
 * signed 64-bit range must raise ErreurOutil with erreurs::depassement.
 */
#include "erreur.h"
#include "longueurs.h"
#include "nombres.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLongueurs : public QObject
{
    Q_OBJECT

private slots:
    void libelles_data();
    void libelles();
    void sansBassin();
    void horsLimites_data();
    void horsLimites();
};

void TestLongueurs::libelles_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("bassin");
    QTest::addColumn<QString>("libelle");

    const QList<std::pair<QString, QString>> fractions25 = {
        {u"12.50"_s, u"1/2 Longueur(s)"_s}, {u"37.50"_s, u"1 Longueur(s) 1/2"_s}, {u"62.50"_s, u"2 Longueur(s) 1/2"_s}, {u"87.50"_s, u"3 Longueur(s) 1/2"_s}};
    const QList<std::pair<QString, QString>> fractions50 = {{u"12.50"_s, u"1/4 de Longueur(s)"_s}, {u"25"_s, u"1/2 Longueur(s)"_s},
                                                            {u"37.50"_s, u"3/4 de Longueur(s)"_s}, {u"62.50"_s, u"1 Longueur(s) 1/4"_s},
                                                            {u"75"_s, u"1 Longueur(s) 1/2"_s},    {u"87.50"_s, u"1 Longueur(s) 3/4"_s}};
    // The eight short distances, then 150 to 1500 m in 50 m steps, 36 items in all.
    QStringList items = {u"12.50"_s, u"25"_s, u"37.50"_s, u"50"_s, u"62.50"_s, u"75"_s, u"87.50"_s, u"100"_s};
    for (int d = 150; d <= 1500; d += 50)
        items << QString::number(d);

    // Every item of the list in both pools: the fractions above, whole lengths elsewhere.
    for (int bassin = 0; bassin <= 1; ++bassin) {
        const int longueur = bassin == 0 ? 25 : 50;
        const auto &fractions = bassin == 0 ? fractions25 : fractions50;
        for (const QString &item : items) {
            // Outside the fractions the caption is the whole count by integer division; 150 m in a
            // 50 m pool gives "3 Longueur(s)". A matching fraction entry replaces it.
            QString attendu = QStringLiteral("%1 Longueur(s)").arg(int(lireNombre(item)) / longueur);
            for (const auto &[d, libelle] : fractions) {
                if (d == item)
                    attendu = libelle;
            }
            QTest::addRow("%s m pool %d", qPrintable(item), longueur) << item << bassin << attendu;
        }
    }
}

void TestLongueurs::libelles()
{
    QFETCH(QString, distance);
    QFETCH(int, bassin);
    QFETCH(QString, libelle);
    // The caption compares formatted texts: it must come out the same in a comma locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)})
        QCOMPARE(libelleLongueurs(distance, bassin, locale), std::optional<QString>(libelle));
}

void TestLongueurs::sansBassin()
{
    // Pool indices other than 0 and 1 yield nullopt instead of a caption.
    QCOMPARE(libelleLongueurs(u"100", -1, QLocale::c()), std::nullopt);
    QCOMPARE(libelleLongueurs(u"100", 2, QLocale::c()), std::nullopt);
}

void TestLongueurs::horsLimites_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("bassin");
    QTest::addColumn<QString>("libelle");   // empty: the overflow error

    // No list item comes near, but any text may be given. 2^63 lengths of 25 m is
    // 230584300921369395200 m: the last count that fits is just under it.
    QTest::newRow("1e308") << "1e308" << 0 << QString();
    QTest::newRow("-1e308") << "-1e308" << 1 << QString();
    QTest::newRow("3e20") << "3e20" << 0 << QString();
    // 230584300921369395200 / 25 is exactly 2^63, one past the largest 64-bit count, so the call
    // overflows.
    QTest::newRow("2^63 lengths exactly") << "230584300921369395200" << 0 << QString();
    QTest::newRow("beyond a double") << "1e400" << 0 << QString();
    // The expected count 9223372036854774784 is 2^63 − 1024, the largest double below 2^63, not
    // the exact quotient 9223372036854774400, so the count follows double precision.
    QTest::newRow("largest count below 2^63") << "230584300921369360000" << 0 << "9223372036854774784 Longueur(s)";
    // −2^63 itself is accepted, since the negative side of the range holds one more value.
    QTest::newRow("-2^63 lengths in a 50 m pool, the lowest count") << "-461168601842738790400" << 1 << "-9223372036854775808 Longueur(s)";
    QTest::newRow("1e20 in a 25 m pool") << "1e20" << 0 << "4000000000000000000 Longueur(s)";
}

void TestLongueurs::horsLimites()
{
    QFETCH(QString, distance);
    QFETCH(int, bassin);
    QFETCH(QString, libelle);
    // An empty expected caption marks a row where the call must throw; any return, even nullopt,
    // fails the row.
    if (libelle.isEmpty()) {
        try {
            const auto resultat = libelleLongueurs(distance, bassin, QLocale::c());
            QFAIL(qPrintable(QStringLiteral("no error, caption: ") + resultat.value_or(QStringLiteral("none"))));
        } catch (const ErreurOutil &erreur) {
            QCOMPARE(erreur.numero(), erreurs::depassement);
        }
    } else {
        QCOMPARE(libelleLongueurs(distance, bassin, QLocale::c()), std::optional<QString>(libelle));
    }
}

QTEST_GUILESS_MAIN(TestLongueurs)
#include "tst_longueurs.moc"

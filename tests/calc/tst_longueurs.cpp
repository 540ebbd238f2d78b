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
    QStringList items = {u"12.50"_s, u"25"_s, u"37.50"_s, u"50"_s, u"62.50"_s, u"75"_s, u"87.50"_s, u"100"_s};
    for (int d = 150; d <= 1500; d += 50)
        items << QString::number(d);

    // Every item of the list in both pools: the fractions above, whole lengths elsewhere.
    for (int bassin = 0; bassin <= 1; ++bassin) {
        const int longueur = bassin == 0 ? 25 : 50;
        const auto &fractions = bassin == 0 ? fractions25 : fractions50;
        for (const QString &item : items) {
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
    QCOMPARE(libelleLongueurs(u"100", -1, QLocale::c()), std::nullopt);
    QCOMPARE(libelleLongueurs(u"100", 2, QLocale::c()), std::nullopt);
}

QTEST_GUILESS_MAIN(TestLongueurs)
#include "tst_longueurs.moc"

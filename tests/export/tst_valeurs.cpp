#include "valeurs_course.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The values a command line or a squad file may give: exactly what the lists offer.
class TestValeurs : public QObject
{
    Q_OBJECT

private slots:
    void acceptees_data();
    void acceptees();
    void refusees_data();
    void refusees();
};

namespace {

using Lecteur = std::optional<QString> (*)(ListesCourse &, const QString &);

// The fields of a race as one text, to compare whole races.
QString champs(const ListesCourse &l)
{
    return QStringList{l.distance, QString::number(l.bassin), l.heures, l.minutes, l.secondes, l.centiemes, l.pourcentage}
        .join(u'|');
}

} // namespace

void TestValeurs::acceptees_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("course");   // distance|pool|h|m|s|cc|percentage

    QTest::newRow("distance 12.50 as listed") << u"distance"_s << u"12.50"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 12.5 names 12.50") << u"distance"_s << u"12.5"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 87.5") << u"distance"_s << u"87.5"_s << u"87.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 400") << u"distance"_s << u"400"_s << u"400|25|00|00|00|00|0"_s;
    QTest::newRow("distance 1500") << u"distance"_s << u"1500"_s << u"1500|25|00|00|00|00|0"_s;
    QTest::newRow("pool 50") << u"bassin"_s << u"50"_s << u"12.50|50|00|00|00|00|0"_s;
    QTest::newRow("time m:ss.cc") << u"temps"_s << u"4:30.00"_s << u"12.50|25|00|04|30|00|0"_s;
    QTest::newRow("one decimal is tenths") << u"temps"_s << u"4:30.5"_s << u"12.50|25|00|04|30|50|0"_s;
    QTest::newRow("two decimals") << u"temps"_s << u"4:30.05"_s << u"12.50|25|00|04|30|05|0"_s;
    QTest::newRow("seconds alone") << u"temps"_s << u"59"_s << u"12.50|25|00|00|59|00|0"_s;
    QTest::newRow("hundredths of a second") << u"temps"_s << u"0.45"_s << u"12.50|25|00|00|00|45|0"_s;
    QTest::newRow("hours, minutes, seconds") << u"temps"_s << u"1:59:59.99"_s << u"12.50|25|01|59|59|99|0"_s;
    QTest::newRow("leading zeros") << u"temps"_s << u"01:02:03"_s << u"12.50|25|01|02|03|00|0"_s;
    QTest::newRow("percentage 0") << u"pourcentage"_s << u"0"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("percentage 99") << u"pourcentage"_s << u"99"_s << u"12.50|25|00|00|00|00|99"_s;
    QTest::newRow("percentage 101") << u"pourcentage"_s << u"101"_s << u"12.50|25|00|00|00|00|101"_s;
    QTest::newRow("percentage 200") << u"pourcentage"_s << u"200"_s << u"12.50|25|00|00|00|00|200"_s;
}

void TestValeurs::acceptees()
{
    QFETCH(QString, option);
    QFETCH(QString, texte);
    QFETCH(QString, course);
    const QHash<QString, Lecteur> lecteurs{
        {u"distance"_s, &lireDistance}, {u"bassin"_s, &lireBassin}, {u"temps"_s, &lireTemps}, {u"pourcentage"_s, &lirePourcentage}};
    ListesCourse l;
    const std::optional<QString> refus = lecteurs.value(option)(l, texte);
    QVERIFY2(!refus, qPrintable(refus.value_or(QString())));
    QCOMPARE(champs(l), course);
}

void TestValeurs::refusees_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");

    const QString distances = u"distance « %1 » refusée : une distance de la liste, 12.50, 25, 37.50, 50, 62.50, 75, "
                              u"87.50, 100, puis de 150 à 1500 de 50 en 50 (12.5 pour 12.50)"_s;
    const QString temps = u"temps « %1 » refusé : [[h:]m:]s[.cc], les heures à 0 ou 1, les minutes et les secondes de 0 "
                          u"à 59, les centièmes en deux chiffres au plus (4:30.00)"_s;
    const QString pourcentages = u"pourcentage « %1 » refusé : un nombre entier de 0 à 200, sauf 100"_s;
    const QString bassins = u"bassin « %1 » refusé : 25 ou 50"_s;

    for (const QString &d : {u"13"_s, u"125"_s, u"15"_s, u"12,5"_s, u"12.500"_s, u"25.0"_s, u"1550"_s, u"0"_s, u""_s, u" 400"_s})
        QTest::addRow("distance '%s'", qPrintable(d)) << u"distance"_s << d << distances.arg(d);
    for (const QString &b : {u"33"_s, u"25m"_s, u"Bassin de 25"_s})
        QTest::addRow("pool '%s'", qPrintable(b)) << u"bassin"_s << b << bassins.arg(b);
    for (const QString &t : {u"2:00:00"_s, u"4:60"_s, u"60"_s, u"4:30.123"_s, u"4:30,00"_s, u"-1"_s, u"1:2:3:4"_s, u""_s,
                             u"4 :30"_s, u"123"_s})
        QTest::addRow("time '%s'", qPrintable(t)) << u"temps"_s << t << temps.arg(t);
    for (const QString &p : {u"100"_s, u"201"_s, u"-1"_s, u"90.5"_s, u"090"_s, u"abc"_s})
        QTest::addRow("percentage '%s'", qPrintable(p)) << u"pourcentage"_s << p << pourcentages.arg(p);
}

void TestValeurs::refusees()
{
    QFETCH(QString, option);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    const QHash<QString, Lecteur> lecteurs{
        {u"distance"_s, &lireDistance}, {u"bassin"_s, &lireBassin}, {u"temps"_s, &lireTemps}, {u"pourcentage"_s, &lirePourcentage}};
    ListesCourse l;
    const QString avant = champs(l);
    QCOMPARE(lecteurs.value(option)(l, texte), std::optional<QString>(message));
    QCOMPARE(champs(l), avant);
}

QTEST_GUILESS_MAIN(TestValeurs)
#include "tst_valeurs.moc"

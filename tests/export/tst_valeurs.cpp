/*
 * Checks the four value readers, lireDistance, lireBassin, lireTemps and lirePourcentage, which it
 * reaches through a table keyed by an option name, by handing each one a text and a fresh
 * ListesCourse. The acceptees rows require the read to succeed and give the whole race as one
 * pipe-joined string, so a reader that also touched another field would fail the row. The refusees
 * rows require the exact failure Issue, message text included, and an unchanged race afterwards.
 * Every expected string follows the field order fixed by champs.
 */
#include "valeurs_course.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The values a command line or a squad file may give: exactly what the lists offer, written
// also as a French spreadsheet writes them (decimal comma, durations "h:mm:ss,cc",
// percentage cells "90 %", blanks around); minutes and seconds a spreadsheet took for hours
// and minutes refused with what to write instead, a percentage with a fraction refused as
// not whole, an empty value named.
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

using Lecteur = Issue (*)(ListesCourse &, const QString &);

// The fields of a race as one text, to compare whole races.
QString champs(const ListesCourse &l)
{
    // The distance, the numbers and the percentage hold no '|', so the joined string splits back
    // into exactly seven fields. The pool is an int and prints without zero padding, as "25" or
    // "50".
    return QStringList{l.distance, QString::number(l.bassin), l.heures, l.minutes, l.secondes, l.centiemes, l.pourcentage}
        .join(u'|');
}

} // namespace

// Each row fills one field and leaves the rest as an untouched ListesCourse has them; the rows
// expect those to read 12.50|25|00|00|00|00|0.
void TestValeurs::acceptees_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("course");   // distance|pool|h|m|s|cc|percentage

    QTest::newRow("distance 12.50 as listed") << u"distance"_s << u"12.50"_s << u"12.50|25|00|00|00|00|0"_s;
    // The distance is stored in the list's own spelling: "12.5" and "12,5" both become "12.50",
    // while "400" keeps no decimals.
    QTest::newRow("distance 12.5 names 12.50") << u"distance"_s << u"12.5"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 87.5") << u"distance"_s << u"87.5"_s << u"87.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 400") << u"distance"_s << u"400"_s << u"400|25|00|00|00|00|0"_s;
    QTest::newRow("distance 1500") << u"distance"_s << u"1500"_s << u"1500|25|00|00|00|00|0"_s;
    QTest::newRow("pool 50") << u"bassin"_s << u"50"_s << u"12.50|50|00|00|00|00|0"_s;
    QTest::newRow("time m:ss.cc") << u"temps"_s << u"4:30.00"_s << u"12.50|25|00|04|30|00|0"_s;
    // A single decimal is read as tenths and stored as two digits: ".5" gives cc "50", while ".05"
    // gives "05".
    QTest::newRow("one decimal is tenths") << u"temps"_s << u"4:30.5"_s << u"12.50|25|00|04|30|50|0"_s;
    QTest::newRow("two decimals") << u"temps"_s << u"4:30.05"_s << u"12.50|25|00|04|30|05|0"_s;
    // With no colon the number is seconds, and a bare decimal such as "0.45" fills only the
    // hundredths.
    QTest::newRow("seconds alone") << u"temps"_s << u"59"_s << u"12.50|25|00|00|59|00|0"_s;
    QTest::newRow("hundredths of a second") << u"temps"_s << u"0.45"_s << u"12.50|25|00|00|00|45|0"_s;
    // The largest time accepted; "2:00:00" and "100:00:00" are refused in refusees_data.
    QTest::newRow("hours, minutes, seconds") << u"temps"_s << u"1:59:59.99"_s << u"12.50|25|01|59|59|99|0"_s;
    QTest::newRow("leading zeros") << u"temps"_s << u"01:02:03"_s << u"12.50|25|01|02|03|00|0"_s;
    QTest::newRow("percentage 0") << u"pourcentage"_s << u"0"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("percentage 99") << u"pourcentage"_s << u"99"_s << u"12.50|25|00|00|00|00|99"_s;
    // 101 is accepted while 100 is refused, so the range 0 to 200 leaves out just the one value.
    QTest::newRow("percentage 101") << u"pourcentage"_s << u"101"_s << u"12.50|25|00|00|00|00|101"_s;
    QTest::newRow("percentage 200") << u"pourcentage"_s << u"200"_s << u"12.50|25|00|00|00|00|200"_s;

    // As a French spreadsheet or a coach writes them.
    QTest::newRow("distance 12,5 names 12.50") << u"distance"_s << u"12,5"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 12,50") << u"distance"_s << u"12,50"_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance 87,5") << u"distance"_s << u"87,5"_s << u"87.50|25|00|00|00|00|0"_s;
    QTest::newRow("distance with blanks around") << u"distance"_s << u" 400 "_s << u"400|25|00|00|00|00|0"_s;
    // Tabs and U+00A0 count as blanks to strip, as spaces do.
    QTest::newRow("distance after a tab, before a no-break space") << u"distance"_s << u"\t12,5\u00A0"_s
                                                                   << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("pool with blanks around") << u"bassin"_s << u" 50 "_s << u"12.50|50|00|00|00|00|0"_s;
    QTest::newRow("percentage with blanks around") << u"pourcentage"_s << u" 90\t"_s << u"12.50|25|00|00|00|00|90"_s;
    QTest::newRow("time m:ss,cc") << u"temps"_s << u"4:30,50"_s << u"12.50|25|00|04|30|50|0"_s;
    QTest::newRow("time m:ss,c is tenths") << u"temps"_s << u"4:30,5"_s << u"12.50|25|00|04|30|50|0"_s;
    // With two colon fields and a comma, the first field is minutes: "01:05,20" gives 00 h 01 min
    // 05 s 20.
    QTest::newRow("time mm:ss,cc as a duration cell MM:SS,00") << u"temps"_s << u"01:05,20"_s << u"12.50|25|00|01|05|20|0"_s;
    QTest::newRow("time 17:45,30") << u"temps"_s << u"17:45,30"_s << u"12.50|25|00|17|45|30|0"_s;
    // A lone decimal with a comma is seconds and tenths: "29,5" gives 29 s and cc "50".
    QTest::newRow("time seconds,c as a number cell") << u"temps"_s << u"29,5"_s << u"12.50|25|00|00|29|50|0"_s;
    QTest::newRow("time hh:mm:ss,cc as a duration cell") << u"temps"_s << u"00:01:05,20"_s << u"12.50|25|00|01|05|20|0"_s;
    QTest::newRow("time hh:mm:ss.cc") << u"temps"_s << u"00:17:45.30"_s << u"12.50|25|00|17|45|30|0"_s;
    QTest::newRow("time h:mm:ss,cc, one hour") << u"temps"_s << u"1:02:03,04"_s << u"12.50|25|01|02|03|04|0"_s;
    QTest::newRow("time 0:02:31, the form a refusal advises") << u"temps"_s << u"0:02:31"_s << u"12.50|25|00|02|31|00|0"_s;
    // An hour meant is written with its hundredths, and the seconds and hundredths that a
    // spreadsheet's "m:ss" cannot give are no spreadsheet's minutes either.
    QTest::newRow("time 1:05:00,00, one hour five meant") << u"temps"_s << u"1:05:00,00"_s << u"12.50|25|01|05|00|00|0"_s;
    QTest::newRow("time 01:05:00.0, one hour five meant") << u"temps"_s << u"01:05:00.0"_s << u"12.50|25|01|05|00|00|0"_s;
    QTest::newRow("time 1:00:00,00, one hour meant") << u"temps"_s << u"1:00:00,00"_s << u"12.50|25|01|00|00|00|0"_s;
    QTest::newRow("time 1:05:01, seconds given") << u"temps"_s << u"1:05:01"_s << u"12.50|25|01|05|01|00|0"_s;
    QTest::newRow("time 1:05:00,20, hundredths given") << u"temps"_s << u"1:05:00,20"_s << u"12.50|25|01|05|00|20|0"_s;
    QTest::newRow("time 0:05:00, no hours") << u"temps"_s << u"0:05:00"_s << u"12.50|25|00|05|00|00|0"_s;

    // A spreadsheet's percentage cell: its sign after the number, straight or after a blank
    // (a no-break space, or the narrow one of French typography), zero decimals as its
    // format shows them.
    QTest::newRow("percentage 90 %") << u"pourcentage"_s << u"90 %"_s << u"12.50|25|00|00|00|00|90"_s;
    QTest::newRow("percentage 90%") << u"pourcentage"_s << u"90%"_s << u"12.50|25|00|00|00|00|90"_s;
    QTest::newRow("percentage 90, no-break space, %") << u"pourcentage"_s << u"90\u00A0%"_s << u"12.50|25|00|00|00|00|90"_s;
    QTest::newRow("percentage 90, narrow no-break space, %") << u"pourcentage"_s << u"90\u202F%"_s
                                                             << u"12.50|25|00|00|00|00|90"_s;
    // Decimals are accepted only when they are all zeros: "90,00" is 90, but "90,5" is refused as
    // not whole.
    QTest::newRow("percentage 90,00 %") << u"pourcentage"_s << u"90,00 %"_s << u"12.50|25|00|00|00|00|90"_s;
    QTest::newRow("percentage 95,00, no-break space, %") << u"pourcentage"_s << u"95,00\u00A0%"_s << u"12.50|25|00|00|00|00|95"_s;
    QTest::newRow("percentage 90,00") << u"pourcentage"_s << u"90,00"_s << u"12.50|25|00|00|00|00|90"_s;
    QTest::newRow("percentage 110.0") << u"pourcentage"_s << u"110.0"_s << u"12.50|25|00|00|00|00|110"_s;
    QTest::newRow("percentage 0 % with blanks around") << u"pourcentage"_s << u" 0 % "_s << u"12.50|25|00|00|00|00|0"_s;
    QTest::newRow("percentage 200 %") << u"pourcentage"_s << u"200 %"_s << u"12.50|25|00|00|00|00|200"_s;
    QTest::newRow("time with blanks around") << u"temps"_s << u"  4:30,5 "_s << u"12.50|25|00|04|30|50|0"_s;
    QTest::newRow("time after a tab, before a carriage return") << u"temps"_s << u"\t1:05,20\r"_s << u"12.50|25|00|01|05|20|0"_s;
}

// Every row names one of the four keys in lecteurs, so the function pointer that value() returns
// always points to a reader.
void TestValeurs::acceptees()
{
    QFETCH(QString, option);
    QFETCH(QString, texte);
    QFETCH(QString, course);
    const QHash<QString, Lecteur> lecteurs{
        {u"distance"_s, &lireDistance}, {u"bassin"_s, &lireBassin}, {u"temps"_s, &lireTemps}, {u"pourcentage"_s, &lirePourcentage}};
    ListesCourse l;
    const Issue lu = lecteurs.value(option)(l, texte);
    // When the read fails, the Issue's reason becomes the failure text, which shows why a row that
    // should pass was refused.
    QVERIFY2(lu.ok(), qPrintable(lu.raison()));
    QCOMPARE(champs(l), course);
}

// Each message template takes the text as it was given in %1, blanks included, so a refused value
// is quoted back unchanged.
void TestValeurs::refusees_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");

    const QString distances = u"distance « %1 » refusée : une distance de la liste, 12.50, 25, 37.50, 50, 62.50, 75, "
                              u"87.50, 100, puis de 150 à 1500 de 50 en 50 (12,5 ou 12.5 pour 12.50)"_s;
    const QString temps = u"temps « %1 » refusé : [[h:]m:]s[,cc], les heures à 0 ou 1, les minutes et les secondes de 0 "
                          u"à 59, les centièmes en deux chiffres au plus après une virgule ou un point (4:30,50 ou 4:30.50)"_s;
    const QString pourcentages = u"pourcentage « %1 » refusé : un nombre entier de 0 à 200, sauf 100"_s;
    const QString pasEntier = u"pourcentage « %1 » refusé : les pourcentages sont des nombres entiers, comme dans la liste "
                              u"de la fenêtre, de 0 à 200, sauf 100"_s;
    const QString bassins = u"bassin « %1 » refusé : 25 ou 50"_s;

    // Distances outside the list are refused, and so are listed ones in forms the reader does not
    // know: three decimals, "25.0", an inner space, a doubled comma.
    for (const QString &d : {u"13"_s, u"125"_s, u"15"_s, u"12.500"_s, u"12,500"_s, u"25.0"_s, u"25,0"_s, u"1550"_s,
                             u"1 500"_s, u"12 ,5"_s, u"12,,5"_s, u"0"_s})
        QTest::addRow("distance '%s'", qPrintable(d)) << u"distance"_s << d << distances.arg(d);
    for (const QString &b : {u"33"_s, u"25m"_s, u"Bassin de 25"_s, u"2 5"_s})
        QTest::addRow("pool '%s'", qPrintable(b)) << u"bassin"_s << b << bassins.arg(b);
    // Times with a field at 60, three decimals, an empty or dangling fraction, a sign, four fields
    // or blanks beside a separator all get the general time message.
    for (const QString &t : {u"4:60"_s, u"60"_s, u"4:30.123"_s, u"4:30,123"_s, u"4:30,"_s, u"4:30."_s, u",5"_s,
                             u"4:30,5.5"_s, u"-1"_s, u"1:2:3:4"_s, u"1:60:00"_s, u"2:60:00"_s, u"1:05:60,00"_s,
                             u"4 :30"_s, u"4: 30"_s, u"4:30 ,5"_s, u"4:30, 5"_s, u"1:05:00 ,00"_s, u"123"_s, u"100:00:00"_s})
        QTest::addRow("time '%s'", qPrintable(t)) << u"temps"_s << t << temps.arg(t);
    // A leading zero ("090"), a doubled or leading '%', and another unit sign are refused like any
    // value out of range.
    for (const QString &p : {u"100"_s, u"201"_s, u"-1"_s, u"090"_s, u"abc"_s, u"9 0"_s, u"100 %"_s, u"100,00 %"_s,
                             u"201 %"_s, u"%"_s, u"90 %%"_s, u"% 90"_s, u"90,"_s, u"90,5,0"_s, u",5"_s, u"90 €"_s})
        QTest::addRow("percentage '%s'", qPrintable(p)) << u"pourcentage"_s << p << pourcentages.arg(p);
    // Not whole: the list's percentages are.
    for (const QString &p : {u"90.5"_s, u"90,5"_s, u"92,5"_s, u"92,5 %"_s, u"92,50\u00A0%"_s, u"0,9"_s, u"99,99 %"_s})
        QTest::addRow("percentage '%s', not whole", qPrintable(p)) << u"pourcentage"_s << p << pasEntier.arg(p);

    // An empty cell or option says which value it is, in words.
    QTest::newRow("distance empty") << u"distance"_s << QString() << u"distance vide"_s;
    QTest::newRow("distance blank") << u"distance"_s << u"  "_s << u"distance vide"_s;
    QTest::newRow("pool empty") << u"bassin"_s << QString() << u"bassin vide"_s;
    QTest::newRow("time empty") << u"temps"_s << QString() << u"temps vide"_s;
    QTest::newRow("time blank") << u"temps"_s << u" "_s << u"temps vide"_s;
    QTest::newRow("percentage empty") << u"pourcentage"_s << QString() << u"pourcentage vide"_s;
    // A lone no-break space counts as empty, not as a malformed percentage.
    QTest::newRow("percentage a no-break space") << u"pourcentage"_s << u"\u00A0"_s << u"pourcentage vide"_s;

    // Minutes and seconds a spreadsheet took for hours and minutes (what it writes for "m:ss"
    // typed in a cell), within the list's hours or past them: one refusal, with the minutes
    // and seconds most likely meant, and how an hour is written on purpose.
    const QString tableur = u"temps « %1 » refusé : un tableur écrit ainsi « %2:%3 » tapé dans une cellule, qu'il prend "
                            u"pour %2 h %3 min : pour %2 min %3 s, écrivez %2:%3,00 ou 0:%4:%3 ; une durée d'une heure "
                            u"ou plus s'écrit avec ses centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    // Each case gives the text and the minutes and seconds the message must name. The minutes come
    // without a leading zero, so "01:05:00" gives "1".
    const struct
    {
        const char *ligne;
        QString texte;
        QString minutes;
        QString secondes;
    } tableurs[] = {
        {"2:31 typed in a spreadsheet cell", u"02:31:00"_s, u"2"_s, u"31"_s},
        {"1:05 typed in a spreadsheet cell", u"01:05:00"_s, u"1"_s, u"05"_s},
        {"1:05 typed, hours in one digit", u"1:05:00"_s, u"1"_s, u"05"_s},
        {"1:00 typed", u"1:00:00"_s, u"1"_s, u"00"_s},
        {"1:59 typed", u"1:59:00"_s, u"1"_s, u"59"_s},
        {"2:31 shown HH:MM:SS,00, past the list's hours", u"2:31:00,00"_s, u"2"_s, u"31"_s},
        {"2:00 typed, with blanks around", u" 2:00:00 "_s, u"2"_s, u"00"_s},
        {"1:05 typed, with blanks around", u" 01:05:00 "_s, u"1"_s, u"05"_s},
        {"59:05 typed, the most a minute count can be", u"59:05:00"_s, u"59"_s, u"05"_s},
    };
    for (const auto &t : tableurs) {
        // The four-argument QString::arg fills %1 to %4 in one pass, so a '%' inside the text is
        // never substituted again.
        QTest::addRow("hours: %s", t.ligne)
            << u"temps"_s << t.texte << tableur.arg(t.texte, t.minutes, t.secondes, t.minutes.rightJustified(2, u'0'));
    }
    // A control character in the text is echoed back escaped: the tab appears in the message as
    // the four characters "\x09".
    QTest::newRow("hours: a tab before, quoted as an escape")
        << u"temps"_s << u"\t02:31:00"_s << tableur.arg(u"\\x0902:31:00"_s, u"2"_s, u"31"_s, u"02"_s);
    // Once the text cannot be a typed "m:ss" read as hours, the message spells out the reading
    // instead. That happens when the seconds are not zero, the hundredths are not zero, or the
    // first field is 60 or more.
    QTest::newRow("hours: with seconds, truly over the hours offered")
        << u"temps"_s << u"2:31:15"_s
        << u"temps « 2:31:15 » refusé : il se lit 2 h 31 min 15 s, et les heures vont de 0 à 1 : 1:59:59,99 au plus"_s;
    QTest::newRow("hours: with hundredths")
        << u"temps"_s << u"02:00:00,5"_s
        << u"temps « 02:00:00,5 » refusé : il se lit 2 h 00 min 00 s 50, et les heures vont de 0 à 1 : 1:59:59,99 au plus"_s;
    QTest::newRow("hours: more than a minute count")
        << u"temps"_s << u"60:00:00"_s
        << u"temps « 60:00:00 » refusé : il se lit 60 h 00 min 00 s, et les heures vont de 0 à 1 : 1:59:59,99 au plus"_s;
}

void TestValeurs::refusees()
{
    QFETCH(QString, option);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    const QHash<QString, Lecteur> lecteurs{
        {u"distance"_s, &lireDistance}, {u"bassin"_s, &lireBassin}, {u"temps"_s, &lireTemps}, {u"pourcentage"_s, &lirePourcentage}};
    ListesCourse l;
    // The fields are snapshotted before the read so that the last check can show that a refused
    // value leaves no partial change.
    const QString avant = champs(l);
    // Comparing whole Issue values checks both the failure and its exact message.
    QCOMPARE(lecteurs.value(option)(l, texte), Issue::echec(message));
    QCOMPARE(champs(l), avant);
}

// The readers need no GUI, so the test runs under a core application.
QTEST_GUILESS_MAIN(TestValeurs)
#include "tst_valeurs.moc"

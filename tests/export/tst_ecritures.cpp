/*
 * Tests the three writers that turn a computed race sheet into bytes: texteAligne gives aligned
 * text, csv gives spreadsheet rows and json gives an object. Each test builds a sheet through
 * calculee, which uses feuilleAcceptee, or directly through feuilleCourse. It passes the sheet to
 * one writer and reads the bytes back. It then compares them with the sheet's own heads and rows
 * or with fixed strings. The CSV tests also pin which separator and decimal mark notationCsv picks
 * for a text language and a user locale. The JSON tests pin that the bytes do not depend on the
 * locale.
 */
#include "course_test.h"
#include "ecritures.h"
#include "temps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering these types lets Langue and NotationCsv serve as data-table columns and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Langue)
Q_DECLARE_METATYPE(NotationCsv)

// The writers: the aligned text, the CSV for the desktop's spreadsheet and the JSON object,
// from a computed sheet. The CSV as LibreOffice reads it is tst_tableur's; the PDF is read back
// in tst_calcul_en_ligne.
class TestEcritures : public QObject
{
    Q_OBJECT

private slots:
    void texteAligne();
    void notationCsv_data();
    void notationCsv();
    void csvPourTableur_data();
    void csvPourTableur();
    void csvGuillemets_data();
    void csvGuillemets();
    void jsonCles();
    void jsonMemesOctets();
    void jsonEchappe();
};

namespace {

// The pool and hours come from a default ListesCourse, so every sheet built here is in that
// default pool with zero hours. The locale only changes how the lists are read and shown.
FeuilleCourse calculee(const QString &distance, const QString &minutes, const QString &secondes, const QString &centiemes,
                       const QString &pourcentage, const QLocale &locale = QLocale::c())
{
    const ListesCourse depart;
    return feuilleAcceptee(listesCourse(distance, depart.bassin, depart.heures, minutes, secondes, centiemes, pourcentage), locale);
}

// QString::split always yields at least one piece, so constLast is defined. A final newline leaves
// an empty last piece, which is dropped so the count matches the written lines; text without a
// final newline keeps all its pieces.
QStringList lignes(const QByteArray &octets)
{
    QStringList l = QString::fromUtf8(octets).split(u'\n');
    if (l.constLast().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

void TestEcritures::texteAligne()
{
    // The expected lines follow from these numbers. 100 m in a 25 m pool is 4 lengths, cut into 8
    // rows of 12.5 m. The 90 % line expects 61.23 × 1.10 = 67.353 s, shown as 01:07.35. That gives
    // 4 title lines, one line of heads and 8 rows.
    const FeuilleCourse f = calculee(u"100"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s);
    const QStringList l = lignes(::texteAligne(f));
    QCOMPARE(l.size(), 4 + 1 + 8);
    QCOMPARE(l.at(0), u"100 m - Bassin de 25 m - 4 Longueur(s)"_s);
    QCOMPARE(l.at(1), u"Temps:  00 : 01 ' : 01 '' : 23"_s);
    QCOMPARE(l.at(2), u"Nager à 90 % :  00 : 01 ' : 07 '' : 35"_s);
    QCOMPARE(l.at(3), QString());

    // Each column starts where its head starts, on every row; nothing trails a line.
    const QString tetes = l.at(4);
    // Each head is searched for only after the end of the previous one, so a head whose text
    // appears inside an earlier head cannot match too early. The check also fails when indexOf
    // returns -1.
    std::array<qsizetype, colonnesGrille> debuts{};
    qsizetype depuis = 0;
    for (std::size_t c = 0; c < debuts.size(); ++c) {
        debuts[c] = tetes.indexOf(f.entetes[c], depuis);
        QVERIFY(debuts[c] >= depuis);
        depuis = debuts[c] + f.entetes[c].size();
    }
    for (qsizetype r = 0; r < f.lignes.size(); ++r) {
        const QString &ligne = l.at(5 + r);
        QVERIFY2(!ligne.endsWith(u' '), qPrintable(ligne));
        for (std::size_t c = 0; c < debuts.size(); ++c)
            QCOMPARE(ligne.mid(debuts[c], f.lignes.at(r)[c].size()), f.lignes.at(r)[c]);
    }
}

void TestEcritures::notationCsv_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QChar>("virgule");

    // French texts always get ';' with a decimal comma. English texts get ',' with a decimal
    // point, unless the locale writes a decimal comma, as the German row does. In that case the
    // French pair is used so the spreadsheet can read the numbers.
    const QChar pointVirgule(u';'), virgule(u','), point(u'.');
    QTest::newRow("French texts, French desktop") << Langue::Francais << QLocale(QLocale::French, QLocale::France) << pointVirgule << virgule;
    QTest::newRow("French texts, C locale") << Langue::Francais << QLocale::c() << pointVirgule << virgule;
    QTest::newRow("French texts, American formats") << Langue::Francais << QLocale(QLocale::English, QLocale::UnitedStates)
                                                    << pointVirgule << virgule;
    QTest::newRow("English texts, American desktop") << Langue::Anglais << QLocale(QLocale::English, QLocale::UnitedStates)
                                                     << virgule << point;
    QTest::newRow("English texts, British desktop") << Langue::Anglais << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                    << virgule << point;
    QTest::newRow("English texts, C locale") << Langue::Anglais << QLocale::c() << virgule << point;
    // A German desktop gets the English texts; its spreadsheet writes a decimal comma.
    QTest::newRow("English texts, German desktop") << Langue::Anglais << QLocale(QLocale::German, QLocale::Germany)
                                                   << pointVirgule << virgule;
    QTest::newRow("English texts, Swiss German desktop, a decimal point")
        << Langue::Anglais << QLocale(QLocale::German, QLocale::Switzerland) << virgule << point;
}

void TestEcritures::notationCsv()
{
    QFETCH(Langue, langue);
    QFETCH(QLocale, locale);
    QFETCH(QChar, separateur);
    QFETCH(QChar, virgule);
    const NotationCsv notation = ::notationCsv(langue, locale);
    QCOMPARE(notation.separateur, separateur);
    QCOMPARE(notation.virgule, virgule);
}

void TestEcritures::csvPourTableur_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<NotationCsv>("notation");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("derniere");

    // 87.50 m at 143 % from 61.23 s gives 7 rows. Each split is 61.23 / 7 = 8.747, written 8.74
    // because it is cut. The target is 61.23 × 0.57 = 34.90, and its split is 34.90 / 7 = 4.985,
    // written 4.98. Cumulative times are written as whole seconds, so 01:01.23 becomes 61.23.
    const QString francaisPremiere = u"12,5;8,74;8,74;4,98;4,98"_s;
    const QString francaisDerniere = u"87,5;8,74;61,23;4,98;34,90"_s;
    QTest::newRow("French, user in C") << QLocale::c() << notationFrancaise << francaisPremiere << francaisDerniere;
    QTest::newRow("French, user in French") << QLocale(QLocale::French, QLocale::France) << notationFrancaise
                                            << francaisPremiere << francaisDerniere;
    QTest::newRow("French, user in German") << QLocale(QLocale::German, QLocale::Germany) << notationFrancaise
                                            << francaisPremiere << francaisDerniere;
    const QString anglaisPremiere = u"12.5,8.74,8.74,4.98,4.98"_s;
    const QString anglaisDerniere = u"87.5,8.74,61.23,4.98,34.90"_s;
    QTest::newRow("English, user in C") << QLocale::c() << notationAnglaise << anglaisPremiere << anglaisDerniere;
    QTest::newRow("English, user in French") << QLocale(QLocale::French, QLocale::France) << notationAnglaise
                                             << anglaisPremiere << anglaisDerniere;
}

void TestEcritures::csvPourTableur()
{
    QFETCH(QLocale, locale);
    QFETCH(NotationCsv, notation);
    QFETCH(QString, premiere);
    QFETCH(QString, derniere);
    const FeuilleCourse f = calculee(u"87.50"_s, u"01"_s, u"01"_s, u"23"_s, u"143"_s, locale);
    const QByteArray octets = csv(f, notation);
    // The three bytes are the UTF-8 byte order mark, which mid(3) skips below. Every line ends in
    // CRLF.
    QVERIFY(octets.startsWith("\xEF\xBB\xBF"));
    QVERIFY(octets.endsWith("\r\n"));
    const QStringList l = QString::fromUtf8(octets.mid(3)).split(u"\r\n"_s);
    // One line of heads, 7 rows, and an empty piece after the last CRLF.
    QCOMPARE(l.size(), 1 + 7 + 1);
    QCOMPARE(l.at(0), QStringList(f.entetes.cbegin(), f.entetes.cend()).join(notation.separateur));
    // The distance in the notation's decimals whatever the user's locale wrote in the grid;
    // each time its seconds with the two decimals the grid shows (cut, not rounded).
    QCOMPARE(l.at(1), premiere);
    QCOMPARE(l.at(7), derniere);
    for (qsizetype r = 0; r < f.lignes.size(); ++r) {
        const QStringList champs = l.at(r + 1).split(notation.separateur);
        QCOMPARE(champs.size(), colonnesGrille);
        for (int c = 1; c < colonnesGrille; ++c) {
            // centiemesAffiches reads the grid text back as hundredths, so 6123 must be written as
            // 61, the decimal mark and 23. The remainder is padded to two digits, so 805 gives 8
            // and 05.
            const std::int64_t centiemes = centiemesAffiches(f.lignes.at(r)[std::size_t(c)]).value();
            QCOMPARE(champs.at(c), u"%1%2%3"_s.arg(centiemes / 100).arg(notation.virgule).arg(centiemes % 100, 2, 10, QLatin1Char('0')));
        }
    }
    QCOMPARE(l.constLast(), QString());
}

void TestEcritures::csvGuillemets_data()
{
    QTest::addColumn<NotationCsv>("notation");
    QTest::addColumn<QString>("tete");
    // Only a head that holds the notation's own separator or a quote is wrapped in quotes, and
    // inner quotes are doubled. "C,D" stays bare under ';', while "A;B" stays bare under ','.
    QTest::newRow("French") << notationFrancaise
                            << u"METRES\\TEMPS;\"A;B\";\"dit \"\"x\"\"\";C,D;Tps de pass. théor. à 90%"_s;
    QTest::newRow("English") << notationAnglaise
                             << u"METRES\\TEMPS,A;B,\"dit \"\"x\"\"\",\"C,D\",Tps de pass. théor. à 90%"_s;
}

void TestEcritures::csvGuillemets()
{
    // Heads come from the grid; one that held the separator or a quote would still be one field.
    QFETCH(NotationCsv, notation);
    QFETCH(QString, tete);
    FeuilleCourse f = calculee(u"12.50"_s, u"00"_s, u"10"_s, u"00"_s, u"90"_s);
    f.entetes[1] = u"A;B"_s;
    f.entetes[2] = u"dit \"x\""_s;
    f.entetes[3] = u"C,D"_s;
    QCOMPARE(QString::fromUtf8(csv(f, notation).mid(3)).section(u"\r\n"_s, 0, 0), tete);
}

void TestEcritures::jsonCles()
{
    ListesCourse l;
    l.distance = u"12.50"_s;
    l.bassin = 50;
    l.secondes = u"25"_s;
    l.pourcentage = u"111"_s;
    const FeuilleCourse f = feuilleCourse(l, [](const Controle &) { return Reponse::Ok; }, QLocale(QLocale::French));

    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(json(f), &erreur);
    QCOMPARE(erreur.error, QJsonParseError::NoError);
    const QJsonObject o = document.object();
    // QJsonObject returns its keys in sorted order, so this checks the set of keys, not the order
    // in which json wrote them.
    QCOMPARE(o.keys(), (QStringList{u"bassin"_s, u"controles"_s, u"distance"_s, u"entetes"_s, u"lignes"_s, u"longueurs"_s,
                                    u"pourcentage"_s, u"temps_cible"_s, u"temps_reference"_s}));
    QCOMPARE(o.value(u"distance"_s), QJsonValue(u"12.50"_s));
    QCOMPARE(o.value(u"bassin"_s), QJsonValue(u"Bassin de 50"_s));
    QCOMPARE(o.value(u"longueurs"_s), QJsonValue(u"1/4 de Longueur(s)"_s));
    // The percentage is a JSON number, not the list's text.
    QVERIFY(o.value(u"pourcentage"_s).isDouble());
    QCOMPARE(o.value(u"pourcentage"_s).toInt(), 111);
    QCOMPARE(o.value(u"temps_cible"_s), QJsonValue(u"00 : 00 ' : 22 '' : 25"_s));
    // The reference time as the time frame's lists show it, in the results' notation.
    QCOMPARE(o.value(u"temps_reference"_s), QJsonValue(u"00 : 00 ' : 25 '' : 00"_s));
    QCOMPARE(o.value(u"controles"_s).toArray(), (QJsonArray{3, 5}));
    QCOMPARE(o.value(u"entetes"_s).toArray(),
             (QJsonArray{u"METRES\\TEMPS"_s, u"Ecart théorique à 100%"_s, u"Tps de pass. théor. à 100%"_s,
                         u"Ecart théorique à 111%"_s, u"Tps de pass. théor. à 111%"_s}));
    // The sheet was computed with a French locale, where column 0 reads "12,5" (see tst_feuille),
    // yet the JSON row holds "12.5". The target 22.25 is 25 × 0.89.
    QCOMPARE(o.value(u"lignes"_s).toArray(),
             (QJsonArray{QJsonArray{u"12.5"_s, u"00 : 00 ' : 25 '' : 00"_s, u"00 : 00 ' : 25 '' : 00"_s,
                                    u"00 : 00 ' : 22 '' : 25"_s, u"00 : 00 ' : 22 '' : 25"_s}}));
}

void TestEcritures::jsonMemesOctets()
{
    // A machine's format: the sheet the window shows under any regional formats gives the same
    // bytes, its distances with a decimal point.
    const QByteArray c = json(calculee(u"1500"_s, u"16"_s, u"00"_s, u"01"_s, u"90"_s, QLocale::c()));
    // These are the first row and the next-to-last of the 120 rows, both written with a decimal
    // point.
    QVERIFY(c.contains("\"12.5\""));
    QVERIFY(c.contains("\"1487.5\""));
    for (const QLocale &locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const FeuilleCourse f = calculee(u"1500"_s, u"16"_s, u"00"_s, u"01"_s, u"90"_s, locale);
        QCOMPARE(json(f), c);
    }
}

void TestEcritures::jsonEchappe()
{
    FeuilleCourse f = calculee(u"25"_s, u"00"_s, u"20"_s, u"00"_s, u"90"_s);
    const QString piege = u"a\"b\\c\nd\re\tf\u0001g é"_s;
    // The text holds a quote, a backslash, CR, LF, tab, a control character and a non-ASCII
    // letter. Reading it back unchanged shows that json escapes each one.
    f.longueurs = piege;
    f.lignes.append({piege, piege, piege, piege, piege});
    QJsonParseError erreur;
    const QJsonObject o = QJsonDocument::fromJson(json(f), &erreur).object();
    QCOMPARE(erreur.error, QJsonParseError::NoError);
    QCOMPARE(o.value(u"longueurs"_s).toString(), piege);
    QCOMPARE(o.value(u"lignes"_s).toArray().last().toArray().last().toString(), piege);
    // 25 m in a 25 m pool gives 2 rows, plus the one appended above.
    QCOMPARE(o.value(u"lignes"_s).toArray().size(), 3);
}

QTEST_GUILESS_MAIN(TestEcritures)
#include "tst_ecritures.moc"

/*
 * Tests lireLot, which turns a squad file's raw bytes into a Lot. The Lot holds a refusal for the
 * whole file, the encoding it detected, and numbered lines that each hold either five fields or
 * their own refusal. It also tests nomDeFichier, which turns a swimmer's name into a name that can
 * be used for a file. Each row hands bytes straight to lireLot, with no file on disk. resume
 * flattens the lines to one string each, so a single QCOMPARE checks fields, numbers and refusals.
 * The expected refusals are French, as lireLot gives them.
 */
#include "lot.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The squad file as spreadsheets write it (UTF-8, a French Excel's Windows-1252, Excel's
// UTF-16 "Texte Unicode"), and the names that become file names.
class TestLot : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data();
    void lecture();
    void encodages_data();
    void encodages();
    void fichierRefuse_data();
    void fichierRefuse();
    void nomsDeFichiers_data();
    void nomsDeFichiers();
};

namespace {

// `texte` as UTF-16 with its byte-order mark, little- or big-endian.
QByteArray utf16(QStringView texte, bool petitBoutiste)
{
    // Starts with the byte-order mark in the chosen byte order.
    QByteArray octets = petitBoutiste ? "\xFF\xFE"_ba : "\xFE\xFF"_ba;
    // Each QChar is one UTF-16 code unit, so a character outside the Basic Multilingual Plane,
    // such as the emoji in encodages_data, goes out as its two surrogate units, in order.
    for (const QChar c : texte) {
        const char fort = char(c.unicode() >> 8);
        const char faible = char(c.unicode() & 0xFF);
        // Little-endian writes the low byte first, big-endian the high byte first.
        octets.append(petitBoutiste ? faible : fort).append(petitBoutiste ? fort : faible);
    }
    return octets;
}

// A line as "numero:field|field|..." or "numero!reason".
QStringList resume(const Lot &lot)
{
    QStringList r;
    // A non-empty refus marks a refused line. Its reason takes the place of the fields after '!'.
    for (const LigneLot &l : lot.lignes)
        r << (l.refus.isEmpty() ? QString::number(l.numero) + u':' + l.champs.join(u'|') : QString::number(l.numero) + u'!' + l.refus);
    return r;
}

} // namespace

// Every row here is UTF-8 or plain ASCII, since lecture expects Encodage::Utf8 and no file-level
// refusal.
void TestLot::lecture_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("semicolons") << "nom;distance;bassin;temps;pourcentage\nPaul;400;25;4:30;90\n"_ba
                                << QStringList{u"2:Paul|400|25|4:30|90"_s};
    // The UTF-8 byte-order mark is not taken as part of the first heading. Heads match whatever
    // their case, and CRLF endings leave no '\r' in the last field.
    QTest::newRow("commas, CRLF, byte order mark, capital heads")
        << "\xEF\xBB\xBFNom,Distance,Bassin,Temps,Pourcentage\r\nZoé,12.5,50,0:10.5,95\r\n"_ba
        << QStringList{u"2:Zoé|12.5|50|0:10.5|95"_s};
    // A quoted field keeps its ';', a doubled quote inside quotes becomes one quote, and blanks
    // around unquoted fields are trimmed: "200 " gives 200 and " 50" gives 50.
    QTest::newRow("quoted fields, doubled quotes, blanks trimmed")
        << "nom;distance;bassin;temps;pourcentage\n\"Dupont; Jean\";200 ; 50;\"2:10\";90\n\"dit \"\"Jo\"\"\";50;25;30;90\n"_ba
        << QStringList{u"2:Dupont; Jean|200|50|2:10|90"_s, u"3:dit \"Jo\"|50|25|30|90"_s};
    QTest::newRow("blank lines skipped, numbers kept")
        << "nom;distance;bassin;temps;pourcentage\n\nA;50;25;30;90\n   \nB;50;25;30;90\n"_ba
        << QStringList{u"3:A|50|25|30|90"_s, u"5:B|50|25|30|90"_s};
    QTest::newRow("a line short of a field, one with too many, an open quote")
        << "nom;distance;bassin;temps;pourcentage\nA;50;25;30\nB;50;25;30;90;x\n\"C;50;25;30;90\nD;50;25;30;90\n"_ba
        << QStringList{u"2!4 champs au lieu de 5 (nom;distance;bassin;temps;pourcentage)"_s,
                       u"3!6 champs au lieu de 5 (nom;distance;bassin;temps;pourcentage)"_s, u"4!guillemet non refermé"_s,
                       u"5:D|50|25|30|90"_s};
    // A file with only its heading gives no line and no refusal.
    QTest::newRow("only the head") << "nom;distance;bassin;temps;pourcentage\n"_ba << QStringList{};
    QTest::newRow("English head") << "name;distance;pool;time;percentage\nPaul;400;25;4:30;90\n"_ba
                                  << QStringList{u"2:Paul|400|25|4:30|90"_s};
    QTest::newRow("English head: commas, CRLF, byte order mark, capitals, decimal points")
        << "\xEF\xBB\xBFName,Distance,POOL,Time,Percentage\r\nAmy,87.5,25,\"1:05.20\",90\r\n"_ba
        << QStringList{u"2:Amy|87.5|25|1:05.20|90"_s};
    // The refusal quotes the heading in the file's own language and separator.
    QTest::newRow("English head: a line short of a field names the file's own head")
        << "name,distance,pool,time,percentage\nA,50,25,30\n"_ba
        << QStringList{u"2!4 champs au lieu de 5 (name,distance,pool,time,percentage)"_s};
}

void TestLot::lecture()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QStringList, lignes);
    const Lot lot = lireLot(fichier);
    QVERIFY2(lot.refus.isEmpty(), qPrintable(lot.refus));
    QCOMPARE(lot.encodage, Encodage::Utf8);
    QCOMPARE(resume(lot), lignes);
}

// Each row gives its bytes, the encoding lireLot must report and the decoded lines.
void TestLot::encodages_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<Encodage>("encodage");
    QTest::addColumn<QStringList>("lignes");

    // A French Excel's "CSV (séparateur : point-virgule)": Windows-1252, CRLF, its
    // percentage cells as they show.
    QTest::newRow("Windows-1252 as a French Excel saves it")
        << "nom;distance;bassin;temps;pourcentage\r\nIn\xE8s Roy;100;25;1:05,20;90%\r\n"
           "Zo\xEB N\x92" "Diaye;50;25;0:30;95\xA0%\r\n\x8C" "dipe \x80;50;25;0:30;90\r\n"_ba
        << Encodage::Windows1252
        << QStringList{u"2:Inès Roy|100|25|1:05,20|90%"_s, u"3:Zoë N\u2019Diaye|50|25|0:30|95\u00A0%"_s,
                       u"4:Œdipe €|50|25|0:30|90"_s};
    // A Latin-1 file is reported as Windows-1252.
    QTest::newRow("Latin-1 reads as Windows-1252")
        << "nom;distance;bassin;temps;pourcentage\nZo\xE9;50;25;30;90\n"_ba << Encodage::Windows1252
        << QStringList{u"2:Zoé|50|25|30|90"_s};
    // Bytes that Windows-1252 leaves undefined are not refused. Each one becomes the C1 control of
    // the same number.
    QTest::newRow("Windows-1252: the five undefined bytes as C1 controls")
        << "nom;distance;bassin;temps;pourcentage\nA\x81\x8D\x8F\x90\x9D;50;25;30;90\n"_ba << Encodage::Windows1252
        << QStringList{u"2:A\u0081\u008D\u008F\u0090\u009D|50|25|30|90"_s};
    // Excel's "Texte Unicode": UTF-16 with its mark, tabs between fields.
    const QString unicode = u"nom\tdistance\tbassin\ttemps\tpourcentage\r\nInès Roy\t100\t25\t1:05,20\t90 %\r\n"
                            u"Zoé 🐬\t50\t25\t0:30\t95\r\n"_s;
    const QStringList lignesUnicode{u"2:Inès Roy|100|25|1:05,20|90 %"_s, u"3:Zoé 🐬|50|25|0:30|95"_s};
    QTest::newRow("UTF-16 little-endian, tabs") << utf16(unicode, true) << Encodage::Utf16 << lignesUnicode;
    QTest::newRow("UTF-16 big-endian, tabs") << utf16(unicode, false) << Encodage::Utf16 << lignesUnicode;
    // These bytes form valid UTF-8 sequences, though each byte would also read as a Windows-1252
    // character. The file is reported as UTF-8.
    QTest::newRow("UTF-8 that would read otherwise as Windows-1252")
        << "nom;distance;bassin;temps;pourcentage\nL\xC3\xA9" "a\xE2\x80\xAFRoy;50;25;30;90\xC2\xA0%\n"_ba << Encodage::Utf8
        << QStringList{u"2:Léa\u202FRoy|50|25|30|90\u00A0%"_s};
}

void TestLot::encodages()
{
    QFETCH(QByteArray, fichier);
    QFETCH(Encodage, encodage);
    QFETCH(QStringList, lignes);
    const Lot lot = lireLot(fichier);
    QVERIFY2(lot.refus.isEmpty(), qPrintable(lot.refus));
    QCOMPARE(lot.encodage, encodage);
    QCOMPARE(resume(lot), lignes);
}

// Each row holds bytes that lireLot must refuse as a whole, with the reason in French.
void TestLot::fichierRefuse_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("refus");

    const QString entete = u"ligne 1 : l'en-tête attendu est « nom;distance;bassin;temps;pourcentage » (ou séparé par des "
                           u"virgules ou des tabulations)"_s;
    const QString enUtf8 = u"enregistrez-le en CSV UTF-8 depuis le tableur"_s;
    // An empty file gets the same heading refusal as a file with a wrong heading.
    QTest::newRow("empty") << QByteArray() << entete;
    QTest::newRow("no head") << "Paul;400;25;4:30;90\n"_ba << entete;
    QTest::newRow("heads in another order") << "nom;bassin;distance;temps;pourcentage\n"_ba << entete;
    QTest::newRow("English heads in another order") << "name;pool;distance;time;percentage\n"_ba << entete;
    // A heading must be entirely French or entirely English: mixing the two is refused.
    QTest::newRow("French and English heads mixed") << "name;distance;bassin;time;pourcentage\n"_ba << entete;
    QTest::newRow("Windows-1252, a head in another order") << "nom;bassin;distance;temps;pourcentage\nZo\xE9\n"_ba << entete;
    // After the UTF-16 mark, one extra byte leaves an odd count, so the file cannot be whole
    // UTF-16 units.
    QTest::newRow("a UTF-16 mark, then an odd byte")
        << utf16(u"nom;distance;bassin;temps;pourcentage\n", true) + "A"_ba
        << u"le fichier commence comme un texte UTF-16 mais n'en est pas un : "_s + enUtf8;
    // A high surrogate followed by ';' has no partner, so the text after the mark is not valid
    // UTF-16.
    QTest::newRow("a UTF-16 mark, then half a surrogate pair")
        << utf16(u"nom;distance;bassin;temps;pourcentage\n\xD83D;50;25;30;90\n", false)
        << u"le fichier commence comme un texte UTF-16 mais n'en est pas un : "_s + enUtf8;
    // A UTF-8 mark followed by a byte that is invalid in UTF-8 is refused rather than read as
    // Windows-1252.
    QTest::newRow("a UTF-8 mark, then Windows-1252")
        << "\xEF\xBB\xBFnom;distance;bassin;temps;pourcentage\nZo\xE9;50;25;30;90\n"_ba
        << u"le fichier commence comme un texte UTF-8 mais n'en est pas un : "_s + enUtf8;
    // Without its mark, the UTF-16 of plain ASCII has a zero byte in every unit, so it is refused
    // for null characters rather than detected as UTF-16.
    QTest::newRow("UTF-16 without its mark")
        << utf16(u"nom;distance;bassin;temps;pourcentage\n"_s, true).sliced(2)
        << u"le fichier contient des caractères nuls, ce n'est pas un texte CSV : "_s + enUtf8;
    // The bytes include zeros, so a workbook is refused for null characters.
    QTest::newRow("a workbook") << "PK\x03\x04\x14\x00\x00\x00\x08\x00"_ba
                                << u"le fichier contient des caractères nuls, ce n'est pas un texte CSV : "_s + enUtf8;
}

// A refused file yields no lines at all, not even the ones before the fault.
void TestLot::fichierRefuse()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, refus);
    const Lot lot = lireLot(fichier);
    QCOMPARE(lot.refus, refus);
    QVERIFY(lot.lignes.isEmpty());
}

void TestLot::nomsDeFichiers_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("fichier");

    QTest::newRow("plain") << u"Zoé Dupont"_s << u"Zoé Dupont"_s;
    // Parent-folder components are dropped, so only "x" remains.
    QTest::newRow("parent folder") << u"../x"_s << u"x"_s;
    // Separators become blanks and the leading one is trimmed, so "/etc/x" gives "etc x".
    QTest::newRow("absolute path") << u"/etc/x"_s << u"etc x"_s;
    QTest::newRow("hidden file") << u".cache"_s << u"cache"_s;
    QTest::newRow("Windows path") << u"..\\..\\x"_s << u"x"_s;
    // Control characters are removed outright, not replaced by blanks, so "Pa\tul" becomes "Paul".
    QTest::newRow("control characters") << u"Pa\tul\n\u0001\u007F"_s << u"Paul"_s;
    // The right-to-left override is removed, so the name reads in the same order as its
    // characters.
    QTest::newRow("right-to-left override") << u"abc\u202Efdp.exe"_s << u"abcfdp.exe"_s;
    QTest::newRow("blanks around and inside") << u"  Jean   Paul  "_s << u"Jean Paul"_s;
    QTest::newRow("dots inside stay") << u"J.-P. Martin"_s << u"J.-P. Martin"_s;
    // When nothing is left, the result is empty. In the English command-line test, the ".." line
    // of a squad is refused because its name gives no file name.
    QTest::newRow("nothing left: dots") << u".."_s << QString();
    QTest::newRow("nothing left: separators") << u"/ / \\"_s << QString();
    QTest::newRow("nothing left: empty") << QString() << QString();
}

// Besides the exact result, checks that no output holds a '/' or starts with '.', whatever the
// row.
void TestLot::nomsDeFichiers()
{
    QFETCH(QString, nom);
    QFETCH(QString, fichier);
    const QString propre = nomDeFichier(nom);
    QCOMPARE(propre, fichier);
    QVERIFY(!propre.contains(u'/'));
    QVERIFY(!propre.startsWith(u'.'));
}

QTEST_GUILESS_MAIN(TestLot)
#include "tst_lot.moc"

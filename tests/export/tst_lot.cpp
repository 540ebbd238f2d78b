#include "lot.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The squad file as spreadsheets write it, and the names that become file names.
class TestLot : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data();
    void lecture();
    void fichierRefuse_data();
    void fichierRefuse();
    void nomsDeFichiers_data();
    void nomsDeFichiers();
};

namespace {

// A line as "numero:field|field|..." or "numero!reason".
QStringList resume(const Lot &lot)
{
    QStringList r;
    for (const LigneLot &l : lot.lignes)
        r << (l.refus.isEmpty() ? QString::number(l.numero) + u':' + l.champs.join(u'|') : QString::number(l.numero) + u'!' + l.refus);
    return r;
}

} // namespace

void TestLot::lecture_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("semicolons") << "nom;distance;bassin;temps;pourcentage\nPaul;400;25;4:30;90\n"_ba
                                << QStringList{u"2:Paul|400|25|4:30|90"_s};
    QTest::newRow("commas, CRLF, byte order mark, capital heads")
        << "\xEF\xBB\xBFNom,Distance,Bassin,Temps,Pourcentage\r\nZoé,12.5,50,0:10.5,95\r\n"_ba
        << QStringList{u"2:Zoé|12.5|50|0:10.5|95"_s};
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
    QTest::newRow("only the head") << "nom;distance;bassin;temps;pourcentage\n"_ba << QStringList{};
    QTest::newRow("English head") << "name;distance;pool;time;percentage\nPaul;400;25;4:30;90\n"_ba
                                  << QStringList{u"2:Paul|400|25|4:30|90"_s};
    QTest::newRow("English head: commas, CRLF, byte order mark, capitals, decimal points")
        << "\xEF\xBB\xBFName,Distance,POOL,Time,Percentage\r\nAmy,87.5,25,\"1:05.20\",90\r\n"_ba
        << QStringList{u"2:Amy|87.5|25|1:05.20|90"_s};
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
    QCOMPARE(resume(lot), lignes);
}

void TestLot::fichierRefuse_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("refus");

    const QString entete = u"ligne 1 : l'en-tête attendu est « nom;distance;bassin;temps;pourcentage » (ou séparé par des virgules)"_s;
    QTest::newRow("empty") << QByteArray() << entete;
    QTest::newRow("no head") << "Paul;400;25;4:30;90\n"_ba << entete;
    QTest::newRow("heads in another order") << "nom;bassin;distance;temps;pourcentage\n"_ba << entete;
    QTest::newRow("English heads in another order") << "name;pool;distance;time;percentage\n"_ba << entete;
    QTest::newRow("French and English heads mixed") << "name;distance;bassin;time;pourcentage\n"_ba << entete;
    QTest::newRow("Latin-1, not UTF-8") << "nom;distance;bassin;temps;pourcentage\nZo\xE9;50;25;30;90\n"_ba
                                        << u"le fichier n'est pas écrit en UTF-8"_s;
}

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
    QTest::newRow("parent folder") << u"../x"_s << u"x"_s;
    QTest::newRow("absolute path") << u"/etc/x"_s << u"etc x"_s;
    QTest::newRow("hidden file") << u".cache"_s << u"cache"_s;
    QTest::newRow("Windows path") << u"..\\..\\x"_s << u"x"_s;
    QTest::newRow("control characters") << u"Pa\tul\n\u0001\u007F"_s << u"Paul"_s;
    QTest::newRow("right-to-left override") << u"abc\u202Efdp.exe"_s << u"abcfdp.exe"_s;
    QTest::newRow("blanks around and inside") << u"  Jean   Paul  "_s << u"Jean Paul"_s;
    QTest::newRow("dots inside stay") << u"J.-P. Martin"_s << u"J.-P. Martin"_s;
    QTest::newRow("nothing left: dots") << u".."_s << QString();
    QTest::newRow("nothing left: separators") << u"/ / \\"_s << QString();
    QTest::newRow("nothing left: empty") << QString() << QString();
}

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

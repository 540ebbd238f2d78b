#include "libreoffice_prive.h"
#include "lot.h"
#include "valeurs_course.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// A squad typed in a French LibreOffice Calc (groupe_calc.fods: the cells as Calc keeps what
// a coach types, durations and numbers with their formats) and saved by Calc itself as "CSV
// UTF-8" with ";": the texts Calc writes for each cell, and what the squad reader and the
// value readers make of them, the right race or a refusal that explains.
class TestGroupeTableur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fichier();
    void ligne_data();
    void ligne();

private:
    QTemporaryDir m_dossier;
    Lot m_lot;
};

namespace {

// The fields of a race as one text, to compare whole races.
QString champs(const ListesCourse &l)
{
    return QStringList{l.distance, QString::number(l.bassin), l.heures, l.minutes, l.secondes, l.centiemes, l.pourcentage}
        .join(u'|');
}

} // namespace

void TestGroupeTableur::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    // Calc's "CSV UTF-8" with ";": separator 59, quote 34, UTF-8 (76), French (1036), text
    // cells not all quoted, numbers as numbers, and cells saved as shown, the box that the
    // save dialog comes with ticked. The coach's Calc runs in French.
    const QString sortie = m_dossier.filePath(u"csv"_s);
    QProcessEnvironment francais;
    francais.insert(u"LC_ALL"_s, u"fr_FR.UTF-8"_s);
    francais.insert(u"LANG"_s, u"fr_FR.UTF-8"_s);
    const LancementLibreOffice soffice = lancerLibreOffice(
        m_dossier.path(),
        {u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):59,34,76,1,,1036,false,true,true"_s, u"--outdir"_s, sortie,
         QStringLiteral(LANEPACE_GROUPE_CALC)},
        francais);
    QVERIFY2(soffice.echec.isEmpty(), qPrintable(soffice.echec));
    QFile csv(QDir(sortie).filePath(u"groupe_calc.csv"_s));
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName() + u": "_s + csv.errorString() + u"\n"_s + soffice.messages));
    const QByteArray octets = csv.readAll();
    qInfo().noquote() << u"Calc wrote:\n"_s + QString::fromUtf8(octets);
    m_lot = lireLot(octets);
}

void TestGroupeTableur::fichier()
{
    // The head line is taken, and each swimmer is a line of five fields.
    QCOMPARE(m_lot.refus, QString());
    QCOMPARE(m_lot.lignes.size(), 5);
    for (const LigneLot &l : std::as_const(m_lot.lignes)) {
        QCOMPARE(l.refus, QString());
        QCOMPARE(l.champs.size(), champsLot);
    }
}

void TestGroupeTableur::ligne_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QStringList>("ecrits");   // the fields as Calc wrote them
    QTest::addColumn<QString>("course");       // distance|pool|h|m|s|cc|percentage, when accepted
    QTest::addColumn<QString>("refus");        // the time's refusal otherwise
    QTest::addColumn<QString>("note");         // how the time was read, beside the line's result

    QTest::newRow("duration MM:SS,00 and a distance 87,5")
        << 2 << QStringList{u"Léa Martin"_s, u"87,5"_s, u"25"_s, u"01:05,20"_s, u"90"_s}
        << u"87.50|25|00|01|05|20|90"_s << QString() << QString();
    QTest::newRow("seconds as a number 29,5")
        << 3 << QStringList{u"Hugo Petit"_s, u"50"_s, u"50"_s, u"29,5"_s, u"95"_s}
        << u"50|50|00|00|29|50|95"_s << QString() << QString();
    QTest::newRow("2:31 typed, taken for 2 h 31: refused, saying what to write")
        << 4 << QStringList{u"Chloé Bernard"_s, u"200"_s, u"50"_s, u"02:31:00"_s, u"95"_s} << QString()
        << u"temps « 02:31:00 » refusé : il se lit 2 h 31 min 00 s, et les heures vont de 0 à 1 ; un tableur écrit "
           u"ainsi « 2:31 » tapé dans une cellule, qu'il prend pour 2 h 31 min : pour 2 min 31 s, écrivez 2:31,00 "
           u"ou 0:02:31"_s
        << QString();
    QTest::newRow("1:05 typed, taken for 1 h 05: accepted and said")
        << 5 << QStringList{u"Nathan Roux"_s, u"100"_s, u"25"_s, u"01:05:00"_s, u"90"_s}
        << u"100|25|01|05|00|00|90"_s << QString() << u"lu : 1 h 05 min 00 s"_s;
    QTest::newRow("duration MM:SS,00 over ten minutes")
        << 6 << QStringList{u"Inès Moreau"_s, u"1500"_s, u"50"_s, u"17:45,30"_s, u"85"_s}
        << u"1500|50|00|17|45|30|85"_s << QString() << QString();
}

void TestGroupeTableur::ligne()
{
    QFETCH(int, numero);
    QFETCH(QStringList, ecrits);
    QFETCH(QString, course);
    QFETCH(QString, refus);
    QFETCH(QString, note);

    const auto trouvee = std::find_if(m_lot.lignes.cbegin(), m_lot.lignes.cend(),
                                      [&](const LigneLot &l) { return l.numero == numero; });
    QVERIFY2(trouvee != m_lot.lignes.cend(), qPrintable(u"no line %1"_s.arg(numero)));
    QCOMPARE(trouvee->champs, ecrits);

    ListesCourse l;
    const QString &temps = ecrits.at(3);
    for (const Issue &r : {lireDistance(l, ecrits.at(1)), lireBassin(l, ecrits.at(2)), lirePourcentage(l, ecrits.at(4))})
        QVERIFY2(r.ok(), qPrintable(r.raison()));
    const Issue lu = lireTemps(l, temps);
    if (refus.isEmpty()) {
        QVERIFY2(lu.ok(), qPrintable(lu.raison()));
        QCOMPARE(champs(l), course);
    } else {
        QCOMPARE(lu, Issue::echec(refus));
    }
    QCOMPARE(noteLectureTemps(temps), note);
}

QTEST_GUILESS_MAIN(TestGroupeTableur)
#include "tst_groupe_tableur.moc"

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
// a coach types, durations, numbers and percentages with their formats) and saved by Calc
// itself as CSV with ";", in UTF-8 and in Windows-1252 (the 8-bit set Calc offers a French
// desktop): the texts Calc writes for each cell, and what the squad reader and the value
// readers make of them, the right race or a refusal that explains.
class TestGroupeTableur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fichier();
    void ligne_data();
    void ligne();
    void huitBits();

private:
    // The squad as Calc saves it in the character set numbered `jeu` in its filter options.
    QByteArray enregistrer(const QString &jeu);

    QTemporaryDir m_dossier;
    Lot m_lot;
    QByteArray m_huitBits;
};

namespace {

// The fields of a race as one text, to compare whole races.
QString champs(const ListesCourse &l)
{
    return QStringList{l.distance, QString::number(l.bassin), l.heures, l.minutes, l.secondes, l.centiemes, l.pourcentage}
        .join(u'|');
}

} // namespace

QByteArray TestGroupeTableur::enregistrer(const QString &jeu)
{
    // Calc's CSV with ";": separator 59, quote 34, the character set, French (1036), text
    // cells not all quoted, numbers as numbers, and cells saved as shown, the box that the
    // save dialog comes with ticked. The coach's Calc runs in French.
    const QString sortie = m_dossier.filePath(u"csv-"_s + jeu);
    QProcessEnvironment francais;
    francais.insert(u"LC_ALL"_s, u"fr_FR.UTF-8"_s);
    francais.insert(u"LANG"_s, u"fr_FR.UTF-8"_s);
    const LancementLibreOffice soffice = lancerLibreOffice(
        m_dossier.path(),
        {u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):59,34,%1,1,,1036,false,true,true"_s.arg(jeu), u"--outdir"_s,
         sortie, QStringLiteral(LANEPACE_GROUPE_CALC)},
        francais);
    if (!soffice.echec.isEmpty()) {
        qWarning().noquote() << soffice.echec;
        return {};
    }
    QFile csv(QDir(sortie).filePath(u"groupe_calc.csv"_s));
    if (!csv.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << csv.fileName() + u": "_s + csv.errorString() + u"\n"_s + soffice.messages;
        return {};
    }
    return csv.readAll();
}

void TestGroupeTableur::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    // UTF-8 is 76 in Calc's numbering, Windows-1252 is 1.
    const QByteArray octets = enregistrer(u"76"_s);
    QVERIFY(!octets.isEmpty());
    qInfo().noquote() << u"Calc wrote:\n"_s + QString::fromUtf8(octets);
    m_lot = lireLot(octets);
    m_huitBits = enregistrer(u"1"_s);
    QVERIFY(!m_huitBits.isEmpty());
}

void TestGroupeTableur::fichier()
{
    // The head line is taken, and each swimmer is a line of five fields.
    QCOMPARE(m_lot.refus, QString());
    QCOMPARE(m_lot.encodage, Encodage::Utf8);
    QCOMPARE(m_lot.lignes.size(), 8);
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
    QTest::addColumn<QString>("refus");        // the refusal of the time or the percentage otherwise

    QTest::newRow("duration MM:SS,00 and a distance 87,5")
        << 2 << QStringList{u"Léa Martin"_s, u"87,5"_s, u"25"_s, u"01:05,20"_s, u"90"_s}
        << u"87.50|25|00|01|05|20|90"_s << QString();
    QTest::newRow("seconds as a number 29,5")
        << 3 << QStringList{u"Hugo Petit"_s, u"50"_s, u"50"_s, u"29,5"_s, u"95"_s}
        << u"50|50|00|00|29|50|95"_s << QString();
    QTest::newRow("2:31 typed, taken for 2 h 31: refused, saying what to write")
        << 4 << QStringList{u"Chloé Bernard"_s, u"200"_s, u"50"_s, u"02:31:00"_s, u"95"_s} << QString()
        << u"temps « 02:31:00 » refusé : un tableur écrit ainsi « 2:31 » tapé dans une cellule, qu'il prend pour 2 h "
           u"31 min : pour 2 min 31 s, écrivez 2:31,00 ou 0:02:31 ; une durée d'une heure ou plus s'écrit avec ses "
           u"centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    QTest::newRow("1:05 typed, taken for 1 h 05: refused the same way")
        << 5 << QStringList{u"Nathan Roux"_s, u"100"_s, u"25"_s, u"01:05:00"_s, u"90"_s} << QString()
        << u"temps « 01:05:00 » refusé : un tableur écrit ainsi « 1:05 » tapé dans une cellule, qu'il prend pour 1 h "
           u"05 min : pour 1 min 05 s, écrivez 1:05,00 ou 0:01:05 ; une durée d'une heure ou plus s'écrit avec ses "
           u"centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    QTest::newRow("duration MM:SS,00 over ten minutes")
        << 6 << QStringList{u"Inès Moreau"_s, u"1500"_s, u"50"_s, u"17:45,30"_s, u"85"_s}
        << u"1500|50|00|17|45|30|85"_s << QString();
    // Calc writes the percentage cells as it shows them, their sign after a blank.
    QTest::newRow("a percentage cell 0 %")
        << 7 << QStringList{u"Jade Leroy"_s, u"100"_s, u"25"_s, u"01:10,00"_s, u"90 %"_s}
        << u"100|25|00|01|10|00|90"_s << QString();
    QTest::newRow("a percentage cell 0,00 %")
        << 8 << QStringList{u"Jade Leroy"_s, u"100"_s, u"25"_s, u"01:10,00"_s, u"95,00 %"_s}
        << u"100|25|00|01|10|00|95"_s << QString();
    QTest::newRow("a percentage that is not whole: refused, saying so")
        << 9 << QStringList{u"Tom Girard"_s, u"100"_s, u"25"_s, u"01:12,00"_s, u"92,50 %"_s} << QString()
        << u"pourcentage « 92,50 % » refusé : les pourcentages sont des nombres entiers, comme dans la liste de la "
           u"fenêtre, de 0 à 200, sauf 100"_s;
}

void TestGroupeTableur::ligne()
{
    QFETCH(int, numero);
    QFETCH(QStringList, ecrits);
    QFETCH(QString, course);
    QFETCH(QString, refus);

    const auto trouvee = std::find_if(m_lot.lignes.cbegin(), m_lot.lignes.cend(),
                                      [&](const LigneLot &l) { return l.numero == numero; });
    QVERIFY2(trouvee != m_lot.lignes.cend(), qPrintable(u"no line %1"_s.arg(numero)));
    QCOMPARE(trouvee->champs, ecrits);

    ListesCourse l;
    QStringList refusees;
    for (const Issue &r : {lireDistance(l, ecrits.at(1)), lireBassin(l, ecrits.at(2)), lireTemps(l, ecrits.at(3)),
                           lirePourcentage(l, ecrits.at(4))}) {
        if (!r.ok())
            refusees << r.raison();
    }
    if (refus.isEmpty()) {
        QCOMPARE(refusees, QStringList{});
        QCOMPARE(champs(l), course);
    } else {
        QCOMPARE(refusees, QStringList{refus});
    }
}

// The same squad saved in Calc's 8-bit set: bytes that are not UTF-8, read as Windows-1252
// into the very fields of the UTF-8 file.
void TestGroupeTableur::huitBits()
{
    qInfo().noquote() << u"Calc wrote in Windows-1252:\n"_s + QString::fromLatin1(m_huitBits);
    QVERIFY(m_huitBits.contains("L\xE9" "a Martin"));
    const Lot lot = lireLot(m_huitBits);
    QCOMPARE(lot.refus, QString());
    QCOMPARE(lot.encodage, Encodage::Windows1252);
    QCOMPARE(lot.lignes.size(), m_lot.lignes.size());
    for (qsizetype i = 0; i < lot.lignes.size(); ++i) {
        QCOMPARE(lot.lignes.at(i).numero, m_lot.lignes.at(i).numero);
        QCOMPARE(lot.lignes.at(i).champs, m_lot.lignes.at(i).champs);
    }
}

QTEST_GUILESS_MAIN(TestGroupeTableur)
#include "tst_groupe_tableur.moc"

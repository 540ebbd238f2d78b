#include "course_test.h"
#include "ecritures.h"
#include "lecture_tableur.h"
#include "temps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The CSV as LibreOffice Calc itself reads it, headless, in the language each notation is
// for (French, then English): the heads as text and every distance and time a number equal to
// the table's, with the import's "detect special numbers" off (as the import dialog comes,
// which leaves times such as 00:01:07,35 as text) and on.
class TestTableur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lu_data();
    void lu();

private:
    QTemporaryDir m_dossier;
    QList<FeuilleCourse> m_feuilles;
};

namespace {

FeuilleCourse calculee(const QString &distance, int bassin, const QString &h, const QString &m, const QString &s,
                       const QString &c, const QString &pourcentage)
{
    // The user's locale does not matter to the file: write the grid in German to show it.
    return feuilleAcceptee(listesCourse(distance, bassin, h, m, s, c, pourcentage), QLocale(QLocale::German, QLocale::Germany));
}

} // namespace

namespace {

// A notation and the import settings of a spreadsheet in its language: the field separator's
// code, quote '"', UTF-8 (76), from line 1, the language (French 1036, American English 1033).
struct Import
{
    const char *nom;
    NotationCsv notation;
    const char *filtre;
};
const Import imports[] = {{"French", notationFrancaise, "CSV:59,34,76,1,,1036,false,"},
                          {"English", notationAnglaise, "CSV:44,34,76,1,,1033,false,"}};

QString dossierLu(const QString &langue, const QString &speciaux)
{
    return u"lus-"_s + langue + u'-' + speciaux;
}

} // namespace

void TestTableur::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    m_feuilles = {calculee(u"100"_s, 25, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s),
                  calculee(u"87.50"_s, 50, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"143"_s),
                  calculee(u"1500"_s, 25, u"01"_s, u"59"_s, u"59"_s, u"99"_s, u"0"_s)};
    for (const Import &import : imports) {
        const QString langue = QLatin1String(import.nom);
        QVERIFY(QDir(m_dossier.path()).mkdir(langue));
        QStringList fichiers;
        for (qsizetype i = 0; i < m_feuilles.size(); ++i) {
            QFile f(m_dossier.filePath(langue + u"/course%1.csv"_s.arg(i)));
            const QByteArray octets = csv(m_feuilles.at(i), import.notation);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size());
            fichiers << f.fileName();
        }
        // "Quoted field as text" off, and "detect special numbers" off or on.
        for (const QString &speciaux : {u"false"_s, u"true"_s}) {
            const QString erreur = convertirEnFods(m_dossier.path(), {u"--infilter="_s + QLatin1String(import.filtre) + speciaux},
                                                   fichiers, m_dossier.filePath(dossierLu(langue, speciaux)));
            QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        }
    }
}

void TestTableur::lu_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("speciaux");
    QTest::addColumn<int>("course");
    for (const Import &import : imports) {
        for (const char *speciaux : {"false", "true"}) {
            for (int course = 0; course < 3; ++course)
                QTest::addRow("%s, special numbers %s, race %d", import.nom, speciaux, course)
                    << QString::fromLatin1(import.nom) << QString::fromLatin1(speciaux) << course;
        }
    }
}

void TestTableur::lu()
{
    QFETCH(QString, langue);
    QFETCH(QString, speciaux);
    QFETCH(int, course);
    const FeuilleCourse &f = m_feuilles.at(course);
    const QList<QList<CelluleLue>> lignes =
        lireTableur(QDir(m_dossier.filePath(dossierLu(langue, speciaux))).filePath(u"course%1.fods"_s.arg(course))).lignes;
    QCOMPARE(lignes.size(), 1 + f.lignes.size());

    // The heads, text as the grid shows them (the byte order mark is not part of the first).
    QCOMPARE(lignes.at(0).size(), colonnesGrille);
    for (int c = 0; c < colonnesGrille; ++c) {
        QCOMPARE(lignes.at(0).at(c).type, u"string"_s);
        QCOMPARE(lignes.at(0).at(c).texte, f.entetes[std::size_t(c)]);
    }
    for (qsizetype r = 0; r < f.lignes.size(); ++r) {
        const QList<CelluleLue> &ligne = lignes.at(r + 1);
        QCOMPARE(ligne.size(), colonnesGrille);
        QCOMPARE(ligne.at(0).type, u"float"_s);
        QCOMPARE(ligne.at(0).valeur.toDouble(), double(r + 1) * 12.5);
        for (int c = 1; c < colonnesGrille; ++c) {
            const std::int64_t centiemes = centiemesAffiches(f.lignes.at(r)[std::size_t(c)]).value();
            QCOMPARE(ligne.at(c).type, u"float"_s);
            QCOMPARE(ligne.at(c).valeur.toDouble(), double(centiemes) / 100.0);
        }
    }
}

QTEST_GUILESS_MAIN(TestTableur)
#include "tst_tableur.moc"

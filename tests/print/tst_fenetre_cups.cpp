/*
 * Drives the real window through to the private CUPS server: it chooses a time, calculates,
 * presses PRINT and reads back each job the server received. cupsChargeePourImprimer must run
 * first, because it checks that libcups is mapped into the process only once printing starts.
 * imprimer then checks, for each distance, the number of jobs, the page numbering and the header
 * lines. It also checks every filled row of the grid, in the job that holds it, and passes each
 * document to Ghostscript to look for PostScript faults.
 */
#include "fenetre_test.h"
#include "lecture_pdf.h"
#include "postscript.h"
#include "rapport.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// From the real window to the print queue: calculate, press PRINT, and read back the
// documents the private CUPS server received, one job per page.
class TestFenetreCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: the others load libcups.
    void cupsChargeePourImprimer();
    void imprimer_data();
    void imprimer();

private:
    QTemporaryDir m_dossier;
};

void TestFenetreCups::initTestCase()
{
    // The report's font is replaced before any window is built, so that the text read back from
    // the PDF is the one the checks expect.
    substituerPoliceRapport();
    QVERIFY2(!dossierCups().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"),
             "lancer par ctest : le serveur CUPS privé est démarré par la fixture « cups »");
    QVERIFY(m_dossier.isValid());
    // defautsPostScript needs the gs executable, so without it the whole run stops here.
    QVERIFY2(!QStandardPaths::findExecutable(u"gs"_s).isEmpty(), "gs est absent (paquet ghostscript)");
}

namespace {

// Reads the process's memory map and returns true once any mapping names libcups.so. If the map
// cannot be opened it returns false.
bool cupsEnMemoire()
{
    QFile cartes(u"/proc/self/maps"_s);
    return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains("/libcups.so");
}

} // namespace

void TestFenetreCups::cupsChargeePourImprimer()
{
    // Shown and calculated, the window has not asked the print service anything: libcups
    // is not in the process yet. Print loads it and the page reaches the queue.
    ServiceCups imprimanteParDefaut;
    FenetreTest f(true, &imprimanteParDefaut);
    f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"05"_s, u"30"_s, u"90"_s);
    f.calculer();
    QVERIFY(f.dialogues.boites.isEmpty());
    // Showing and calculating alone must not have loaded libcups.
    QVERIFY(!cupsEnMemoire());

    const QStringList avant = travaux();
    f.dialogues.reponses = {Reponse::Ok};
    f.cliquer(u"boutonImprimer"_s);
    QCOMPARE(nouveauxTravaux(avant).size(), 1);
    QVERIFY(cupsEnMemoire());
}

void TestFenetreCups::imprimer_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("jobs");

    // Each row gives the distance, the minutes of the time and the expected number of jobs. A job
    // holds at most 60 rows of the grid.
    QTest::newRow("100 m: one job") << u"100"_s << u"01"_s << 1;
    QTest::newRow("800 m: two jobs, rows 1-60 and 61-64") << u"800"_s << u"10"_s << 2;
    QTest::newRow("1500 m: two jobs of 60 rows") << u"1500"_s << u"19"_s << 2;
}

void TestFenetreCups::imprimer()
{
    QFETCH(QString, distance);
    QFETCH(QString, minutes);
    QFETCH(int, jobs);

    ServiceCups imprimanteParDefaut;
    FenetreTest f(true, &imprimanteParDefaut);
    f.choisirTemps(distance, u"00"_s, minutes, u"05"_s, u"30"_s, u"90"_s);
    f.calculer();
    QVERIFY(f.dialogues.boites.isEmpty());

    const QStringList avant = travaux();
    f.dialogues.reponses = {Reponse::Ok};
    f.cliquer(u"boutonImprimer"_s);

    QCOMPARE(f.dialogues.boites.size(), 1);
    // The single box is the print question, and it must name the fixture's default queue.
    QVERIFY(f.dialogues.boites.first().texte.contains(u"Imprimante par défaut: lanepace_test"_s));
    const QStringList documents = nouveauxTravaux(avant);
    QCOMPARE(documents.size(), jobs);

    const GrilleResultats *g = f.grille();
    const int n = f.rangeesRemplies();
    // rangee carries on from one job to the next, so each filled row is looked for once, in the
    // job it belongs to.
    int rangee = 1;
    for (int k = 0; k < jobs; ++k) {
        const QStringList texte = pagesPdf(documents[k]);
        QCOMPARE(texte.size(), 1);
        const QString page = resserre(texte.first());
        QVERIFY(page.contains(u"https://www.lanepacev1.fr"_s));
        QVERIFY2(page.contains(u"Page %1 sur %2"_s.arg(k + 1).arg(jobs)), qPrintable(page));
        QVERIFY(page.contains(distance + u" m - Bassin de 25 m - "_s + f.controle<QLabel>(u"longueurs"_s)->text()));
        QVERIFY(page.contains(u"Temps: 00 : "_s + minutes + u" ' : 05 '' : 30"_s));
        QVERIFY(page.contains(u"Nager à 90 % : "_s + f.tempsCible()));
        QVERIFY(page.contains(u"m\\Tps. Ecart théorique à 100% Tps de pass. théor. à 100% Ecart théorique à 90% "
                              "Tps de pass. théor. à 90% Observations:"_s));
        // The first job takes rows 1 to min(n, 60) and a later job takes the rest. For example, 64
        // filled rows at 800 m give rows 1–60, then 61–64.
        const int derniere = k == 0 ? std::min(n, 60) : n;
        for (; rangee <= derniere; ++rangee) {
            QStringList cellules;
            for (int c = 0; c <= 4; ++c)
                cellules << g->texte(rangee, c);
            const QString ligne = cellules.join(u' ');
            // Five cells joined by spaces, with a space before and a newline after, so the row
            // must stand as a whole line of the page text.
            QVERIFY2(page.contains(u' ' + ligne + u'\n'), qPrintable(ligne));
        }
        QVERIFY(page.contains(f.controle<QLabel>(u"avertissement"_s)->text()));
        // The window's own logo included: a PostScript queue prints the same words as
        // text, not a picture of the page.
        const QStringList defauts = defautsPostScript(documents[k], m_dossier.path());
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    }
    // Once all jobs are read, rangee stops just past n, which proves that every filled row was
    // found.
    QCOMPARE(rangee, n + 1);
    // Printing must give the PRINT button back once it is over.
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
}

QTEST_MAIN(TestFenetreCups)
#include "tst_fenetre_cups.moc"

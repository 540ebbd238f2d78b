/*
 * Tests printing against a private CUPS server that is started outside the test and named by
 * CUPS_SERVER. The server has to list one default queue, with its A4 margins and its device. A
 * print command has to send one job per page, and each job's PDF text has to carry the report's
 * rows. A page whose drawing fails has to leave no job file behind. Jobs are found by listing the
 * job files before a print and again after it.
 */
#include "avertissement.h"
#include "commande_imprimer.h"
#include "erreur.h"
#include "doubles_impression.h"
#include "issue_texte.h"
#include "lecture_pdf.h"
#include "pdf_rapport.h"
#include "postscript.h"
#include "rapport_test.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The default printer of a private CUPS server: what reaches its queue is read back from
// the job files.
class TestCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imprimanteParDefaut();
    void impression_data();
    void impression();
    void abandon();

private:
    QTemporaryDir m_dossier;
};

void TestCups::initTestCase()
{
    substituerPoliceRapport();
    // The test stops here unless both the server folder and CUPS_SERVER are set, so that no later
    // test talks to another server.
    QVERIFY2(!dossierCups().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"),
             "lancer par ctest : le serveur CUPS privé est démarré par la fixture « cups »");
    QVERIFY(m_dossier.isValid());
    // A missing Ghostscript then fails once, at the start, rather than partway through the
    // PostScript check in impression.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty(), "gs est absent (paquet ghostscript)");
}

void TestCups::imprimanteParDefaut()
{
    ServiceCups service;
    // lister() gives back a callable, and calling it with an Arret of 10 seconds puts a limit on
    // the wait for the server's answer.
    const ListeFiles liste = service.lister()(Arret(std::chrono::seconds(10)));
    QVERIFY(liste.repond);
    QVERIFY(liste.parDefaut);
    // The list has to hold exactly one queue, the default one.
    QCOMPARE(liste.files, QList<FileImpression>{*liste.parDefaut});
    // The printable area the queue's PPD gives for A4: 12 points on every side.
    QVERIFY(liste.parDefaut->marges);
    const QMarginsF marges = *liste.parDefaut->marges;
    for (const qreal cote : {marges.left(), marges.top(), marges.right(), marges.bottom()})
        QVERIFY2(qAbs(cote - 12) < 0.1, qPrintable(QString::number(cote)));

    // The queue named as the question shows it: its name and its device.
    QCOMPARE(liste.parDefaut->nom, QStringLiteral("lanepace_test"));
    QCOMPARE(liste.parDefaut->port, QStringLiteral("file://") + dossierCups() + QStringLiteral("/out/travail.pdf"));
}

void TestCups::impression_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("pages");

    // Each row gives a distance and the number of jobs, one per page, that it should produce.
    QTest::newRow("100 m: one job") << QStringLiteral("100") << 1;
    QTest::newRow("800 m: two jobs, rows 1-60 and 61-64") << QStringLiteral("800") << 2;
}

void TestCups::impression()
{
    QFETCH(QString, distance);
    QFETCH(int, pages);

    // The time parts 0, 9, 30, 45 and the 95 % show up again on each page as "Temps: 00 : 09 ' :
    // 30 '' : 45" and "Nager à 95 %".
    const FeuilleCourse contenu = feuilleTest(distance, 0, 9, 30, 45, 95);
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceCups fabrique;
    ChoixScript choix;
    // While the command waits, the callback runs queued events but leaves out user input.
    CommandeImprimer commande(dialogues, marqueur, fabrique, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });

    // Taking a snapshot of the job files first lets nouveauxTravaux return only the jobs from this
    // print.
    const QStringList avant = travaux();
    commande.executer(contenu, logoTest());

    // Lines in the box text are separated by CR, and two CRs in a row leave a blank line.
    const QChar cr(13);
    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites.first().texte,
             (pages == 1 ? QStringLiteral("Impression de la Page 1/1.") : QStringLiteral("Impression des Pages 1/2 et 2/2."))
                 + cr + cr + QStringLiteral("Imprimante par défaut: lanepace_test") + cr + QStringLiteral("Port: file://")
                 + dossierCups() + QStringLiteral("/out/travail.pdf"));
    // A default queue exists, so no file is ever proposed.
    QVERIFY(choix.proposes.isEmpty());

    // One job per page, each a one-page document.
    const QStringList jobs = nouveauxTravaux(avant);
    QCOMPARE(jobs.size(), pages);
    const int n = int(contenu.lignes.size());
    // The row number is 1-based and runs on across pages, so each row is checked exactly once.
    int rangee = 1;
    for (int k = 0; k < pages; ++k) {
        const QStringList texte = pagesPdf(jobs[k]);
        QCOMPARE(texte.size(), 1);
        const QString page = resserre(texte.first());
        QVERIFY(page.contains(QStringLiteral("https://www.lanepacev1.fr")));
        QVERIFY2(page.contains(QStringLiteral("Page %1 sur %2").arg(k + 1).arg(pages)), qPrintable(page));
        QVERIFY(page.contains(contenu.listes.distance + QStringLiteral(" m - Bassin de 25 m - ") + contenu.longueurs));
        QVERIFY(page.contains(QStringLiteral("Temps: 00 : 09 ' : 30 '' : 45")));
        QVERIFY(page.contains(QStringLiteral("Nager à 95 % : ") + contenu.tempsCible));
        QVERIFY(page.contains(QStringLiteral("m\\Tps. Ecart théorique à 100% Tps de pass. théor. à 100% Ecart "
                                             "théorique à 95% Tps de pass. théor. à 95% Observations:")));
        // Every row of this page, cells in order, and none of the other page's.
        const int derniere = k == 0 ? std::min(n, lignesParPage) : n;
        for (; rangee <= derniere; ++rangee) {
            const auto &r = contenu.lignes.at(rangee - 1);
            const QString ligne = QStringList{r.begin(), r.end()}.join(QLatin1Char(' '));
            // The leading space and the trailing newline stop a row from matching inside a longer
            // row.
            QVERIFY2(page.contains(QLatin1Char(' ') + ligne + QLatin1Char('\n')), qPrintable(ligne));
        }
        // The first row of the next page, matched on its second and third cells, must not show up
        // on this page.
        if (rangee <= n)
            QVERIFY(!page.contains(QLatin1Char(' ') + contenu.lignes.at(rangee - 1)[1]
                                   + QLatin1Char(' ') + contenu.lignes.at(rangee - 1)[2]));
        QVERIFY(page.contains(QString::fromUtf8(avertissementResultats)));
        // A PostScript queue prints the same words as text, not a picture of the page.
        const QStringList defauts = defautsPostScript(jobs[k], m_dossier.path());
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    }
    // Once the loop ends, every row up to n has been found on some page.
    QCOMPARE(rangee, n + 1);
    QCOMPARE(marqueur.historique, (QList<bool>{true, false}));
}

void TestCups::abandon()
{
    // A page whose drawing fails leaves no job file and nothing reaches the queue; the next
    // page prints. The job files live in the folder given, and none is left once the job is
    // handed over.
    QTemporaryDir dossierTravaux;
    QVERIFY(dossierTravaux.isValid());
    ServiceCups service(dossierTravaux.path());
    QCOMPARE(service.dossierTravaux(), dossierTravaux.path());
    const ListeFiles liste = service.lister()(Arret(std::chrono::seconds(10)));
    QVERIFY(liste.parDefaut);
    const QStringList avant = travaux();
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("100"), 0, 1, 5, 0, 90);
    // The margins fall back to margesImprimables when the queue gives none.
    const QMarginsF marges = liste.parDefaut->marges.value_or(margesImprimables);
    // page(lignes) returns a writer that draws the sheet with that row count into the job's device
    // and reports what terminer returns.
    const auto page = [&](int lignes) {
        return [&feuille, marges, lignes](QIODevice &sortie) {
            PdfRapport pdf(sortie, marges);
            pdf.ajouterPage(feuille, {0, lignes, 1, 1, QDateTime::currentDateTime(), {}}, logoTest());
            return pdf.terminer();
        };
    };
    // Drawing with 9 rows throws ErreurOutil, and the job folder has to stay empty.
    QVERIFY_THROWS_EXCEPTION(ErreurOutil, ecrireTravail(dossierTravaux.path(), page(9)));
    QVERIFY(QDir(dossierTravaux.path()).isEmpty());

    std::shared_ptr<const FichierTravail> travail = ecrireTravail(dossierTravaux.path(), page(8));
    QCOMPARE(QDir(dossierTravaux.path()).entryList(QDir::Files).size(), 1);
    // remettre also gives back a callable, here limited to 30 seconds, and it reports Issue::faite
    // once the job is handed over.
    QCOMPARE(service.remettre(std::move(travail), *liste.parDefaut)(Arret(std::chrono::seconds(30))), Issue::faite());
    QVERIFY(QDir(dossierTravaux.path()).isEmpty());

    const QStringList jobs = nouveauxTravaux(avant);
    QCOMPARE(jobs.size(), 1);
    QVERIFY(resserre(pagesPdf(jobs.first()).value(0)).contains(QStringLiteral("Page 1 sur 1")));
}

QTEST_MAIN(TestCups)
#include "tst_cups.moc"

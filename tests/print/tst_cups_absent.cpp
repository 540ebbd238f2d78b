/*
 * Points CUPS_SERVER at a socket that nothing listens on. Listing the queues then reports no
 * answer, and the print command falls back to saving the report as a PDF. That PDF goes to the
 * path the scripted choice returns, and a second box confirms where the file went.
 */
#include "commande_imprimer.h"
#include "doubles_impression.h"
#include "lecture_pdf.h"
#include "rapport_test.h"
#include "service_cups.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// No print service answers: nothing listens where the service should be. Print says so,
// in words of its own (not that no printer is installed), and offers the report as a PDF.
class TestCupsAbsent : public QObject
{
    Q_OBJECT

private slots:
    void serviceMuet();
    void rapportEnPdf();
};

void TestCupsAbsent::serviceMuet()
{
    // The fixture has to have set the socket to the one nothing listens on.
    QVERIFY2(qEnvironmentVariable("CUPS_SERVER").endsWith(QLatin1String("rien.sock")), "lancer par ctest");
    ServiceCups service;
    // Even with no server, the 10-second limit bounds the wait.
    const ListeFiles liste = service.lister()(Arret(std::chrono::seconds(10)));
    QVERIFY(!liste.repond);
    QVERIFY(liste.files.isEmpty());
    QVERIFY(!liste.parDefaut);
}

void TestCupsAbsent::rapportEnPdf()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceCups service;
    ChoixScript choix;
    // The scripted file choice answers with a path inside the temporary folder.
    choix.reponse = dossier.filePath(QStringLiteral("rapport.pdf"));
    CommandeImprimer commande(dialogues, marqueur, service, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });

    // A 1500 m sheet runs onto two pages, so the row at index 119 is printed on page 2.
    const FeuilleCourse contenu = feuilleTest(QStringLiteral("1500"), 0, 16, 0, 1, 90);
    commande.executer(contenu, logoTest());

    const QChar cr(13);
    QCOMPARE(dialogues.boites.size(), 2);
    QCOMPARE(dialogues.boites.first(),
             (Boite{QStringLiteral("Le service d'impression ne répond pas.") + cr
                        + QStringLiteral("La liste des imprimantes ne peut pas être lue.") + cr + cr
                        + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                    QStringLiteral("LANEPACEv1 - Impression"), Icone::Information, Boutons::OkAnnuler, Reponse::Ok}));
    // This home has no Documents folder: the file is proposed in the home itself.
    QVERIFY(!QDir(qEnvironmentVariable("HOME") + QStringLiteral("/Documents")).exists());
    // The proposed name is built from the distance and the percentage.
    QCOMPARE(choix.proposes, QStringList{qEnvironmentVariable("HOME") + QStringLiteral("/LANEPACEv1 - 1500 m à 90 %.pdf")});
    const QStringList pages = pagesPdf(choix.reponse);
    QCOMPARE(pages.size(), 2);
    QVERIFY(resserre(pages[1]).contains(QStringLiteral("Page 2 sur 2")));
    QVERIFY(resserre(pages[1]).contains(QLatin1Char(' ') + contenu.lignes.at(119)[0] + QLatin1Char(' ') + contenu.lignes.at(119)[1]));
    QCOMPARE(dialogues.boites[1].texte, QStringLiteral("Le rapport est enregistré dans le fichier :") + cr + choix.reponse);
    // The marker is still set once and cleared once on this fallback path.
    QCOMPARE(marqueur.historique, (QList<bool>{true, false}));
}

QTEST_MAIN(TestCupsAbsent)
#include "tst_cups_absent.moc"

/*
 * Checks the Print command against a running print server that has no queue at all. It builds the
 * real CUPS service and lists its queues with a ten-second limit, which must answer with no queue
 * and no default. It then runs the command on scripted boxes, a marker and a file chooser. The
 * command must show only the PDF offer, and because that offer is cancelled no file is proposed.
 */
#include "commande_imprimer.h"
#include "doubles_impression.h"
#include "rapport_test.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QCoreApplication>
#include <QTest>

// A print service that runs but has no queue at all: Print says that no printer is
// installed, and offers the PDF.
class TestCupsVide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aucuneFile();
};

void TestCupsVide::initTestCase()
{
    // The private server and its folder are set up by the ctest fixture, so a run without them
    // fails here at once.
    QVERIFY2(!dossierCups().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"),
             "lancer par ctest : le serveur CUPS privé est démarré par la fixture « cups_vide »");
}

void TestCupsVide::aucuneFile()
{
    ServiceCups service;
    // lister() returns a callable, and calling it with a ten-second Arret bounds the wait for the
    // server's answer.
    const ListeFiles liste = service.lister()(Arret(std::chrono::seconds(10)));
    QVERIFY(liste.repond);
    QVERIFY(liste.files.isEmpty());
    QVERIFY(!liste.parDefaut);

    DialoguesScript dialogues;
    // Cancel declines the PDF offer, so the chooser is never asked for a file name.
    dialogues.reponses = {Reponse::Annuler};
    MarqueurTest marqueur;
    ChoixScript choix;
    CommandeImprimer commande(dialogues, marqueur, service, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    const FeuilleCourse contenu = feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90);
    commande.executer(contenu, logoTest());

    // Carriage return, which separates the lines of the boxes' texts.
    const QChar cr(13);
    QCOMPARE(dialogues.boites,
             QList<Boite>{(Boite{QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.") + cr + cr
                                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                                 QStringLiteral("LANEPACEv1 - Impression"), Icone::Information, Boutons::OkAnnuler,
                                 Reponse::Ok})});
    QVERIFY(choix.proposes.isEmpty());
    // The marker is set for the command's run, then cleared once it ends.
    QCOMPARE(marqueur.historique, (QList<bool>{true, false}));
}

QTEST_MAIN(TestCupsVide)
#include "tst_cups_vide.moc"

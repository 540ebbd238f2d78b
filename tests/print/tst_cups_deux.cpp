#include "commande_imprimer.h"
#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "lecture_pdf.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

// A print service with two queues, neither of them the default: Print says so, and the
// user picks the queue for this print; the usual question then names it, and the page
// goes there.
class TestCupsDeux : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileChoisie();
};

void TestCupsDeux::initTestCase()
{
    QVERIFY2(!dossierCups().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"),
             "lancer par ctest : le serveur CUPS privé est démarré par la fixture « cups_deux »");
}

void TestCupsDeux::fileChoisie()
{
    const QString sortieAutre = dossierCups() + QStringLiteral("/out/autre.pdf");
    QFile::remove(sortieAutre);

    ServiceCups service;
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ChoixScript choix;
    choix.sortie = ChoixSortie{ChoixSortie::Sortie::File, QStringLiteral("lanepace_autre")};
    CommandeImprimer commande(dialogues, marqueur, service, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    const ContenuRapport contenu = contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90);
    const QStringList avant = travaux();
    commande.executer(contenu, lignesDe(contenu), logoTest());

    const QChar cr(13);
    QCOMPARE(choix.filesProposees, QList<QStringList>{(QStringList{QStringLiteral("lanepace_autre"), QStringLiteral("lanepace_test")})});
    QCOMPARE(choix.textesSortie.size(), 1);
    QVERIFY(choix.textesSortie.first().startsWith(QStringLiteral("Aucune imprimante par défaut n'est choisie")));
    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites.first().texte, QStringLiteral("Impression de la Page 1/1.") + cr + cr
                                                 + QStringLiteral("Imprimante par défaut: lanepace_autre") + cr
                                                 + QStringLiteral("Port: file://") + sortieAutre);
    QCOMPARE(nouveauxTravaux(avant).size(), 1);
    // The queue's device is a file: the job is printed there once the queue has run it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(sortieAutre).size() > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(resserre(pagesPdf(sortieAutre).value(0)).contains(QStringLiteral("Page 1 sur 1")), 20000);
    QVERIFY(!QFileInfo::exists(dossierCups() + QStringLiteral("/out/travail.pdf")));
    QCOMPARE(marqueur.historique, (QList<bool>{true, false}));
}

QTEST_MAIN(TestCupsDeux)
#include "tst_cups_deux.moc"

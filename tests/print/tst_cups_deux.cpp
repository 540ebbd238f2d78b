#include "commande_imprimer.h"
#include "doubles_impression.h"
#include "lecture_pdf.h"
#include "rapport_test.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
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

namespace {

// The jobs a queue has been given, printed or not, as the server lists them ("lanepace_autre-1 ...").
QStringList travauxDeLaFile(const QString &file)
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), file});
    if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
        return {QStringLiteral("lpstat a échoué : ") + QString::fromLocal8Bit(lpstat.readAllStandardError())};
    QStringList travaux;
    for (const QString &ligne : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        travaux << ligne.section(u' ', 0, 0);
    return travaux;
}

} // namespace

void TestCupsDeux::initTestCase()
{
    QVERIFY2(!dossierCups().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"),
             "lancer par ctest : le serveur CUPS privé est démarré par la fixture « cups_deux »");
}

void TestCupsDeux::fileChoisie()
{
    const QString sortieAutre = dossierCups() + QStringLiteral("/out/autre.pdf");

    ServiceCups service;
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ChoixScript choix;
    choix.sortie = ChoixSortie{ChoixSortie::Sortie::File, QStringLiteral("lanepace_autre")};
    CommandeImprimer commande(dialogues, marqueur, service, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    const FeuilleCourse contenu = feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90);
    const QStringList avant = travaux();
    commande.executer(contenu, logoTest());

    const QChar cr(13);
    QCOMPARE(choix.filesProposees, QList<QStringList>{(QStringList{QStringLiteral("lanepace_autre"), QStringLiteral("lanepace_test")})});
    QCOMPARE(choix.textesSortie.size(), 1);
    QVERIFY(choix.textesSortie.first().startsWith(QStringLiteral("Aucune imprimante par défaut n'est choisie")));
    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites.first().texte, QStringLiteral("Impression de la Page 1/1.") + cr + cr
                                                 + QStringLiteral("Imprimante choisie: lanepace_autre") + cr
                                                 + QStringLiteral("Port: file://") + sortieAutre);
    // One job, on the queue the user picked, carrying the page. The queue's device is not
    // read: run as root, the server hands the job to its filters as another user, who may
    // not reach a build folder.
    const QStringList nouveaux = nouveauxTravaux(avant);
    QCOMPARE(nouveaux.size(), 1);
    QVERIFY(resserre(pagesPdf(nouveaux.first()).value(0)).contains(QStringLiteral("Page 1 sur 1")));
    QCOMPARE(travauxDeLaFile(QStringLiteral("lanepace_autre")).size(), 1);
    QCOMPARE(travauxDeLaFile(QStringLiteral("lanepace_test")), QStringList{});
    QCOMPARE(marqueur.historique, (QList<bool>{true, false}));
}

QTEST_MAIN(TestCupsDeux)
#include "tst_cups_deux.moc"

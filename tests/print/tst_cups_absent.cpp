#include "commande_imprimer.h"
#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "imprimante_systeme.h"
#include "lecture_pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// No print server answers: no default printer. Print offers the report as a PDF.
class TestCupsAbsent : public QObject
{
    Q_OBJECT

private slots:
    void aucuneImprimante();
    void rapportEnPdf();
};

void TestCupsAbsent::aucuneImprimante()
{
    QVERIFY2(qEnvironmentVariable("CUPS_SERVER").endsWith(QLatin1String("rien.sock")), "lancer par ctest");
    const ImprimanteSysteme imprimante;
    QCOMPARE(imprimante.nomPeripherique(), std::nullopt);
    QCOMPARE(imprimante.port(), std::nullopt);
}

void TestCupsAbsent::rapportEnPdf()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    FabriqueImprimanteSysteme fabrique;
    ChoixScript choix;
    choix.reponse = dossier.filePath(QStringLiteral("rapport.pdf"));
    CommandeImprimer commande(dialogues, marqueur, fabrique, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });

    const ContenuRapport contenu = contenuCalcule(QStringLiteral("1500"), 0, 16, 0, 1, 90);
    commande.executer(contenu, lignesDe(contenu), logoTest());

    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites.first().titre, QStringLiteral("LANEPACEv1 - Impression"));
    QVERIFY(dialogues.boites.first().texte.startsWith(QStringLiteral("Aucune imprimante n'est installée")));
    // This home has no Documents folder: the file is proposed in the home itself.
    QVERIFY(!QDir(qEnvironmentVariable("HOME") + QStringLiteral("/Documents")).exists());
    QCOMPARE(choix.proposes, QStringList{qEnvironmentVariable("HOME") + QStringLiteral("/LANEPACEv1 - 1500 m.pdf")});
    const QStringList pages = pagesPdf(choix.reponse);
    QCOMPARE(pages.size(), 2);
    QVERIFY(resserre(pages[1]).contains(QStringLiteral("Page 2 sur 2")));
    QVERIFY(resserre(pages[1]).contains(QLatin1Char(' ') + contenu.grille[120][0] + QLatin1Char(' ') + contenu.grille[120][1]));
    QCOMPARE(marqueur.historique, (QList<bool>{true, false}));
}

QTEST_MAIN(TestCupsAbsent)
#include "tst_cups_absent.moc"

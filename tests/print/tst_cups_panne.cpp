#include "contenu_rapport_test.h"
#include "doubles_impression.h"
#include "imprimante_systeme.h"
#include "travaux_cups.h"

#include <QFile>
#include <QTest>

#include <csignal>

// A print server that goes away while the page is drawn: the tool must say the page did
// not go out (Qt's own hand-over would report success and leave no job).
class TestCupsPanne : public QObject
{
    Q_OBJECT

private slots:
    void serveurArreteAvantLaFin();
};

void TestCupsPanne::serveurArreteAvantLaFin()
{
    QFile fichierPid(dossierCups() + QStringLiteral("/cupsd.pid"));
    QVERIFY2(fichierPid.open(QIODevice::ReadOnly), "lancer par ctest : fixture « cups_panne »");
    const pid_t cupsd = pid_t(fichierPid.readAll().trimmed().toLongLong());
    QVERIFY(cupsd > 0);

    ImprimanteSysteme imprimante;
    QCOMPARE(imprimante.nomPeripherique(), std::optional<QString>(QStringLiteral("lanepace_test")));
    const QStringList avant = travaux();

    DialoguesScript dialogues;
    ContenuRapport contenu = contenuCalcule(QStringLiteral("100"), 0, 1, 1, 23, 90);
    contenu.lignesPage = 8;
    int cessions = 0;
    // Once the header is drawn, the server stops.
    const bool imprime = imprimer(contenu, logoTest(), imprimante, dialogues, [&] {
        if (++cessions != 2)
            return;
        ::kill(cupsd, SIGTERM);
        for (int i = 0; i < 100 && ::kill(cupsd, 0) == 0; ++i)
            QTest::qWait(50);
    });

    QVERIFY(!imprime);
    QCOMPARE(dialogues.boites.size(), 1);
    const Boite &boite = dialogues.boites.first();
    QCOMPARE(boite.titre, QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"));
    QCOMPARE(boite.icone, Icone::Critique);
    const QString debut = QStringLiteral("Erreur N° 482\nL'imprimante « lanepace_test » n'a pas accepté le document : ");
    QVERIFY2(boite.texte.startsWith(debut) && boite.texte.size() > debut.size(), qPrintable(boite.texte));
    QCOMPARE(nouveauxTravaux(avant), QStringList{});
}

QTEST_MAIN(TestCupsPanne)
#include "tst_cups_panne.moc"

#include "commande_imprimer.h"
#include "doubles_impression.h"
#include "lecture_pdf.h"
#include "pouls.h"
#include "rapport_test.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <optional>

// A print service that refuses the page: the printer's error box gives the service's own
// status and message. A print service that stops answering (SIGSTOP): the window goes on
// handling its events, the wait can be cancelled, and past its time limit the tool says
// that the service does not answer. A print service that goes away: before the page is
// handed over, and before Print is even chosen. The tool says that the service does not
// answer (not that no printer is installed, nor that the page printed) and offers the
// report as a PDF.
class TestCupsPanne : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileQuiRefuse();
    void serveurGeleAvantLImpression();
    void serveurGeleApresLaQuestion();
    void annulerPendantLeGel();
    void serveurArreteAvantLaRemise();
    void serveurArrete();

private:
    void arreterServeur();
    // Stops the server's process until the guard goes.
    auto geler();

    pid_t m_cupsd = 0;
};

namespace {

const QChar cr(13);

Boite offrePdf(const QString &raison)
{
    return Boite{QStringLiteral("Le service d'impression ne répond pas.") + cr + raison + cr + cr
                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 QStringLiteral("LANEPACEv1 - Impression"), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

using namespace std::chrono_literals;

const DelaisImpression delaisCourts{2s, 3s};

struct Banc
{
    explicit Banc(DelaisImpression delais = {}) : service(QString(), delais) {}

    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceCups service;
    ChoixScript choix;
    CommandeImprimer commande{dialogues, marqueur, service, choix,
                              [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }};

    void imprimer(const FeuilleCourse &feuille) { commande.executer(feuille, logoTest()); }
};

} // namespace

void TestCupsPanne::initTestCase()
{
    QFile fichierPid(dossierCups() + QStringLiteral("/cupsd.pid"));
    QVERIFY2(fichierPid.open(QIODevice::ReadOnly), "lancer par ctest : fixture « cups_panne »");
    m_cupsd = pid_t(fichierPid.readAll().trimmed().toLongLong());
    QVERIFY(m_cupsd > 0);
}

void TestCupsPanne::arreterServeur()
{
    ::kill(m_cupsd, SIGTERM);
    for (int i = 0; i < 100 && ::kill(m_cupsd, 0) == 0; ++i)
        QTest::qWait(50);
    QVERIFY(::kill(m_cupsd, 0) != 0);
}

// cupsaccept and cupsreject, on the private server the environment names.
bool accepter(bool oui)
{
    const QString outil = QStringLiteral("/usr/sbin/") + (oui ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"));
    return QProcess::execute(outil, {QStringLiteral("lanepace_test")}) == 0;
}

void TestCupsPanne::fileQuiRefuse()
{
    QVERIFY(accepter(false));
    const auto remettre = qScopeGuard([] { accepter(true); });
    Banc banc;
    const QStringList avant = travaux();
    banc.dialogues.reponses = {Reponse::Ok};
    banc.imprimer(feuilleTest(QStringLiteral("800"), 0, 10, 5, 30, 90));

    // One box per page: the second page is still tried.
    QCOMPARE(banc.dialogues.boites.size(), 3);
    for (const Boite &erreur : {banc.dialogues.boites[1], banc.dialogues.boites[2]}) {
        QCOMPARE(erreur.titre, QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"));
        QCOMPARE(erreur.icone, Icone::Critique);
        const QString debut = QStringLiteral("Erreur N° 482\nL'imprimante « lanepace_test » n'a pas accepté le document : ");
        QVERIFY2(erreur.texte.startsWith(debut), qPrintable(erreur.texte));
        // CUPS's message about this queue, and its status by name.
        QVERIFY2(erreur.texte.contains(QStringLiteral("\"lanepace_test\"")), qPrintable(erreur.texte));
        QVERIFY2(erreur.texte.endsWith(QStringLiteral(" (server-error-not-accepting-jobs)")), qPrintable(erreur.texte));
    }
    QCOMPARE(nouveauxTravaux(avant), QStringList{});
}

auto TestCupsPanne::geler()
{
    ::kill(m_cupsd, SIGSTOP);
    return qScopeGuard([this] { ::kill(m_cupsd, SIGCONT); });
}

void TestCupsPanne::serveurGeleAvantLImpression()
{
    const auto degel = geler();
    Banc banc(delaisCourts);
    banc.dialogues.reponses = {Reponse::Annuler};
    Pouls pouls;
    QElapsedTimer montre;
    montre.start();
    pouls.demarrer();
    banc.imprimer(feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90));
    pouls.arreter();

    QCOMPARE(banc.dialogues.boites, QList<Boite>{offrePdf(QStringLiteral("La liste des imprimantes ne peut pas être lue."))});
    QCOMPARE(banc.choix.attentes, QStringList{QStringLiteral("Recherche des imprimantes…")});
    QVERIFY2(pouls.plusLongSilence() < 1s, qPrintable(QString::number(pouls.plusLongSilence().count())));
    // At the limit, not after libcups's own minutes.
    QVERIFY2(montre.elapsed() < std::chrono::milliseconds(delaisCourts.liste + 3s).count(), qPrintable(QString::number(montre.elapsed())));
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCupsPanne::serveurGeleApresLaQuestion()
{
    Banc banc(delaisCourts);
    std::optional<decltype(geler())> degel;
    banc.dialogues.pendantAffichage = [&](const Boite &) {
        if (banc.dialogues.boites.size() == 1)
            degel.emplace(geler());
    };
    banc.dialogues.reponses = {Reponse::Ok, Reponse::Annuler};
    Pouls pouls;
    pouls.demarrer();
    banc.imprimer(feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90));
    pouls.arreter();

    QCOMPARE(banc.dialogues.boites.size(), 2);
    // The limit passed with the page maybe taken: the service may still print it.
    QCOMPARE(banc.dialogues.boites[1],
             offrePdf(QStringLiteral("La page 1 sur 1 n'a pas été remise à l'imprimante « lanepace_test ».") + QChar(13)
                      + QStringLiteral("S'il reprend, il peut encore l'imprimer.")));
    QCOMPARE(banc.choix.attentes.last(), QStringLiteral("Envoi de la page 1 sur 1 à l'imprimante « lanepace_test »…"));
    QVERIFY2(pouls.plusLongSilence() < 1s, qPrintable(QString::number(pouls.plusLongSilence().count())));
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCupsPanne::annulerPendantLeGel()
{
    // A long limit: only Cancel can end this wait soon.
    Banc banc(DelaisImpression{2s, 60s});
    std::optional<decltype(geler())> degel;
    banc.dialogues.pendantAffichage = [&](const Boite &) {
        if (banc.dialogues.boites.size() == 1)
            degel.emplace(geler());
    };
    banc.choix.annulerAttenteApres(QStringLiteral("Envoi de la page 1 sur 2"), 300ms);
    banc.dialogues.reponses = {Reponse::Ok};
    const QStringList avant = travaux();
    QElapsedTimer montre;
    montre.start();
    banc.imprimer(feuilleTest(QStringLiteral("800"), 0, 10, 5, 30, 90));

    QVERIFY2(montre.elapsed() < 10000, qPrintable(QString::number(montre.elapsed())));
    // Nothing after the question, and page 2 was never sent.
    QCOMPARE(banc.dialogues.boites.size(), 1);
    QCOMPARE(banc.choix.attentes.last(), QStringLiteral("Envoi de la page 1 sur 2 à l'imprimante « lanepace_test »…"));
    QVERIFY(!banc.choix.enAttente());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));

    // Once the service answers again, no second page reaches it.
    degel.reset();
    QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute(QStringLiteral("lpstat"), {QStringLiteral("-r")}) == 0, 10000);
    QTest::qWait(1000);
    for (const QString &travail : nouveauxTravaux(avant))
        QVERIFY(!resserre(pagesPdf(travail).value(0)).contains(QStringLiteral("Page 2 sur 2")));
}

void TestCupsPanne::serveurArreteAvantLaRemise()
{
    Banc banc;
    const QStringList avant = travaux();
    // The service goes away while the question is up.
    banc.dialogues.pendantAffichage = [&](const Boite &) {
        if (banc.dialogues.boites.size() == 1)
            arreterServeur();
    };
    banc.dialogues.reponses = {Reponse::Ok, Reponse::Annuler};
    banc.imprimer(feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90));

    QCOMPARE(banc.dialogues.boites.size(), 2);
    QVERIFY(banc.dialogues.boites[0].texte.contains(QStringLiteral("Imprimante par défaut: lanepace_test")));
    QCOMPARE(banc.dialogues.boites[1],
             offrePdf(QStringLiteral("La page 1 sur 1 n'a pas été remise à l'imprimante « lanepace_test ».")));
    QCOMPARE(nouveauxTravaux(avant), QStringList{});
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCupsPanne::serveurArrete()
{
    if (::kill(m_cupsd, 0) == 0)
        arreterServeur();
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    Banc banc;
    banc.choix.reponse = dossier.filePath(QStringLiteral("rapport.pdf"));
    banc.imprimer(feuilleTest(QStringLiteral("800"), 0, 10, 5, 30, 90));

    QCOMPARE(banc.dialogues.boites.size(), 2);
    QCOMPARE(banc.dialogues.boites[0], offrePdf(QStringLiteral("La liste des imprimantes ne peut pas être lue.")));
    QCOMPARE(banc.choix.proposes.size(), 1);
    QCOMPARE(pagesPdf(banc.choix.reponse).size(), 2);
}

QTEST_MAIN(TestCupsPanne)
#include "tst_cups_panne.moc"

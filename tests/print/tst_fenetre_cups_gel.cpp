#include "fenetre_test.h"
#include "pouls.h"
#include "service_cups.h"
#include "travaux_cups.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The real window printing to a private print server that stops answering (SIGSTOP):
// while the service is awaited the window goes on handling its events, the user's clicks
// included, the Print action stays disabled and the mail and web commands hold back;
// the wait ends at its limit with the service said silent, or at once on Cancel.
class TestFenetreCupsGel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gelAvantLImpression();
    void annulerLaRemise();
    void quitterPendantLaRemise();

private:
    auto geler()
    {
        ::kill(m_cupsd, SIGSTOP);
        return qScopeGuard([this] { ::kill(m_cupsd, SIGCONT); });
    }

    pid_t m_cupsd = 0;
    QTemporaryDir m_travaux;
};

void TestFenetreCupsGel::initTestCase()
{
    QFile fichierPid(dossierCups() + u"/cupsd.pid"_s);
    QVERIFY2(fichierPid.open(QIODevice::ReadOnly), "lancer par ctest : fixture « cups_gel »");
    m_cupsd = pid_t(fichierPid.readAll().trimmed().toLongLong());
    QVERIFY(m_cupsd > 0);
    QVERIFY(m_travaux.isValid());
}

void TestFenetreCupsGel::gelAvantLImpression()
{
    ServiceCups service(m_travaux.path(), DelaisImpression{2s, 3s});
    FenetreTest f(true, &service);
    f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"05"_s, u"30"_s, u"90"_s);
    f.calculer();
    QVERIFY(f.grille()->rangeeVisible(1));

    bool imprimerInactif = false;
    bool cocheeEnAttendant = false;
    f.choixFichier.pendantAttente = [&](const QString &) {
        imprimerInactif = !f.action(u"actionImprimer"_s)->isEnabled() && !f.controle(u"boutonImprimer"_s)->isEnabled();
        f.action(u"actionContact"_s)->trigger();
        f.action(u"actionSiteWeb"_s)->trigger();
        // A click of the user's, half a second into the wait.
        QTimer::singleShot(500ms, f.fenetre.get(), [&] {
            f.controle<QCheckBox>(u"masquer12m5"_s)->click();
            cocheeEnAttendant = f.choixFichier.enAttente();
        });
    };
    f.dialogues.reponses = {Reponse::Annuler};
    const auto degel = geler();
    Pouls pouls;
    pouls.demarrer();
    f.cliquer(u"boutonImprimer"_s);
    pouls.arreter();

    QCOMPARE(f.choixFichier.attentes, QStringList{u"Recherche des imprimantes…"_s});
    QCOMPARE(f.dialogues.boites.size(), 1);
    QVERIFY(f.dialogues.boites.first().texte.startsWith(u"Le service d'impression ne répond pas."_s));
    QVERIFY2(pouls.plusLongSilence() < 1s, qPrintable(QString::number(pouls.plusLongSilence().count())));
    QVERIFY(imprimerInactif);
    QVERIFY(cocheeEnAttendant);
    QVERIFY(!f.grille()->rangeeVisible(1));
    QVERIFY(f.courrier.proposes.isEmpty());
    QVERIFY(f.ouvreur.adresses.isEmpty());
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
}

void TestFenetreCupsGel::annulerLaRemise()
{
    ServiceCups service(m_travaux.path(), DelaisImpression{2s, 60s});
    FenetreTest f(true, &service);
    f.choisirTemps(u"800"_s, u"00"_s, u"10"_s, u"05"_s, u"30"_s, u"90"_s);
    f.calculer();

    std::optional<decltype(geler())> degel;
    f.dialogues.pendantAffichage = [&](const Boite &) {
        if (f.dialogues.boites.size() == 1)
            degel.emplace(geler());
    };
    f.choixFichier.annulerAttenteApres(u"Envoi de la page 1 sur 2"_s, 300ms);
    f.dialogues.reponses = {Reponse::Ok};
    QElapsedTimer montre;
    montre.start();
    f.cliquer(u"boutonImprimer"_s);

    // Well before the limit, nothing more is said and page 2 is not sent.
    QVERIFY2(montre.elapsed() < 10000, qPrintable(QString::number(montre.elapsed())));
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.choixFichier.attentes.last(), u"Envoi de la page 1 sur 2 à l'imprimante « lanepace_test »…"_s);
    QVERIFY(!f.choixFichier.enAttente());
    QVERIFY(f.controle(u"boutonImprimer"_s)->isEnabled());
}

namespace {

// The threads the process runs now, by name, so that a thread left behind says what it is.
QStringList filsEnCours()
{
    QStringList noms;
    const QDir taches(u"/proc/self/task"_s);
    for (const QString &tache : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nom(taches.filePath(tache + u"/comm"_s));
        if (nom.open(QIODevice::ReadOnly))
            noms.append(QString::fromUtf8(nom.readAll().trimmed()));
    }
    noms.sort();
    return noms;
}

} // namespace

void TestFenetreCupsGel::quitterPendantLaRemise()
{
    // The window stops waiting for a page on the frozen service and closes: the hand-over,
    // told to stop, still waits a moment to cancel a job the service may have taken, and
    // the window's end waits for it, within a bounded time. Then no thread of the program is
    // left inside libcups, and the job file it held does not outlive the program.
    const QDir travaux(m_travaux.path());
    const QStringList motif{u"lanepace-*.travail"_s};
    QStringList filsAvant;
    QElapsedTimer montre;
    {
        ServiceCups service(m_travaux.path(), DelaisImpression{2s, 60s});
        FenetreTest f(true, &service);
        // As the running copy does once it knows it is the only one.
        service.prendreDossierTravaux();
        f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"05"_s, u"30"_s, u"90"_s);
        f.calculer();
        filsAvant = filsEnCours();
        std::optional<decltype(geler())> degel;
        f.dialogues.pendantAffichage = [&](const Boite &) { degel.emplace(geler()); };
        bool travailPresent = false;
        f.choixFichier.pendantAttente = [&](const QString &texte) {
            if (!texte.startsWith(u"Envoi de la page 1 sur 1"_s))
                return;
            travailPresent = travaux.entryList(motif, QDir::Files).size() == 1;
            f.choixFichier.annulerDans(300ms);
        };
        f.dialogues.reponses = {Reponse::Ok};
        f.cliquer(u"boutonImprimer"_s);
        QVERIFY(travailPresent);
        montre.start();
    }
    // The late cancel's 3 s, and some room for a loaded machine.
    QVERIFY2(montre.elapsed() < 8000, qPrintable(QString::number(montre.elapsed())));
    // A thread of Qt's own may take a moment to end after its work; one still inside libcups
    // with the service frozen never would.
    QTRY_COMPARE_WITH_TIMEOUT(filsEnCours(), filsAvant, 3000);
    QCOMPARE(travaux.entryList(motif, QDir::Files), QStringList{});
}

QTEST_MAIN(TestFenetreCupsGel)
#include "tst_fenetre_cups_gel.moc"

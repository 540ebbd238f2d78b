#include "commande_imprimer.h"
#include "dossier_refusant.h"
#include "doubles_impression.h"
#include "ecriture_verifiee.h"
#include "issue_texte.h"
#include "lecture_pdf.h"
#include "pdf_rapport.h"
#include "rapport_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Every file the program writes is whole or is not there: the PDF offer's file and the
// print job's file, on a device that fails half-way and on a real filesystem that runs out
// of room (a small tmpfs, mounted for this test alone when it runs as root, as CI does).
class TestEcriture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void peripheriqueDefaillant_data();
    void peripheriqueDefaillant();
    void fichierComplet_data();
    void fichierComplet();
    void offrePdfSurDisquePlein_data();
    void offrePdfSurDisquePlein();
    void travailSurDisquePlein();

private:
    // Fills the small disk so that `libre` bytes remain.
    void remplir(qint64 libre);
    QStringList contenuDisque() const { return m_disque.fichiers(); }

    QTemporaryDir m_maison;
    DossierRefusant m_disque;
};

namespace {

const QChar cr(13);

// Room left on the small disk: all but the last page (4 kB) of what is to be written, so
// that only the last bytes fail, when Qt flushes them as the file closes.
constexpr qint64 presqueAssez = -2;

// The room to leave for a file of `taille` bytes.
qint64 place(qint64 libre, qint64 taille)
{
    return libre == presqueAssez ? ((taille - 1) / 4096) * 4096 : libre;
}

// Takes `capacite` bytes, then fails: every later write is refused or, with `partiel`, the
// write that goes past the room is taken in part first.
class PeripheriqueDefaillant : public QIODevice
{
public:
    PeripheriqueDefaillant(qint64 capacite, bool partiel) : m_capacite(capacite), m_partiel(partiel) {}

    QByteArray recu;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *donnees, qint64 taille) override
    {
        const qint64 place = m_capacite < 0 ? taille : m_capacite - recu.size();
        if (place >= taille) {
            recu.append(donnees, taille);
            return taille;
        }
        if (m_partiel && place > 0) {
            recu.append(donnees, place);
            return place;
        }
        setErrorString(QStringLiteral("panne simulée du périphérique"));
        return -1;
    }

private:
    qint64 m_capacite;
    bool m_partiel;
};

// The two pages of the 800 m report drawn once, as the pieces QPdfWriter hands its device.
// The report prints the time it is drawn at, so two drawings may differ by a byte: every
// case writes these same pieces again, and measures them, rather than drawing anew.
const QList<QByteArray> &morceauxRapport()
{
    static const QList<QByteArray> morceaux = [] {
        class Enregistreur : public QIODevice
        {
        public:
            QList<QByteArray> recus;

        protected:
            qint64 readData(char *, qint64) override { return -1; }
            qint64 writeData(const char *donnees, qint64 taille) override
            {
                recus.append(QByteArray(donnees, taille));
                return taille;
            }
        };
        Enregistreur enregistreur;
        enregistreur.open(QIODevice::WriteOnly);
        PdfRapport pdf(enregistreur);
        pdf.ajouterRapport(feuilleTest(QStringLiteral("800"), 0, 10, 5, 30, 90), logoTest());
        pdf.terminer();
        return enregistreur.recus;
    }();
    return morceaux;
}

// The report's pieces written into `sortie`, as QPdfWriter writes them: what each write
// answers is not looked at, and the checks that follow must find a failure.
void ecrireRapport(QIODevice &sortie)
{
    for (const QByteArray &morceau : morceauxRapport())
        sortie.write(morceau);
}

// The whole of `octets` written into the file.
std::function<Issue(QIODevice &)> octets(const QByteArray &contenu)
{
    return [contenu](QIODevice &sortie) {
        sortie.write(contenu);
        return Issue::faite();
    };
}

qint64 tailleRapport()
{
    qint64 taille = 0;
    for (const QByteArray &morceau : morceauxRapport())
        taille += morceau.size();
    return taille;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestEcriture::initTestCase()
{
    QVERIFY(m_maison.isValid());
    qputenv("HOME", QFile::encodeName(m_maison.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

void TestEcriture::init()
{
    QSettings().clear();
}

void TestEcriture::remplir(qint64 libre)
{
    const QString echec = m_disque.remplir(libre);
    QVERIFY2(echec.isEmpty(), qPrintable(echec));
}

void TestEcriture::peripheriqueDefaillant_data()
{
    QTest::addColumn<qint64>("capacite");   // -1: room for everything
    QTest::addColumn<bool>("partiel");

    const qint64 taille = tailleRapport();
    QVERIFY(taille > 1000);
    QTest::newRow("room for all") << qint64(-1) << false;
    QTest::newRow("refuses the first byte") << qint64(0) << false;
    QTest::newRow("fails half-way") << taille / 2 << false;
    QTest::newRow("takes part of a write, then fails") << taille / 2 << true;
    QTest::newRow("the last byte lost") << taille - 1 << true;
}

void TestEcriture::peripheriqueDefaillant()
{
    QFETCH(qint64, capacite);
    QFETCH(bool, partiel);

    PeripheriqueDefaillant peripherique(capacite, partiel);
    QVERIFY(peripherique.open(QIODevice::WriteOnly));
    SortieVerifiee sortie(peripherique);
    QVERIFY(sortie.open(QIODevice::WriteOnly));
    ecrireRapport(sortie);

    const Issue fin = sortie.terminer();
    QCOMPARE(fin.ok(), capacite < 0);
    if (!fin.ok()) {
        QVERIFY(!fin.raison().isEmpty());
        QCOMPARE(sortie.raison(), fin.raison());
        return;
    }
    QCOMPARE(sortie.octetsEcrits(), peripherique.recu.size());
    QTemporaryDir dossier;
    QFile copie(dossier.filePath(QStringLiteral("rapport.pdf")));
    QVERIFY(copie.open(QIODevice::WriteOnly));
    copie.write(peripherique.recu);
    copie.close();
    QCOMPARE(pagesPdf(copie.fileName()).size(), 2);
}

void TestEcriture::fichierComplet_data()
{
    QTest::addColumn<qint64>("libre");   // bytes left free once the earlier report is there
    QTest::addColumn<bool>("complet");

    QTest::newRow("room enough") << qint64(-1) << true;
    QTest::newRow("8 kB free") << qint64(8192) << false;
    QTest::newRow("nothing free") << qint64(0) << false;
    QTest::newRow("all but the last bytes") << presqueAssez << false;
}

void TestEcriture::fichierComplet()
{
    QFETCH(qint64, libre);
    QFETCH(bool, complet);
    if (const QString raison = m_disque.sansRemplissage(); !raison.isEmpty())
        QSKIP(qPrintable(raison));

    // An earlier report of the same name, good, then the disk filled.
    for (const QString &nom : contenuDisque())
        QVERIFY(QFile::remove(m_disque.filePath(nom)));
    const QString chemin = m_disque.filePath(QStringLiteral("rapport.pdf"));
    QVERIFY(ecrireFichier(chemin, octets("%PDF-1.4 un rapport plus ancien")).ok());
    const QByteArray avant = lire(chemin);
    if (libre != -1)
        remplir(place(libre, tailleRapport()));

    const Issue issue = ecrireFichier(chemin, [](QIODevice &sortie) {
        ecrireRapport(sortie);
        return Issue::faite();
    });
    QCOMPARE(issue.ok(), complet);
    if (complet) {
        QCOMPARE(pagesPdf(chemin).size(), 2);
        QCOMPARE(contenuDisque(), QStringList{QStringLiteral("rapport.pdf")});
        return;
    }
    // Told apart from other failures, so that a run of many files stops there.
    QCOMPARE(issue, Issue::plusDePlace(u"Aucun espace disponible sur le disque"_s));
    QCOMPARE(lire(chemin), avant);
    QCOMPARE(contenuDisque(), (QStringList{QStringLiteral("rapport.pdf"), QStringLiteral("remplissage")}));
}

void TestEcriture::offrePdfSurDisquePlein_data()
{
    QTest::addColumn<qint64>("libre");
    QTest::newRow("8 kB free") << qint64(8192);
    QTest::newRow("all but the last bytes") << presqueAssez;
}

void TestEcriture::offrePdfSurDisquePlein()
{
    QFETCH(qint64, libre);
    if (const QString raison = m_disque.sansRemplissage(); !raison.isEmpty())
        QSKIP(qPrintable(raison));
    for (const QString &nom : contenuDisque())
        QVERIFY(QFile::remove(m_disque.filePath(nom)));

    // A good report saved by the offer, then the disk filled and the offer taken again.
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceScript service;
    service.liste = ListeFiles{};
    ChoixScript choix;
    CommandeImprimer commande(dialogues, marqueur, service, choix, [] {});
    const QString chemin = m_disque.filePath(QStringLiteral("rapport.pdf"));
    choix.reponse = chemin;
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("800"), 0, 10, 5, 30, 90);
    commande.executer(feuille, logoTest());
    QCOMPARE(dialogues.boites.size(), 2);
    QCOMPARE(pagesPdf(chemin).size(), 2);
    const QByteArray bon = lire(chemin);

    remplir(place(libre, bon.size()));
    QSettings().clear();
    dialogues.boites.clear();
    commande.executer(feuille, logoTest());

    QCOMPARE(dialogues.boites.size(), 2);
    const Boite &erreur = dialogues.boites[1];
    QCOMPARE(erreur.titre, QStringLiteral("LANEPACEv1 - Impression"));
    QCOMPARE(erreur.icone, Icone::Critique);
    const QString debut = QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier :") + cr + chemin + cr + cr;
    QVERIFY2(erreur.texte.startsWith(debut) && erreur.texte.size() > debut.size(), qPrintable(erreur.texte));
    // The good report stays as it was, and nothing else is left.
    QCOMPARE(lire(chemin), bon);
    QCOMPARE(contenuDisque(), (QStringList{QStringLiteral("rapport.pdf"), QStringLiteral("remplissage")}));
    // Nothing was saved: no folder to remember.
    QVERIFY(!QSettings().contains(QStringLiteral("impression/dossierPdf")));
}

void TestEcriture::travailSurDisquePlein()
{
    if (const QString raison = m_disque.sansRemplissage(); !raison.isEmpty())
        QSKIP(qPrintable(raison));
    for (const QString &nom : contenuDisque())
        QVERIFY(QFile::remove(m_disque.filePath(nom)));
    remplir(8192);

    // The print job's file drawn on the full disk: the printer's error box, and nothing to
    // hand over.
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceScript service;
    service.dossier = m_disque.chemin();
    ChoixScript choix;
    CommandeImprimer commande(dialogues, marqueur, service, choix, [] {});
    commande.executer(feuilleTest(QStringLiteral("750"), 0, 9, 0, 0, 95), logoTest());

    QCOMPARE(dialogues.boites.size(), 2);
    const Boite &erreur = dialogues.boites[1];
    QCOMPARE(erreur.titre, QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"));
    const QString debut = QStringLiteral("Erreur N° 482\nLe document n'a pas pu être écrit dans le fichier « ") + m_disque.chemin()
                          + QStringLiteral("/lanepace-");
    QVERIFY2(erreur.texte.startsWith(debut) && erreur.texte.contains(QStringLiteral(".travail » : ")), qPrintable(erreur.texte));
    // No job is handed over, and no job file is left.
    QVERIFY(service.remises.isEmpty());
    QCOMPARE(contenuDisque(), QStringList{QStringLiteral("remplissage")});
}

QTEST_MAIN(TestEcriture)
#include "tst_ecriture.moc"

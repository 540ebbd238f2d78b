/*
 * Tests the print command against scripted doubles for its boxes, its in-progress marker, the
 * print service and the output chooser, all held in one Banc per case. Each case builds a sheet
 * with feuilleTest, runs the command, then checks the boxes shown in order. It also reads back the
 * pages handed to the service as PDF text, checks that no job file is left, and checks that the
 * marker went to true and back to false. The cases cover cancelling, printing again mid-run,
 * failures per page, no printer (with a PDF file instead), the remembered save folder, a silent
 * service, and the end of the command waiting for a hung task. initTestCase gives the run its own
 * home folder, and init clears the settings before each case.
 */
#include "boites_impression.h"
#include "commande_imprimer.h"
#include "dossier_refusant.h"
#include "doubles_impression.h"
#include "garde_erreur.h"
#include "issue_texte.h"
#include "lecture_pdf.h"
#include "page_pdf.h"
#include "postscript.h"
#include "pouls.h"
#include "rapport_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Why there is no printer to ask about.
enum class SansImprimante { AucuneFile, ServiceMuet, SansNom, SansPort };

// Registered so these types can be columns of the QTest data tables below and read back with
// QFETCH.
Q_DECLARE_METATYPE(FeuilleCourse)
Q_DECLARE_METATYPE(SansImprimante)
Q_DECLARE_METATYPE(Issue::Genre)
Q_DECLARE_METATYPE(ChoixSortie::Sortie)

using namespace std::chrono_literals;

// Each private slot is run by QTest as a test; a slot ending in _data fills the rows for the slot
// of the same name, initTestCase runs once and init runs before every case.
class TestCommande : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void boites_data();
    void boites();
    void messageCache();
    void annuler();
    void pages_data();
    void pages();
    void marqueurPendantLaCommande();
    void secondeImpressionRefusee();
    void impressionDejaEnCours();
    void pannePremierePage();
    void remise_data();
    void remise();
    void sansImprimante_data();
    void sansImprimante();
    void dossierRetenu();
    void sansDefaut_data();
    void sansDefaut();
    void serviceQuiSeTait_data();
    void serviceQuiSeTait();
    void fenetreRepondPendantLAttente();
    void finAttendLesTaches();

private:
    // Kept for the whole run; its path is the HOME of the test, so expected proposals are built
    // from it, as in sansImprimante and dossierRetenu.
    QTemporaryDir m_maison;
};

namespace {

// The title expected on the command's ordinary boxes; the printer error boxes and the hidden
// message carry other titles.
QString titre()
{
    return QStringLiteral("LANEPACEv1 - Impression");
}
// Lines inside the expected box texts are separated by this character, whereas the expected error
// 482 text in pannePremierePage uses '\n'.
const QChar cr = QChar(13);

// One per case, so no state leaks between cases. commande is declared after the doubles it is
// given, so they are built before it, and it is destroyed before them and before lecture's members
// are used by nothing else. The callback counts each yield of the command in cessions and then
// runs pendantCession, which lets a case act in the middle of a run.
struct Banc
{
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceScript service;
    ChoixScript choix;
    // Number of times the command called its yield callback; tests compare it to exact counts and
    // use it to pick a moment, such as the sixth yield.
    int cessions = 0;
    std::function<void()> pendantCession;
    CommandeImprimer commande{dialogues, marqueur, service, choix, [this] {
                                  ++cessions;
                                  if (pendantCession)
                                      pendantCession();
                              }};
    // The folder handed to pagesRemises when the hand-overs are read back as PDF files.
    QTemporaryDir lecture;

    // The checks written right after each call assume the command has finished by the time this
    // returns.
    void imprimer(const FeuilleCourse &feuille) { commande.executer(feuille, logoTest()); }

    // The pages handed over to the service, in order, as PDF files.
    QStringList remises() const { return pagesRemises(service, lecture.path()); }
    // Each of them read back: the text of its only page.
    QStringList textesRemis() const
    {
        // One entry per hand-over, in the order the service received them.
        QStringList textes;
        for (const QString &chemin : remises()) {
            const QStringList pages = pagesPdf(chemin);
            // A file with more than one page becomes "<n pages>": for instance a two-page file
            // gives "<2 pages>", which contains no "Page k sur n" text, so the page checks fail
            // visibly.
            textes << (pages.size() == 1 ? resserre(pages.first()) : QStringLiteral("<%1 pages>").arg(pages.size()));
        }
        return textes;
    }
    // No job file is left in the service's folder.
    bool sansTravaux() const { return QDir(service.dossierTravaux()).isEmpty(QDir::Files | QDir::Hidden | QDir::System); }
};

// The sheet that brings up the hidden message: 800 m at 143 %; the 142 % row of boites_data shows
// the last value decides it. At 12.5 m per row, 800 m gives 64 rows, so two pages.
FeuilleCourse entreesCachees()
{
    return feuilleTest(QStringLiteral("800"), 0, 49, 21, 20, 143);
}

// A row of the sheet as pdftotext reads it on its line.
QString rangee(const RangeeFeuille &cellules)
{
    // Cells joined by single spaces, so a whole row can be looked for in the page text read back.
    return QStringList{cellules.begin(), cellules.end()}.join(QLatin1Char(' '));
}

// Builds the expected confirmation box: the page text, a blank line, the label and queue name,
// then "Port: " and the port. The defaults match the test queue; sansDefaut passes another queue
// and the label "Imprimante choisie: ".
Boite question(const QString &pages, const QString &nom = QStringLiteral("Imprimante de test"),
               const QString &port = QStringLiteral("file:///dev/null"), const QString &imprimante = QStringLiteral("Imprimante par défaut: "))
{
    return Boite{pages + cr + cr + imprimante + nom + cr + QStringLiteral("Port: ") + port,
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

// What CUPS says of a queue that refuses jobs.
QString raisonCups()
{
    // The script returns this as the refusal reason, and remise_data expects it verbatim at the
    // end of error 482.
    return QStringLiteral("Destination \"Imprimante de test\" is not accepting jobs. (server-error-not-accepting-jobs)");
}

Boite uneQuestion()
{
    // The question for a sheet that fits on one page, such as 100 m.
    return question(QStringLiteral("Impression de la Page 1/1."));
}

Boite deuxQuestion()
{
    // The question for two pages, such as 800 m (64 rows) or 1500 m (120 rows).
    return question(QStringLiteral("Impression des Pages 1/2 et 2/2."));
}

Boite rien()
{
    // Shown when there is nothing to print; it has only an Ok button, unlike the question.
    return Boite{QStringLiteral("Il n'y a aucunes données à imprimer !"), titre(), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite sansImprimanteBoite()
{
    // Offered when the listing worked but no usable queue came out of it, including a queue with
    // no name or no port.
    return Boite{QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.") + cr + cr
                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite serviceMuetBoite()
{
    // Offered when the listing itself got no answer; it differs from the box above only in its
    // opening lines.
    return Boite{QStringLiteral("Le service d'impression ne répond pas.") + cr
                     + QStringLiteral("La liste des imprimantes ne peut pas être lue.") + cr + cr
                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite fichierEcrit(const QString &chemin)
{
    // Confirms a written PDF, with the chosen path on its second line.
    return Boite{QStringLiteral("Le rapport est enregistré dans le fichier :") + cr + chemin, titre(), Icone::Information,
                 Boutons::Ok, Reponse::Ok};
}

// `delaiDepasse`: the window stopped waiting at the limit, and the service may still have it.
Boite pageNonRemise(int page, int pages, bool delaiDepasse = false)
{
    // For example pageNonRemise(2, 2, true) says page 2 of 2 was not handed over and adds the
    // sentence that it may still be printed; with false that sentence is left out.
    return Boite{QStringLiteral("Le service d'impression ne répond pas.") + cr
                     + QStringLiteral("La page %1 sur %2 n'a pas été remise à l'imprimante « Imprimante de test ».")
                           .arg(page)
                           .arg(pages)
                     + (delaiDepasse ? cr + QStringLiteral("S'il reprend, il peut encore l'imprimer.") : QString())
                     + cr + cr + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titre(), Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteCachee()
{
    // The hidden message has its own title and ends with ligneVersion, whose shape messageCache
    // checks.
    return Boite{QStringLiteral("Bravo, vous avez trouvé le message caché:") + cr + cr + ligneVersion(),
                 QStringLiteral("LANEPACEv1 - Copyright"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

} // namespace

// Runs once before all cases.
void TestCommande::initTestCase()
{
    // Called before anything is drawn, so every case uses the same setting.
    substituerPoliceRapport();
    // The PDF is proposed in the user's documents folder: a home of the test's own.
    QVERIFY(m_maison.isValid());
    // The proposed PDF path is taken from the documents location, so HOME points at the test's
    // folder.
    qputenv("HOME", QFile::encodeName(m_maison.path()));
    // Unset so neither variable can move the documents location away from HOME/Documents.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    // The folder must exist, since the expected proposals are built as HOME/Documents/...
    QVERIFY(QDir(m_maison.path()).mkdir(QStringLiteral("Documents")));
    // The run stops here when Ghostscript's gs is not on the path, with the package to install in
    // the message.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty(), "gs est absent (paquet ghostscript)");
}

// dossierRetenu shows the command remembers the last save folder in the settings; without clearing
// them, one case's save would change the path proposed in later cases.
void TestCommande::init()
{
    // Each case starts with no folder remembered from an earlier save.
    QSettings().clear();
}

void TestCommande::boites_data()
{
    // feuille is the sheet to print, attendues the boxes expected in order, and documents the
    // number of pages handed over.
    QTest::addColumn<FeuilleCourse>("feuille");
    QTest::addColumn<QList<Boite>>("attendues");
    QTest::addColumn<int>("documents");

    // 100 m at 12.5 m per row gives 8 rows, which fit on one page; this sheet is reused as both an
    // empty grid and a full one.
    const FeuilleCourse cent = feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90);
    QTest::newRow("empty grid: nothing to print") << sansResultat(cent) << QList<Boite>{rien()} << 0;
    // Without a calculation the hidden message is still shown, then the nothing-to-print box, and
    // no page goes out.
    QTest::newRow("hidden inputs, no calculation: hidden message, then nothing to print")
        << sansResultat(entreesCachees()) << QList<Boite>{boiteCachee(), rien()} << 0;
    QTest::newRow("hidden inputs after calculation: hidden message, then two pages (64 rows)")
        << entreesCachees() << QList<Boite>{boiteCachee(), deuxQuestion()} << 2;
    QTest::newRow("142 % instead of 143: no hidden message")
        << feuilleTest(QStringLiteral("800"), 0, 49, 21, 20, 142) << QList<Boite>{deuxQuestion()} << 2;
    QTest::newRow("100 m: one page") << cent << QList<Boite>{uneQuestion()} << 1;
    QTest::newRow("750 m: one page of 60 rows") << feuilleTest(QStringLiteral("750"), 0, 9, 0, 0, 95)
                                                 << QList<Boite>{uneQuestion()} << 1;
    QTest::newRow("1500 m: two pages") << feuilleTest(QStringLiteral("1500"), 0, 16, 0, 1, 90)
                                       << QList<Boite>{deuxQuestion()} << 2;
}

// The default script answers Ok to each box, so every page is drawn and handed over.
void TestCommande::boites()
{
    QFETCH(FeuilleCourse, feuille);
    QFETCH(QList<Boite>, attendues);
    QFETCH(int, documents);

    Banc banc;
    banc.imprimer(feuille);

    QCOMPARE(banc.dialogues.boites, attendues);
    // Each page handed over whole: a one-page PDF.
    const QStringList remis = banc.textesRemis();
    QCOMPARE(remis.size(), documents);
    // The k-th hand-over must carry "Page k+1 sur N", so pages go out whole and in order; for 800
    // m, "Page 1 sur 2" then "Page 2 sur 2".
    for (qsizetype k = 0; k < remis.size(); ++k)
        QVERIFY2(remis[k].contains(QStringLiteral("Page %1 sur %2").arg(k + 1).arg(documents)), qPrintable(remis[k]));
    QVERIFY(banc.sansTravaux());
    // Set once and cleared once, even when nothing was printed.
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

// The line must be the product name, a version of three dotted numbers in parentheses, a dash and
// a four-digit year, and nothing else.
void TestCommande::messageCache()
{
    // One line naming the product, its release and the year, and no one else.
    static const QRegularExpression ligne(QStringLiteral("^LANEPACEv1 \\(Version \\d+\\.\\d+\\.\\d+\\) - \\d{4}$"));
    QVERIFY2(ligne.match(ligneVersion()).hasMatch(), qPrintable(ligneVersion()));
}

// Annuler to the question ends the run at once.
void TestCommande::annuler()
{
    Banc banc;
    banc.dialogues.reponses = {Reponse::Annuler};
    // 800 m gives 64 rows, hence the two-page question.
    banc.imprimer(feuilleTest(QStringLiteral("800"), 0, 9, 0, 0, 90));

    QCOMPARE(banc.dialogues.boites, QList<Boite>{deuxQuestion()});
    // Nothing drawn, nothing handed over.
    QVERIFY(banc.service.remises.isEmpty());
    QVERIFY(banc.sansTravaux());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::pages_data()
{
    // premieresRangees is the 1-based first row of each page and lignes the row count of each
    // page; a page holds 60 rows of 12.5 m.
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QList<int>>("premieresRangees");
    QTest::addColumn<QList<int>>("lignes");

    QTest::newRow("12.5 m: one row") << QStringLiteral("12.50") << QList<int>{1} << QList<int>{1};
    QTest::newRow("750 m: 60 rows, one page") << QStringLiteral("750") << QList<int>{1} << QList<int>{60};
    // 762.5 / 12.5 = 61 rows: 60 on page 1, and row 61 alone on page 2.
    QTest::newRow("762.5 m: row 61 alone on page 2") << QStringLiteral("762.50") << QList<int>{1, 61} << QList<int>{60, 1};
    QTest::newRow("800 m: rows 61 to 64 on page 2") << QStringLiteral("800") << QList<int>{1, 61} << QList<int>{60, 4};
    QTest::newRow("1500 m: two pages of 60") << QStringLiteral("1500") << QList<int>{1, 61} << QList<int>{60, 60};
}

// Reads each hand-over with lirePdf to check its texts one by one.
void TestCommande::pages()
{
    QFETCH(QString, distance);
    QFETCH(QList<int>, premieresRangees);
    QFETCH(QList<int>, lignes);

    const FeuilleCourse feuille = feuilleTest(distance, 0, 20, 0, 0, 90);
    Banc banc;
    banc.imprimer(feuille);

    // One job per page, each a one-page PDF with its own rows of the sheet.
    QCOMPARE(banc.service.listes, 1);
    const QStringList remises = banc.remises();
    QCOMPARE(remises.size(), premieresRangees.size());
    for (qsizetype k = 0; k < remises.size(); ++k) {
        const QList<PagePdf> pages = lirePdf(remises[k]);
        QCOMPARE(pages.size(), 1);
        const PagePdf &page = pages.first();
        QVERIFY(std::any_of(page.textes.cbegin(), page.textes.cend(), [&](const TextePdf &t) {
            return t.texte.endsWith(QStringLiteral("Page %1 sur %2").arg(k + 1).arg(remises.size()));
        }));
        // The number of text items grows by five per row; for 60 rows, 11 + 300 + 1 = 312 items.
        QCOMPARE(page.textes.size(), 11 + 5 * lignes[k] + 1);
        // The first row of the page and its last one, straight from the sheet, and the
        // rows of no other page.
        const qsizetype premiere = premieresRangees[k] - 1;
        for (const qsizetype r : {premiere, premiere + lignes[k] - 1}) {
            QVERIFY(textePdf(page, feuille.lignes.at(r)[0]));
            QVERIFY(textePdf(page, feuille.lignes.at(r)[4]));
        }
        // The row just after the page must be missing from it. For 800 m, page 1 checks rows 0 and
        // 59 and rejects row 60, while page 2 checks rows 60 and 63 and has no next row to reject.
        if (premiere + lignes[k] < feuille.lignes.size())
            QVERIFY(!textePdf(page, feuille.lignes.at(premiere + lignes[k])[4]));
    }
}

void TestCommande::marqueurPendantLaCommande()
{
    // Samples the marker at every yield and while every box is shown; each sample must be true.
    Banc banc;
    QList<bool> pendant;
    banc.pendantCession = [&] { pendant.append(banc.marqueur.enCours); };
    banc.dialogues.pendantAffichage = [&](const Boite &) { pendant.append(banc.marqueur.enCours); };
    banc.imprimer(entreesCachees());

    // Two pages: five yields of the command (three before the question, one before each
    // page), six in each page; and two boxes.
    QCOMPARE(banc.cessions, 5 + 2 * 6);
    QCOMPARE(pendant.size(), banc.cessions + 2);
    QVERIFY(!pendant.contains(false));
    QVERIFY(!banc.marqueur.enCours);
}

// A second print started from inside a run must be turned away without touching the first one.
void TestCommande::secondeImpressionRefusee()
{
    Banc banc;
    const FeuilleCourse premier = feuilleTest(QStringLiteral("1500"), 0, 16, 0, 1, 90);
    const FeuilleCourse second = feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90);
    int tentatives = 0;
    // Print chosen again while page 1 is being drawn.
    banc.pendantCession = [&] {
        // Yields 1 to 3 come before the question and 4 before page 1, so yield 6 is the second one
        // inside the drawing of page 1.
        if (banc.cessions == 6) {
            ++tentatives;
            banc.imprimer(second);
        }
    };
    banc.imprimer(premier);

    QCOMPARE(tentatives, 1);
    // The nested call shows no box of its own, lists no printers and leaves the marker history as
    // it was.
    QCOMPARE(banc.dialogues.boites, QList<Boite>{deuxQuestion()});
    QCOMPARE(banc.service.listes, 1);
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
    // The first print's two pages, whole.
    const QStringList remis = banc.textesRemis();
    QCOMPARE(remis.size(), 2);
    // The 1500 m sheet has 120 rows, so page 2 holds indices 60 to 119, that is rows 61 to 120.
    QVERIFY(remis[1].contains(rangee(premier.lignes.at(60))));
    QVERIFY(remis[1].contains(rangee(premier.lignes.at(119))));
}

// When the marker already says a print is running, the command returns before any box, yield or
// listing. It never writes the marker, so the marker stays true.
void TestCommande::impressionDejaEnCours()
{
    Banc banc;
    banc.marqueur.enCours = true;
    banc.imprimer(entreesCachees());

    QVERIFY(banc.dialogues.boites.isEmpty());
    QCOMPARE(banc.cessions, 0);
    QCOMPARE(banc.service.listes, 0);
    QVERIFY(banc.marqueur.historique.isEmpty());
    QVERIFY(banc.marqueur.enCours);
}

void TestCommande::pannePremierePage()
{
    // The job folder refuses the first page's file, then takes files again.
    DossierRefusant dossier;
    // Skipped where a folder cannot be made to refuse files.
    if (!dossier.indisponible().isEmpty())
        QSKIP(qPrintable(dossier.indisponible()));
    Banc banc;
    banc.service.dossier = dossier.chemin();
    bool refuse = false;
    bool rendu = false;
    // The folder is made read-only while the question is shown, so page 1 cannot be prepared, and
    // writable again while the error box is shown, so page 2 can.
    banc.dialogues.pendantAffichage = [&](const Boite &) {
        if (banc.dialogues.boites.size() == 1)
            refuse = dossier.lectureSeule(true);
        else if (banc.dialogues.boites.size() == 2)
            rendu = dossier.lectureSeule(false);
    };
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("800"), 0, 9, 0, 0, 90);
    banc.imprimer(feuille);
    QVERIFY(refuse && rendu);

    QCOMPARE(banc.dialogues.boites.size(), 2);
    QCOMPARE(banc.dialogues.boites[0], deuxQuestion());
    const Boite &erreur = banc.dialogues.boites[1];
    QCOMPARE(erreur.titre, QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"));
    QCOMPARE(erreur.icone, Icone::Critique);
    const QString debut = QStringLiteral("Erreur N° 482\nLe document ne peut pas être préparé dans le dossier « %1 » : ").arg(dossier.chemin());
    // The error text must go on past the fixed start with the system's reason, whose wording is
    // not checked.
    QVERIFY2(erreur.texte.startsWith(debut) && erreur.texte.size() > debut.size(), qPrintable(erreur.texte));
    // Page 2 still goes, and no job file is left of page 1.
    const QStringList remis = banc.textesRemis();
    QCOMPARE(remis.size(), 1);
    QVERIFY(remis[0].contains(QStringLiteral("Page 2 sur 2")));
    QVERIFY(remis[0].contains(rangee(feuille.lignes.at(60))));
    // The failed page 1 leaves no file behind in the job folder.
    QCOMPARE(dossier.fichiers(), QStringList{});
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::remise_data()
{
    using Genre = Issue::Genre;
    // Each entry is the service's answer for one page, in order; pages past the end of the list
    // are taken.
    QTest::addColumn<QList<Genre>>("issues");   // what the service makes of page 1, then page 2
    QTest::addColumn<QList<Boite>>("attendues");
    QTest::addColumn<int>("remises");

    const Boite refus = boiteErreur(
        ErreurOutil(482, QStringLiteral("L'imprimante « Imprimante de test » n'a pas accepté le document : %1").arg(raisonCups())),
        QStringLiteral("LANEPACEv1 - ERREUR D'IMPRIMANTE"));
    QTest::newRow("both pages taken") << QList<Genre>{Genre::Faite, Genre::Faite} << QList<Boite>{deuxQuestion()} << 2;
    QTest::newRow("page 1 refused: the service's own reason, and page 2 still goes")
        << QList<Genre>{Genre::Echec, Genre::Faite} << QList<Boite>{deuxQuestion(), refus} << 2;
    QTest::newRow("no answer for page 1: page 2 is not sent, the PDF is offered")
        << QList<Genre>{Genre::SansReponse} << QList<Boite>{deuxQuestion(), pageNonRemise(1, 2)} << 1;
    QTest::newRow("page 2 stopped at the time limit: page 1 printed, the PDF is offered")
        << QList<Genre>{Genre::Faite, Genre::Abandonnee} << QList<Boite>{deuxQuestion(), pageNonRemise(2, 2, true)} << 2;
}

void TestCommande::remise()
{
    QFETCH(QList<Issue::Genre>, issues);
    QFETCH(QList<Boite>, attendues);
    QFETCH(int, remises);

    Banc banc;
    // The lambda is stored and copied as a std::function and is not mutable, so the page counter
    // lives behind a shared pointer it can change.
    auto suivante = std::make_shared<int>(0);
    banc.service.reponseRemise = [issues, suivante](const Arret &) {
        // value() with a default makes any page beyond the list succeed; for example the one-entry
        // SansReponse row would treat page 2 as done if it were sent.
        switch (issues.value((*suivante)++, Issue::Genre::Faite)) {
        case Issue::Genre::Echec:
            return Issue::echec(raisonCups());
        case Issue::Genre::SansReponse:
            return Issue::sansReponse();
        case Issue::Genre::Abandonnee:
            return Issue::abandonnee();
        default:
            return Issue::faite();
        }
    };
    // The question, then Annuler to any PDF offer.
    banc.dialogues.reponses = {Reponse::Ok, Reponse::Annuler};
    banc.imprimer(feuilleTest(QStringLiteral("800"), 0, 9, 0, 0, 90));

    QCOMPARE(banc.dialogues.boites, attendues);
    // Each page is handed over once drawn, whole, before the next one is drawn.
    QCOMPARE(banc.service.remises.size(), remises);
    const QStringList remis = banc.textesRemis();
    for (int k = 0; k < remises; ++k) {
        QCOMPARE(banc.service.remises[k].file, QStringLiteral("Imprimante de test"));
        QVERIFY(remis[k].contains(QStringLiteral("Page %1 sur 2").arg(k + 1)));
    }
    QVERIFY(banc.sansTravaux());
    // Annuler to the PDF offer means the file dialog is never opened.
    QVERIFY(banc.choix.proposes.isEmpty());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::sansImprimante_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<SansImprimante>("cas");
    QTest::addColumn<QList<Reponse>>("reponses");
    // An empty name stands for the file dialog being closed without a choice.
    QTest::addColumn<QString>("fichier");   // the dialog's answer, under the test's folder
    QTest::addColumn<int>("pages");         // -1: the file cannot be written
    // Whether the file dialog is expected to be opened at all.
    QTest::addColumn<bool>("dialogue");

    const auto aucune = SansImprimante::AucuneFile;
    const auto muet = SansImprimante::ServiceMuet;
    QTest::newRow("no queue, Annuler: nothing more") << QStringLiteral("800") << aucune << QList<Reponse>{Reponse::Annuler}
                                                     << QString() << 0 << false;
    QTest::newRow("service silent, Annuler: nothing more") << QStringLiteral("800") << muet << QList<Reponse>{Reponse::Annuler}
                                                           << QString() << 0 << false;
    QTest::newRow("file dialog closed: nothing written") << QStringLiteral("800") << muet << QList<Reponse>{}
                                                         << QString() << 0 << true;
    QTest::newRow("no queue, 100 m: one page in the file") << QStringLiteral("100") << aucune << QList<Reponse>{}
                                                           << QStringLiteral("rapport 100.pdf") << 1 << true;
    QTest::newRow("service silent, 800 m: both pages in one file") << QStringLiteral("800") << muet << QList<Reponse>{}
                                                                   << QStringLiteral("rapport 800.pdf") << 2 << true;
    QTest::newRow("a queue with no name: the same offer") << QStringLiteral("12.50") << SansImprimante::SansNom
                                                          << QList<Reponse>{} << QStringLiteral("rapport 12.pdf") << 1 << true;
    QTest::newRow("a name but no port: the same offer") << QStringLiteral("12.50") << SansImprimante::SansPort
                                                         << QList<Reponse>{} << QStringLiteral("rapport 12.pdf") << 1 << true;
    QTest::newRow("folder that does not exist") << QStringLiteral("800") << aucune << QList<Reponse>{}
                                                 << QStringLiteral("absent/rapport.pdf") << -1 << true;
    QTest::newRow("a folder as the file") << QStringLiteral("800") << muet << QList<Reponse>{} << QStringLiteral(".")
                                          << -1 << true;
}

// The first box depends only on whether the service was silent; the rest follows from the answer
// given to it and from the file dialog.
void TestCommande::sansImprimante()
{
    QFETCH(QString, distance);
    QFETCH(SansImprimante, cas);
    QFETCH(QList<Reponse>, reponses);
    QFETCH(QString, fichier);
    QFETCH(int, pages);
    QFETCH(bool, dialogue);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // Empty means the dialog was closed; "." cleans to the temporary folder itself, which cannot
    // be written as a file.
    const QString chemin = fichier.isEmpty() ? QString() : QDir::cleanPath(dossier.filePath(fichier));

    Banc banc;
    FileImpression file = ServiceScript::fileDeTest();
    switch (cas) {
    case SansImprimante::AucuneFile:
        // The listing answered, but with no queue and no default.
        banc.service.liste = ListeFiles{true, {}, std::nullopt};
        break;
    case SansImprimante::ServiceMuet:
        // Default-built, it stands for a listing that got no answer, per the ServiceMuet case and
        // its box.
        banc.service.liste = ListeFiles{};
        break;
    case SansImprimante::SansNom:
        file.nom.clear();
        // The queue is listed and is the default, but with its name or port cleared it is treated
        // as no printer.
        banc.service.liste = ListeFiles{true, {file}, file};
        break;
    case SansImprimante::SansPort:
        file.port.clear();
        banc.service.liste = ListeFiles{true, {file}, file};
        break;
    }
    banc.dialogues.reponses = reponses;
    banc.choix.reponse = chemin;
    const FeuilleCourse feuille = feuilleTest(distance, 0, 20, 0, 0, 90);
    banc.imprimer(feuille);

    QCOMPARE(banc.dialogues.boites.first(), cas == SansImprimante::ServiceMuet ? serviceMuetBoite() : sansImprimanteBoite());
    QVERIFY(banc.service.remises.isEmpty());
    QCOMPARE(banc.choix.proposes,
             dialogue ? QStringList{m_maison.path() + QStringLiteral("/Documents/LANEPACEv1 - ") + distance
                                    + QStringLiteral(" m à 90 %.pdf")}
                      : QStringList{});
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
    // Nothing is drawn for the printer that is not there.
    QVERIFY(banc.sansTravaux());

    // A failed write shows a critical box with only Ok, and nothing is left in the folder.
    if (pages < 0) {
        QCOMPARE(banc.dialogues.boites.size(), 2);
        const Boite &erreur = banc.dialogues.boites[1];
        QCOMPARE(erreur.titre, titre());
        QCOMPARE(erreur.icone, Icone::Critique);
        QCOMPARE(erreur.boutons, Boutons::Ok);
        const QString debut = QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier :") + cr + chemin
                              + cr + cr;
        QVERIFY2(erreur.texte.startsWith(debut) && erreur.texte.size() > debut.size(), qPrintable(erreur.texte));
        QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
        return;
    }

    // Annuler to the offer, or a closed dialog, writes nothing and shows no further box.
    if (pages == 0) {
        QCOMPARE(banc.dialogues.boites.size(), 1);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
        return;
    }
    // Once written, the box says where.
    QCOMPARE(banc.dialogues.boites.size(), 2);
    QCOMPARE(banc.dialogues.boites[1], fichierEcrit(chemin));
    const QStringList texte = pagesPdf(chemin);
    QCOMPARE(texte.size(), pages);
    for (int k = 0; k < pages; ++k) {
        const QString page = resserre(texte[k]);
        QVERIFY2(page.contains(QStringLiteral("Page %1 sur %2").arg(k + 1).arg(pages)), qPrintable(page));
        // Each page of the file carries the site address, the observations heading and the
        // warning, not only the table.
        QVERIFY(page.contains(QStringLiteral("https://www.lanepacev1.fr")));
        QVERIFY(page.contains(QStringLiteral("Observations:")));
        QVERIFY(page.contains(QStringLiteral("ATTENTION ! : si vous utilisez ce produit")));
    }
    // The last row of the table, on the last page.
    QVERIFY2(resserre(texte.last()).contains(rangee(feuille.lignes.constLast())), qPrintable(texte.last()));
    // The file is the report a PostScript printer gets as well.
    QTemporaryDir postscript;
    QVERIFY(postscript.isValid());
    // Ghostscript must find no faults in the written file; the returned list holds each fault
    // found.
    const QStringList defauts = defautsPostScript(chemin, postscript.path());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

// The first proposal is in Documents, since init cleared the settings.
void TestCommande::dossierRetenu()
{
    // The file goes where the user chose; the next offer starts there, until that folder
    // is gone.
    QTemporaryDir ailleurs;
    QVERIFY(ailleurs.isValid());
    const QString sousDossier = ailleurs.filePath(QStringLiteral("rapports"));
    QVERIFY(QDir().mkpath(sousDossier));
    const QString documents = m_maison.path() + QStringLiteral("/Documents/LANEPACEv1 - 100 m à 90 %.pdf");

    Banc banc;
    banc.service.liste = ListeFiles{};
    const FeuilleCourse contenu = feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90);
    banc.choix.reponse = sousDossier + QStringLiteral("/essai.pdf");
    banc.imprimer(contenu);
    // The chosen name, essai.pdf, is kept, so the confirmation shows that exact path.
    QCOMPARE(banc.dialogues.boites, (QList<Boite>{serviceMuetBoite(), fichierEcrit(banc.choix.reponse)}));
    QCOMPARE(pagesPdf(banc.choix.reponse).size(), 1);

    // Given up at the dialog: the folder remembered stays.
    banc.choix.reponse.clear();
    banc.imprimer(contenu);
    banc.imprimer(contenu);
    // After a save in sousDossier, both later offers start there with the default name, even
    // though neither run saved anything.
    QCOMPARE(banc.choix.proposes, (QStringList{documents, sousDossier + QStringLiteral("/LANEPACEv1 - 100 m à 90 %.pdf"),
                                               sousDossier + QStringLiteral("/LANEPACEv1 - 100 m à 90 %.pdf")}));

    // Once the remembered folder is gone, the offer falls back to Documents.
    QVERIFY(QDir(sousDossier).removeRecursively());
    banc.imprimer(contenu);
    QCOMPARE(banc.choix.proposes.last(), documents);
}

void TestCommande::sansDefaut_data()
{
    // sortie is the user's pick in the chooser, file the queue picked, remises the hand-overs
    // expected, and fichier whether a PDF is expected.
    QTest::addColumn<ChoixSortie::Sortie>("sortie");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("remises");
    QTest::addColumn<bool>("fichier");

    QTest::newRow("a queue chosen: the question names it, the page goes to it")
        << ChoixSortie::Sortie::File << QStringLiteral("File B") << 1 << false;
    QTest::newRow("the PDF chosen: straight to the file dialog") << ChoixSortie::Sortie::Pdf << QString() << 0 << true;
    QTest::newRow("given up: nothing more") << ChoixSortie::Sortie::Aucune << QString() << 0 << false;
}

// Two queues are listed with no default, so the command asks the chooser before anything else.
void TestCommande::sansDefaut()
{
    QFETCH(ChoixSortie::Sortie, sortie);
    QFETCH(QString, file);
    QFETCH(int, remises);
    QFETCH(bool, fichier);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    Banc banc;
    const FileImpression a{QStringLiteral("File A"), QStringLiteral("ipp://a.local/ipp/print"), std::nullopt};
    const FileImpression b{QStringLiteral("File B"), QStringLiteral("socket://b.local"), std::nullopt};
    banc.service.liste = ListeFiles{true, {a, b}, std::nullopt};
    banc.choix.sortie = ChoixSortie{sortie, file};
    banc.choix.reponse = dossier.filePath(QStringLiteral("rapport.pdf"));
    banc.imprimer(feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90));

    QCOMPARE(banc.choix.textesSortie,
             QStringList{QStringLiteral("Aucune imprimante par défaut n'est choisie sur cet ordinateur.") + cr
                         + QStringLiteral("Choisissez l'imprimante de cette impression, ou enregistrez le rapport dans un "
                                          "fichier PDF :")});
    // The chooser is offered the queue names once, in the order listed.
    QCOMPARE(banc.choix.filesProposees, QList<QStringList>{(QStringList{a.nom, b.nom})});

    QList<Boite> attendues;
    // Only a chosen queue leads to the question, naming queue B and its port with the "Imprimante
    // choisie: " label; the PDF choice goes straight to the file dialog.
    if (sortie == ChoixSortie::Sortie::File)
        attendues << question(QStringLiteral("Impression de la Page 1/1."), b.nom, b.port, QStringLiteral("Imprimante choisie: "));
    if (fichier)
        attendues << fichierEcrit(banc.choix.reponse);
    QCOMPARE(banc.dialogues.boites, attendues);
    QCOMPARE(banc.service.remises.size(), remises);
    for (const auto &remise : banc.service.remises)
        QCOMPARE(remise.file, file);
    QCOMPARE(banc.choix.proposes.size(), fichier ? 1 : 0);
    QCOMPARE(pagesPdf(banc.choix.reponse).size(), fichier ? 1 : 0);
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
}

void TestCommande::serviceQuiSeTait_data()
{
    // false makes the listing hang; true makes page 1's hand-over hang.
    QTest::addColumn<bool>("pendantRemise");   // false: the listing hangs; true: page 1's hand-over
    QTest::addColumn<bool>("annuler");         // the user cancels the wait
    QTest::addColumn<QList<Boite>>("attendues");
    QTest::addColumn<int>("documents");

    QTest::newRow("the listing hangs: past its limit, the service does not answer") << false << false
                                                                                  << QList<Boite>{serviceMuetBoite()} << 0;
    QTest::newRow("the listing cancelled: nothing more") << false << true << QList<Boite>{} << 0;
    QTest::newRow("page 1 hangs: past its limit, page 2 is not drawn, the PDF is offered")
        << true << false << QList<Boite>{deuxQuestion(), pageNonRemise(1, 2, true)} << 1;
    QTest::newRow("page 1 cancelled: nothing more, page 2 is not drawn") << true << true << QList<Boite>{deuxQuestion()} << 1;
}

// Both limits are 300 ms, and a cancel, when asked for, comes after 100 ms, before the limit.
void TestCommande::serviceQuiSeTait()
{
    QFETCH(bool, pendantRemise);
    QFETCH(bool, annuler);
    QFETCH(QList<Boite>, attendues);
    QFETCH(int, documents);

    Banc banc;
    banc.service.delaisTest = DelaisImpression{300ms, 300ms};
    // The hung task writes here how it was stopped, cancelled or timed out, so the two cases can
    // be told apart.
    auto vu = std::make_shared<std::atomic<ArretVu>>(ArretVu::Aucun);
    if (pendantRemise)
        banc.service.reponseRemise = tacheMuette<Issue>(vu);
    else
        banc.service.pendantListe = tacheMuette<ListeFiles>(vu);
    const QString attendue = pendantRemise ? QStringLiteral("Envoi de la page 1 sur 2 à l'imprimante « Imprimante de test »…")
                                           : QStringLiteral("Recherche des imprimantes…");
    if (annuler) {
        // Cancels the wait whose text is attendue, 100 ms after it appears.
        banc.choix.annulerAttenteApres(attendue, 100ms);
    }
    // OK to the question, then Annuler to the PDF offer.
    banc.dialogues.reponses = pendantRemise ? QList<Reponse>{Reponse::Ok, Reponse::Annuler} : QList<Reponse>{Reponse::Annuler};
    banc.imprimer(feuilleTest(QStringLiteral("800"), 0, 9, 0, 0, 90));

    QCOMPARE(banc.dialogues.boites, attendues);
    QCOMPARE(banc.choix.attentes.last(), attendue);
    // Every wait that was shown was also ended, and none is still open.
    QCOMPARE(banc.choix.finsAttente, banc.choix.attentes.size());
    QVERIFY(!banc.choix.enAttente());
    // In the hand-over cases, page 1 counts as handed over even though it hangs; page 2 never is.
    QCOMPARE(banc.service.remises.size(), documents);
    QVERIFY(banc.choix.proposes.isEmpty());
    QCOMPARE(banc.marqueur.historique, (QList<bool>{true, false}));
    // The hung task was told, and why.
    QTRY_COMPARE(vu->load(), annuler ? ArretVu::Annule : ArretVu::Depasse);
}

void TestCommande::fenetreRepondPendantLAttente()
{
    Banc banc;
    // Only the listing limit is changed here, to 1.5 s, so the wait lasts long enough to be
    // measured.
    banc.service.delaisTest.liste = 1500ms;
    banc.service.pendantListe = tacheMuette<ListeFiles>();
    banc.dialogues.reponses = {Reponse::Annuler};
    Pouls pouls;
    pouls.demarrer();
    banc.imprimer(feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90));
    pouls.arreter();

    QCOMPARE(banc.dialogues.boites, QList<Boite>{serviceMuetBoite()});
    // Across the 1.5 s wait, no gap between beats may reach 1 s, and there must be at least 10
    // beats.
    QVERIFY2(pouls.plusLongSilence() < 1s, qPrintable(QString::number(pouls.plusLongSilence().count())));
    QVERIFY(pouls.battements() >= 10);
}

void TestCommande::finAttendLesTaches()
{
    // A hand-over the window stopped waiting for goes on until it has cancelled its job, as
    // CUPS's does for up to 3 s: the command's end waits for it, so that no task is left
    // running (inside the print library, holding the job file) once the command is gone,
    // and that wait ends with the task.
    auto finie = std::make_shared<std::atomic<bool>>(false);
    QString travail;
    QElapsedTimer montre;
    {
        Banc banc;
        // The task keeps running until it is told to stop, then 700 ms longer before it ends and
        // sets finie.
        banc.service.reponseRemise = [finie](const Arret &arret) {
            while (!arret.arrete())
                std::this_thread::sleep_for(10ms);
            std::this_thread::sleep_for(700ms);
            finie->store(true);
            return Issue::abandonnee();
        };
        // The wait for page 1 is cancelled after 100 ms, so the run returns while the task is
        // still running.
        banc.choix.annulerAttenteApres(QStringLiteral("Envoi de la page 1"), 100ms);
        banc.dialogues.reponses = {Reponse::Ok};
        banc.imprimer(feuilleTest(QStringLiteral("100"), 0, 1, 1, 23, 90));
        QCOMPARE(banc.service.remises.size(), 1);
        travail = banc.service.remises.first().chemin;
        // The window was not kept waiting for the task.
        QVERIFY(!finie->load());
        QVERIFY(QFile::exists(travail));
        // Started just before the Banc is destroyed, so it times that destruction.
        montre.start();
    }
    // Destroying the Banc returned only after the task ended, and within 5 s.
    QVERIFY(finie->load());
    QVERIFY2(montre.elapsed() < 5000, qPrintable(QString::number(montre.elapsed())));
    // The job file went with the task.
    QVERIFY(!QFile::exists(travail));
}

// Generates main for this test class; the .moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestCommande)
#include "tst_commande.moc"

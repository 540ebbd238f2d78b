/*
 * Checks that the Print command, its boxes, waits, queue choice, proposed file name, printer error
 * box and system error reasons all come out in English when English is installed. Each text is
 * compared with its expected English and also searched for any French source string of the listed
 * translation contexts, taken from the catalogue. The command runs on the Banc's scripted doubles.
 * Tasks answer only after their wait is shown, so the wait texts are recorded. raisons checks the
 * error wording for chosen errno values and for the whole range.
 */
#include "boites_impression.h"
#include "commande_imprimer.h"
#include "doubles_impression.h"
#include "ecriture_verifiee.h"
#include "garde_erreur.h"
#include "langue.h"
#include "lecture_pdf.h"
#include "pdf_rapport.h"
#include "rapport_test.h"
#include "sources_catalogue.h"

#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

// Lets Boite be used as a QTest data column, as boites_data needs.
Q_DECLARE_METATYPE(Boite)

// The Print command and the saving of files in English: their boxes, the signs of a wait,
// the choice of a queue, the proposed file name, the printer's error box and the system's
// reasons, each one English and none of them French.
class TestImpressionAnglais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void boites_data();
    void boites();
    void refus();
    void sansImprimante_data();
    void sansImprimante();
    void sansDefaut();
    void raisons_data();
    void raisons();

private:
    // Fails the test on any French text of `boites`.
    void verifierAnglais(const QList<Boite> &boites, const QStringList &autres = {});

    // French source strings of the listed contexts, loaded once. verifierAnglais searches each
    // checked text for any of them.
    QList<SourceFrancaise> m_francais;
};

namespace {

// Separator of the lines in the boxes' texts, which the expected texts below are built with.
const QChar cr = retourChariot;
const QString titre = u"LANEPACEv1 - Print"_s;

// An expected box with an information icon and only an Ok button. It takes the Print title unless
// another title is given.
Boite information(const QString &texte, const QString &titreBoite = titre)
{
    return Boite{texte, titreBoite, Icone::Information, Boutons::Ok, Reponse::Ok};
}

// An expected Ok/Cancel question under the Print title, as the PDF offer and the print question
// are shown.
Boite question(const QString &texte)
{
    return Boite{texte, titre, Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

// An expected error box with the critical icon and an Ok button, under a title the caller gives.
Boite critique(const QString &texte, const QString &titreBoite)
{
    return Boite{texte, titreBoite, Icone::Critique, Boutons::Ok, Reponse::Ok};
}

const QString offrePdf = u"Do you want to save the report as a PDF file?"_s;

// The Print command on test doubles: a service with its default queue, scripted boxes and dialogs.
struct Banc
{
    DialoguesScript dialogues;
    MarqueurTest marqueur;
    ServiceScript service;
    ChoixScript choix;
    // commande is declared last, so the four doubles it is built on already exist when it is
    // constructed.
    CommandeImprimer commande{dialogues, marqueur, service, choix, [] {}};
};

} // namespace

void TestImpressionAnglais::initTestCase()
{
    substituerPoliceRapport();
    // Locale and translations are set for the whole run, before any box or reason is built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(installerTraductions(Langue::Anglais));
    m_francais = sourcesFrancaises({u"BoitesImpression"_s, u"CommandeImprimer"_s, u"EcritureVerifiee"_s, u"Enregistrement"_s,
                                    u"GardeErreur"_s, u"ErreurOutil"_s, u"PdfRapport"_s, u"Rapport"_s, u"ServiceCups"_s,
                                    u"Travaux"_s});
    // A small count would mean the catalogue was not read, and every French check would then pass
    // without testing anything.
    QVERIFY(m_francais.size() > 50);
}

void TestImpressionAnglais::init()
{
    // No folder remembered from an earlier save: the file is proposed in Documents, or home.
    QSettings().clear();
}

void TestImpressionAnglais::verifierAnglais(const QList<Boite> &boites, const QStringList &autres)
{
    // Each box's text and title join the extra texts. Any text that holds a French source string
    // fails, with the matches named.
    QStringList textes = autres;
    for (const Boite &boite : boites)
        textes << boite.texte << boite.titre;
    for (const QString &texte : std::as_const(textes)) {
        const QStringList francais = francaisDans(texte, m_francais);
        QVERIFY2(francais.isEmpty(), qPrintable(texte + u"\n  French: "_s + francais.join(u", "_s)));
    }
}

void TestImpressionAnglais::boites_data()
{
    QTest::addColumn<Boite>("boite");
    QTest::addColumn<Boite>("attendue");

    QTest::newRow("nothing to print") << boiteRienAImprimer() << information(u"There is nothing to print!"_s);
    QTest::newRow("one page, default printer")
        << boiteQuestion(false, u"Office"_s, u"ipp://serveur/printers/office"_s)
        << question(u"Printing page 1/1."_s + cr + cr + u"Default printer: Office"_s + cr + u"Port: ipp://serveur/printers/office"_s);
    // The boxes are compared whole, so text, title, icon, buttons and answer must all match.
    QTest::newRow("two pages, printer chosen") << boiteQuestion(true, u"Office"_s, u"usb://HP/LaserJet"_s, false)
                                               << question(u"Printing pages 1/2 and 2/2."_s + cr + cr + u"Chosen printer: Office"_s
                                                           + cr + u"Port: usb://HP/LaserJet"_s);
    QTest::newRow("no printer") << boiteSansImprimante()
                                << question(u"No printer is installed on this computer."_s + cr + cr + offrePdf);
    QTest::newRow("service silent on the list")
        << boiteServiceMuet()
        << question(u"The print service is not responding."_s + cr + u"The list of printers cannot be read."_s + cr + cr + offrePdf);
    QTest::newRow("service silent on a page, past its time")
        << boiteServiceMuet(2, 2, u"Office"_s, true)
        << question(u"The print service is not responding."_s + cr + u"Page 2 of 2 was not handed to the printer “Office”."_s + cr
                    + u"If it comes back, it may still print it."_s + cr + cr + offrePdf);
    // raisonSysteme(EROFS) supplies the last line of the box, in the system's English.
    QTest::newRow("report not saved") << boiteFichierNonEcrit(u"/media/cle/r.pdf"_s, raisonSysteme(EROFS), Document::RapportEnregistre)
                                      << critique(u"The report could not be saved to the file:"_s + cr + u"/media/cle/r.pdf"_s + cr + cr
                                                      + u"Read-only file system"_s,
                                                  u"LANEPACEv1 - Save as PDF"_s);
    QTest::newRow("table saved") << boiteFichierEcrit(u"/home/coach/t.xlsx"_s, Document::Tableau)
                                 << information(u"The table was saved to the file:"_s + cr + u"/home/coach/t.xlsx"_s,
                                                u"LANEPACEv1 - Export the table"_s);
    QTest::newRow("hidden message") << boiteMessageCache()
                                    << information(u"Well done, you found the hidden message:"_s + cr + cr + ligneVersion(),
                                                   u"LANEPACEv1 - Copyright"_s);
}

void TestImpressionAnglais::boites()
{
    QFETCH(Boite, boite);
    QFETCH(Boite, attendue);
    QCOMPARE(boite, attendue);
    verifierAnglais({boite});
}

void TestImpressionAnglais::refus()
{
    // The queue refuses the page: the question, then the printer's error box; the waits named.
    // Each task answers only once its wait is shown: a task that ends before the window
    // starts waiting shows no wait, and the texts of the waits are what this checks.
    Banc banc;
    // The count of waits shown is shared by pointer with every callback and is atomic, because the
    // tasks read it while the window shows its waits.
    auto vues = std::make_shared<std::atomic<int>>(0);
    banc.choix.pendantAttente = [vues](const QString &) { ++*vues; };
    const auto apresAttente = [vues](int n) {
        // Polls every 10 ms, at most 500 times, so a task whose wait never shows gives up after
        // about 5 s.
        for (int i = 0; i < 500 && *vues < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The default list is copied into the callback before the callback replaces it, and that list
    // is returned once the first wait, looking for printers, is shown.
    banc.service.pendantListe = [apresAttente, liste = banc.service.liste](const Arret &) {
        apresAttente(1);
        return liste;
    };
    // Answers after the second wait, the sending of the page, with a refusal whose reason appears
    // as it stands in the error box.
    banc.service.reponseRemise = [apresAttente](const Arret &) {
        apresAttente(2);
        return Issue::echec(u"server-error-not-accepting-jobs"_s);
    };
    banc.commande.executer(feuilleTest(u"100"_s, 0, 1, 5, 0, 90), logoTest());

    const QList<Boite> attendues{
        question(u"Printing page 1/1."_s + cr + cr + u"Default printer: Imprimante de test"_s + cr + u"Port: file:///dev/null"_s),
        critique(u"Error No. 482\nThe printer “Imprimante de test” did not accept the document: server-error-not-accepting-jobs"_s,
                 u"LANEPACEv1 - PRINTER ERROR"_s)};
    QCOMPARE(banc.dialogues.boites, attendues);
    QCOMPARE(banc.choix.attentes,
             (QStringList{u"Looking for printers…"_s, u"Sending page 1 of 1 to the printer “Imprimante de test”…"_s}));
    verifierAnglais(banc.dialogues.boites, banc.choix.attentes);

    // A page asked for beyond the sheet: the same error box, for the drawing.
    DialoguesScript dialogues;
    QBuffer memoire;
    QVERIFY(memoire.open(QIODevice::WriteOnly));
    // The page asked for lies beyond a 100 m sheet, so drawing fails. garder shows the printer's
    // error box and returns false.
    QVERIFY(!garder(dialogues, titreErreurImprimante(), [&] {
        PdfRapport pdf(memoire);
        pdf.ajouterPage(feuilleTest(u"100"_s, 0, 1, 5, 0, 90), {4, 8, 1, 1, {}, {}}, logoTest());
    }));
    QCOMPARE(dialogues.boites, QList{critique(u"Error No. 30009\nInvalid Row value"_s, u"LANEPACEv1 - PRINTER ERROR"_s)});
}

void TestImpressionAnglais::sansImprimante_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("texte");

    QTest::newRow("saved") << u"rapport.pdf"_s << u"The report was saved to the file:"_s;
    // The folder absent does not exist inside the temporary folder, so the save fails and the box
    // ends with ENOENT's reason.
    QTest::newRow("not saved: no such folder") << u"absent/rapport.pdf"_s << u"The report could not be saved to the file:"_s;
}

void TestImpressionAnglais::sansImprimante()
{
    QFETCH(QString, fichier);
    QFETCH(QString, texte);

    // No queue: the PDF is offered under an English name, saved, and the box says where.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    Banc banc;
    // The service answers, with no queue and no default.
    banc.service.liste = ListeFiles{true, {}, std::nullopt};
    banc.choix.reponse = dossier.filePath(fichier);
    banc.commande.executer(feuilleTest(u"100"_s, 0, 1, 5, 0, 90), logoTest());

    QCOMPARE(banc.choix.proposes.size(), 1);
    // The proposed name is built from the distance and percentage in English and placed in
    // Documents or the home folder, since no folder is remembered.
    QVERIFY2(banc.choix.proposes.constFirst().endsWith(u"/LANEPACEv1 - 100 m at 90 %.pdf"_s), qPrintable(banc.choix.proposes.constFirst()));
    QCOMPARE(banc.dialogues.boites.size(), 2);
    QCOMPARE(banc.dialogues.boites[0], question(u"No printer is installed on this computer."_s + cr + cr + offrePdf));
    const Boite &issue = banc.dialogues.boites[1];
    QVERIFY2(issue.texte.startsWith(texte + cr + banc.choix.reponse), qPrintable(issue.texte));
    QCOMPARE(issue.titre, titre);
    verifierAnglais(banc.dialogues.boites);
    // The branch follows the data row: the file exists only when the save worked.
    if (QFile::exists(banc.choix.reponse)) {
        const QStringList pages = pagesPdf(banc.choix.reponse);
        QCOMPARE(pages.size(), 1);
        QVERIFY(resserre(pages.constFirst()).contains(u"100 m - 25 m pool - 4 length(s)"_s));
    } else {
        QCOMPARE(issue.texte.section(cr, -1), u"No such file or directory"_s);
    }
}

void TestImpressionAnglais::sansDefaut()
{
    // Queues, none the default: the choice says so in English; giving up prints nothing.
    Banc banc;
    // A second queue under another name. Neither queue is the default, because the list's default
    // is empty.
    FileImpression autre = ServiceScript::fileDeTest();
    autre.nom = u"Bureau"_s;
    banc.service.liste = ListeFiles{true, {ServiceScript::fileDeTest(), autre}, std::nullopt};
    banc.commande.executer(feuilleTest(u"100"_s, 0, 1, 5, 0, 90), logoTest());

    QCOMPARE(banc.choix.textesSortie,
             QStringList{u"No default printer is set on this computer."_s + cr
                         + u"Choose the printer for this print, or save the report as a PDF file:"_s});
    // With no box shown and no file chosen, the chooser's text is the only output, and nothing is
    // printed.
    QVERIFY(banc.dialogues.boites.isEmpty());
    verifierAnglais({}, banc.choix.textesSortie);
}

void TestImpressionAnglais::raisons_data()
{
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("raison");

    // The system's own English where Qt words a reason alike; the program's own wording else.
    QTest::newRow("EACCES") << EACCES << u"Permission denied"_s;
    QTest::newRow("ENOENT") << ENOENT << u"No such file or directory"_s;
    QTest::newRow("ENOSPC") << ENOSPC << u"No space left on device"_s;
    QTest::newRow("ENOTDIR") << ENOTDIR << u"Part of the path is not a folder"_s;
    QTest::newRow("EISDIR") << EISDIR << u"It is a folder"_s;
    QTest::newRow("EPIPE") << EPIPE << u"The program that was reading has stopped"_s;
    QTest::newRow("EEXIST") << EEXIST << u"The file already exists"_s;
    // An errno missing from the program's table falls back to its number and the C library's
    // strerror text.
    QTest::newRow("one the table lacks") << EDOM << u"System error %1 (%2)"_s.arg(EDOM).arg(QString::fromLocal8Bit(std::strerror(EDOM)));
}

void TestImpressionAnglais::raisons()
{
    QFETCH(int, erreur);
    QFETCH(QString, raison);
    QCOMPARE(raisonSysteme(erreur), raison);

    // The whole table, English.
    QStringList toutes;
    // Runs every errno from 1 to 133 through raisonSysteme, and none of the reasons may hold
    // French.
    for (int e = 1; e < 134; ++e)
        toutes << raisonSysteme(e);
    verifierAnglais({}, toutes);
}

QTEST_MAIN(TestImpressionAnglais)
#include "tst_impression_anglais.moc"

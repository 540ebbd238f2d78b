/*
 * Tests drive a FenetreTest window whose file chooser, message boxes and printer list are
 * scripted, then check what the File menu's two save commands write to disk and which boxes they
 * show. Most tests fill the grid through calculer(), set the chooser's answer and the table type,
 * trigger an action, and compare the boxes, the proposed paths and the file. The file is checked
 * against independent readers (pagesPdf, lireArchiveZip) and against the writers feuilleCourse,
 * csv and classeur. HOME and QSettings are shared across tests, so initTestCase redirects HOME and
 * init wipes the settings before each test.
 */
#include "archive_zip.h"
#include "classeur.h"
#include "dossier_refusant.h"
#include "ecritures.h"
#include "feuille.h"
#include "fenetre_test.h"
#include "lecture_pdf.h"
#include "rapport.h"
#include "textes_classeur.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Needed so QTest::addColumn and QFETCH can carry FormatTableau values in the data tables below.
Q_DECLARE_METATYPE(FormatTableau)

// Saving from the File menu, with a scripted file chooser: the report as a PDF file, page
// for page as printing lays it out, and the table as a workbook or a CSV file for a
// spreadsheet, as the type chosen and the name's extension say; the refusal of an empty
// grid, the name and folder proposed, a chooser given up, and a folder that refuses the file.
class TestEnregistrer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void grilleVide_data();
    void grilleVide();
    void rapportPdf_data();
    void rapportPdf();
    void commeLImpression();
    void tableauCsv_data();
    void tableauCsv();
    void tableauClasseur_data();
    void tableauClasseur();
    void dossierRetenu();
    void choixAbandonne_data();
    void choixAbandonne();
    void ecritureRefusee_data();
    void ecritureRefusee();
    void classeurNonProduit();

private:
    // Temporary folder that stands in for HOME for the whole run; every proposal made before any
    // save starts with its path.
    QTemporaryDir m_maison;
};

namespace {

const QString actionPdf = u"actionEnregistrerPdf"_s;
const QString actionCsv = u"actionExporterTableau"_s;
// The empty grid is refused with Print's own box; what each command saved, or why not, is
// told under its own title.
const QString titre = u"LANEPACEv1 - Impression"_s;
const QString titrePdf = u"LANEPACEv1 - Enregistrer en PDF"_s;
const QString titreCsv = u"LANEPACEv1 - Exporter le tableau"_s;
// Carriage return: the boxes separate the message from the path with it, and each CSV line ends
// with it before the '\n'.
const QChar cr(13);
// Settings key checked after a cancelled or failed save to prove no folder was remembered.
const QString cleDossier = u"impression/dossierPdf"_s;

// 0:MM:30.45 at 95 %: no check asks anything at these distances.
void calculer(FenetreTest &f, const QString &distance, const QString &minutes)
{
    // Arguments run distance, hours, minutes, seconds, hundredths and percentage, so "01" gives
    // 0:01:30.45.
    f.choisirTemps(distance, u"00"_s, minutes, u"30"_s, u"45"_s, u"95"_s);
    f.calculer();
    // Any box here would be an unexpected question, so the helper fails at once rather than
    // letting a later count of boxes mislead.
    QCOMPARE(f.dialogues.boites, QList<Boite>{});
}

// Hides the 12.5 m rows, and the 25 m ones with `aussi25m`, as the user does once the table
// is on show.
void masquer(FenetreTest &f, bool aussi25m)
{
    f.controle<QCheckBox>(u"masquer12m5"_s)->click();
    if (aussi25m)
        f.controle<QCheckBox>(u"masquer25m"_s)->click();
    // Row 1 is the first computed row, the 12.5 m one, so it must be hidden after either click
    // pattern.
    QVERIFY(!f.grille()->rangeeVisible(1));
}

QByteArray lire(const QString &chemin)
{
    QFile fichier(chemin);
    // An unreadable file yields an empty array, so comparisons against expected content fail
    // instead of crashing.
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    // True only if the open succeeds, every byte is written and the flush succeeds, so a short
    // write counts as a failure.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.flush();
}

QString nomPropose(const QString &distance, const QString &extension)
{
    // Starts with '/' so it can be appended to a folder path; for "100" and "pdf" it gives the
    // title, " - 100 m à 95 %.pdf".
    return u"/LANEPACEv1 - "_s + distance + u" m à 95 %."_s + extension;
}

// A computed row as the page shows it, cells one blank apart.
QString rangee(const GrilleResultats &grille, int r)
{
    QStringList cellules;
    for (int c = 0; c < colonnesGrille; ++c)
        cellules << grille.texte(r, c);
    // Both this row and the PDF page go through resserre, so spacing differences between the grid
    // and pdftotext do not matter.
    return resserre(cellules.join(QLatin1Char(' ')).trimmed());
}

} // namespace

void TestEnregistrer::initTestCase()
{
    // The folder memory and the Documents folder the chooser starts in, away from the
    // user's own.
    QVERIFY(m_maison.isValid());
    // Points the chooser's starting folder and Qt's settings location at the temporary folder;
    // unsetting XDG_CONFIG_HOME stops settings escaping to the user's own configuration.
    qputenv("HOME", QFile::encodeName(m_maison.path()));
    qunsetenv("XDG_CONFIG_HOME");
    // Checked once up front, so a missing tool fails the run here instead of inside every PDF
    // comparison.
    QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext est absent (paquet poppler-utils)");
}

void TestEnregistrer::init()
{
    // Wipes the remembered folder and any other setting, so each test's first proposal starts from
    // HOME again.
    QSettings().clear();
}

void TestEnregistrer::cleanup()
{
    // Undoes the QLocale::setDefault made by tableauCsv, so later tests read numbers in the C
    // locale.
    QLocale::setDefault(QLocale::c());
}

void TestEnregistrer::grilleVide_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("effaceeParUneListe");

    QTest::newRow("Enregistrer en PDF, nothing calculated") << actionPdf << false;
    QTest::newRow("Exporter le tableau, nothing calculated") << actionCsv << false;
    QTest::newRow("Enregistrer en PDF, the table cleared by a list") << actionPdf << true;
    QTest::newRow("Exporter le tableau, the table cleared by a list") << actionCsv << true;
}

void TestEnregistrer::grilleVide()
{
    QFETCH(QString, action);
    QFETCH(bool, effaceeParUneListe);

    FenetreTest f;
    if (effaceeParUneListe) {
        // Computes 100 m and then picks 200 m in the distance list, which empties a grid that was
        // full.
        calculer(f, u"100"_s, u"01"_s);
        f.choisir(listes::distance, u"200"_s);
    }
    QTemporaryDir dossier;
    // The chooser is given an answer, so an empty folder proves the command refused before asking,
    // not that the user cancelled.
    f.choixFichier.reponse = dossier.filePath(u"fichier"_s);

    // The box Print shows on this very grid.
    f.cliquer(u"boutonImprimer"_s);
    // Captures Print's refusal first, so the save commands are compared against it rather than
    // against a copied text.
    const QList<Boite> refus = f.dialogues.boites;
    QCOMPARE(refus, (QList<Boite>{Boite{u"Il n'y a aucunes données à imprimer !"_s, titre, Icone::Information, Boutons::Ok,
                                        Reponse::Ok}}));
    f.dialogues.boites.clear();

    f.action(action)->trigger();
    QCOMPARE(f.dialogues.boites, refus);
    QVERIFY(f.choixFichier.proposes.isEmpty());
    QVERIFY(f.choixFichier.proposesTableau.isEmpty());
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // The refusal must not disable the command, so it can be used once the grid is filled.
    QVERIFY(f.action(action)->isEnabled());
}

void TestEnregistrer::rapportPdf_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("masquees");   // 0: none; 1: 12.5 m rows; 2: 12.5 and 25 m rows
    QTest::addColumn<int>("pages");

    QTest::newRow("100 m: one page") << u"100"_s << u"01"_s << 0 << 1;
    QTest::newRow("100 m, the 12.5 m rows hidden: saved all the same") << u"100"_s << u"01"_s << 1 << 1;
    QTest::newRow("800 m: rows 1-60, then 61-64") << u"800"_s << u"10"_s << 0 << 2;
    // 1500 m in 12.5 m steps gives 120 computed rows, which are split into two pages of 60 even
    // though most rows are hidden.
    QTest::newRow("1500 m, 12.5 and 25 m rows hidden: two pages of 60") << u"1500"_s << u"19"_s << 2 << 2;
}

void TestEnregistrer::rapportPdf()
{
    QFETCH(QString, distance);
    QFETCH(QString, minutes);
    QFETCH(int, masquees);
    QFETCH(int, pages);

    FenetreTest f;
    calculer(f, distance, minutes);
    if (masquees > 0)
        masquer(f, masquees > 1);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"rapport.pdf"_s);
    f.choixFichier.reponse = chemin;

    f.action(actionPdf)->trigger();
    // Before any save, the proposal is HOME plus the generated name with the pdf extension.
    QCOMPARE(f.choixFichier.proposes, QStringList{m_maison.path() + nomPropose(distance, u"pdf"_s)});
    QVERIFY(f.choixFichier.proposesTableau.isEmpty());
    QCOMPARE(f.dialogues.boites, (QList<Boite>{Boite{u"Le rapport est enregistré dans le fichier :"_s + cr + chemin, titrePdf,
                                                     Icone::Information, Boutons::Ok, Reponse::Ok}}));

    const QStringList lues = pagesPdf(chemin);
    QCOMPARE(lues.size(), pages);
    const GrilleResultats &grille = *f.grille();
    const int lignes = f.rangeesRemplies();
    const QString longueurs = f.controle<QLabel>(u"longueurs"_s)->text();
    for (int k = 0; k < pages; ++k) {
        const QString page = resserre(lues[k]);
        // Every page carries its own "Page k sur n" footer; for the 800 m row this is "Page 2 sur
        // 2" on the second.
        QVERIFY2(page.contains(u"Page %1 sur %2"_s.arg(k + 1).arg(pages)), qPrintable(page));
        QVERIFY2(page.contains(distance + u" m - Bassin de 25 m - "_s + longueurs), qPrintable(page));
        QVERIFY(page.contains(u"Temps: 00 : "_s + minutes + u" ' : 30 '' : 45"_s));
        QVERIFY(page.contains(u"Nager à 95 % : "_s + f.tempsCible()));
        // The heads of the four time columns (the page words the first its own way).
        QStringList tetes;
        // Starts at column 1 because column 0's head is worded differently on the page.
        for (int c = 1; c < colonnesGrille; ++c)
            tetes << grille.texte(0, c);
        QVERIFY2(page.contains(resserre(tetes.join(QLatin1Char(' ')))), qPrintable(tetes.join(QLatin1Char(' '))));
        // Every computed row of the page, hidden or not, each a line of its own.
        QStringList lignesPage;
        for (const QString &ligne : page.split(QLatin1Char('\n')))
            lignesPage << ligne.trimmed();
        // Pages hold lignesParPage rows each; with 60 and 64 rows, k = 1 gives rows 61 to 64, the
        // minimum with the row count capping the last page.
        const int premiere = k * lignesParPage + 1;
        const int derniere = std::min(lignes, (k + 1) * lignesParPage);
        for (int r = premiere; r <= derniere; ++r)
            QVERIFY2(lignesPage.contains(rangee(grille, r)), qPrintable(rangee(grille, r)));
        if (derniere < lignes)
            QVERIFY(!lignesPage.contains(rangee(grille, derniere + 1)));
    }
}

void TestEnregistrer::commeLImpression()
{
    // The same window saved from the menu and by Print when no printer is installed: the
    // same pages, but for the time they were drawn at.
    FenetreTest f;
    calculer(f, u"800"_s, u"10"_s);
    masquer(f, false);
    QTemporaryDir dossier;
    f.choixFichier.reponse = dossier.filePath(u"menu.pdf"_s);
    f.action(actionPdf)->trigger();
    const FileImpression sansNom{};
    // A printer list holding one unnamed queue, so Print offers a PDF instead of printing; the one
    // Ok answer accepts that offer.
    f.imprimantes.liste = ListeFiles{true, {sansNom}, sansNom};
    f.choixFichier.reponse = dossier.filePath(u"impression.pdf"_s);
    f.dialogues.reponses = {Reponse::Ok};
    f.cliquer(u"boutonImprimer"_s);
    // One box for the menu save, then Print's offer, then Print's confirmation, which index 2
    // checks against the second path.
    QCOMPARE(f.dialogues.boites.size(), 3);
    QCOMPARE(f.dialogues.boites[2].texte, u"Le rapport est enregistré dans le fichier :"_s + cr + f.choixFichier.reponse);

    // Matches dd/dd/dddd dates and hh:mm or hh:mm:ss times, the only text that may differ between
    // two runs; the race's time is written with spaced separators and is not matched.
    static const QRegularExpression moment(u"\\d\\d/\\d\\d/\\d{4}|\\d\\d:\\d\\d(:\\d\\d)?"_s);
    QStringList menu = pagesPdf(dossier.filePath(u"menu.pdf"_s));
    QStringList impression = pagesPdf(dossier.filePath(u"impression.pdf"_s));
    QCOMPARE(menu.size(), 2);
    for (QString &page : menu)
        page.replace(moment, u"<moment>"_s);
    for (QString &page : impression)
        page.replace(moment, u"<moment>"_s);
    // 800 m gives 64 rows, so both files must have the same two pages once the time stamps are
    // masked.
    QCOMPARE(menu, impression);
}

void TestEnregistrer::tableauCsv_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("bassin");
    QTest::addColumn<int>("masquees");
    // The last row worked out by hand: the split at 100 % (the time over the 12.5 m lengths,
    // cut to the hundredth), the time entered, the split and the time at 95 % (the red label).
    QTest::addColumn<QByteArray>("derniereLigne");

    // 1:30.45 is 90.45 s; 100 m holds eight 12.5 m lengths, and 90.45 / 8 = 11.306 is cut to
    // 11,30.
    QTest::newRow("100 m") << u"C"_s << u"100"_s << u"01"_s << 25 << 0 << QByteArray("100;11,30;90,45;11,87;94,97");
    QTest::newRow("62.50 m in a 50 m pool, in French")
        << u"fr_FR"_s << u"62.50"_s << u"00"_s << 50 << 0 << QByteArray("62,5;6,09;30,45;6,39;31,97");
    QTest::newRow("1500 m, 12.5 and 25 m rows hidden: saved all the same")
        << u"C"_s << u"1500"_s << u"19"_s << 25 << 2 << QByteArray("1500;9,75;1170,45;10,24;1228,97");
}

void TestEnregistrer::tableauCsv()
{
    QFETCH(QString, locale);
    QFETCH(QString, distance);
    QFETCH(QString, minutes);
    QFETCH(int, bassin);
    QFETCH(int, masquees);
    QFETCH(QByteArray, derniereLigne);
    // Set before the window is built; cleanup restores C.
    QLocale::setDefault(QLocale(locale));

    FenetreTest f;
    f.choisir(listes::bassin, u"Bassin de "_s + QString::number(bassin));
    calculer(f, distance, minutes);
    if (masquees > 0)
        masquer(f, masquees > 1);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"tableau.csv"_s);
    f.choixFichier.reponse = chemin;
    // CSV is picked in the chooser while the name already ends in .csv, so both the type and the
    // extension point the same way.
    f.choixFichier.formatTableau = FormatTableau::Csv;

    f.action(actionCsv)->trigger();
    // The workbook is what the chooser proposes; the CSV was chosen in it.
    QCOMPARE(f.choixFichier.proposesTableau, QStringList{m_maison.path() + nomPropose(distance, u"xlsx"_s)});
    QVERIFY(f.choixFichier.proposes.isEmpty());
    QCOMPARE(f.dialogues.boites, (QList<Boite>{Boite{u"Le tableau est enregistré dans le fichier :"_s + cr + chemin, titreCsv,
                                                     Icone::Information, Boutons::Ok, Reponse::Ok}}));

    // What the command line writes for the same race.
    const QByteArray octets = lire(chemin);
    ListesCourse course;
    course.distance = distance;
    course.bassin = bassin;
    course.minutes = minutes;
    course.secondes = u"30"_s;
    course.centiemes = u"45"_s;
    course.pourcentage = u"95"_s;
    // The lambda answers Ok to every question feuilleCourse might raise; QLocale() is the default
    // just set, as the window sees it.
    QCOMPARE(octets, csv(feuilleCourse(course, [](const Controle &) { return Reponse::Ok; }, QLocale()), notationFrancaise));

    // The grid's heads, then every computed row, hidden or not.
    QVERIFY(octets.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lignes = octets.mid(3).split('\n');
    // One header line, one line per computed row, and an empty last element after the final '\n'.
    QCOMPARE(lignes.size(), f.rangeesRemplies() + 2);
    QVERIFY(lignes.last().isEmpty());
    QStringList tetes;
    for (int c = 0; c < colonnesGrille; ++c)
        tetes << f.grille()->texte(0, c);
    QCOMPARE(QString::fromUtf8(lignes.first()), tetes.join(u';') + cr);
    // The first data row uses a decimal comma even under the C locale, because the CSV always uses
    // notationFrancaise.
    QVERIFY2(lignes.at(1).startsWith("12,5;"), lignes.at(1).constData());
    // Each line keeps its '\r' after splitting on '\n', so the expected last row is given one.
    QCOMPARE(lignes.at(lignes.size() - 2), derniereLigne + '\r');
}

void TestEnregistrer::tableauClasseur_data()
{
    QTest::addColumn<FormatTableau>("choisi");   // the type chosen in the dialog
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("masquees");
    QTest::addColumn<FormatTableau>("ecrit");

    QTest::newRow("the workbook as proposed") << FormatTableau::Classeur << u"tableau.xlsx"_s << u"100"_s << u"01"_s << 0
                                              << FormatTableau::Classeur;
    QTest::newRow("1500 m, 12.5 and 25 m rows hidden: saved all the same")
        << FormatTableau::Classeur << u"tableau.xlsx"_s << u"1500"_s << u"19"_s << 2 << FormatTableau::Classeur;
    QTest::newRow("the workbook chosen, a name of another extension")
        << FormatTableau::Classeur << u"tableau.feuille"_s << u"100"_s << u"01"_s << 0 << FormatTableau::Classeur;
    QTest::newRow("CSV chosen, but named .XLSX: a workbook")
        << FormatTableau::Csv << u"tableau.XLSX"_s << u"200"_s << u"02"_s << 0 << FormatTableau::Classeur;
    // The extension outranks the chooser's type in both directions: .XLSX in any case gives a
    // workbook and .csv gives CSV; any other extension falls back to the type chosen.
    QTest::newRow("the workbook chosen, but named .csv: a CSV file")
        << FormatTableau::Classeur << u"tableau.csv"_s << u"200"_s << u"02"_s << 0 << FormatTableau::Csv;
}

void TestEnregistrer::tableauClasseur()
{
    QFETCH(FormatTableau, choisi);
    QFETCH(QString, nom);
    QFETCH(QString, distance);
    QFETCH(QString, minutes);
    QFETCH(int, masquees);
    QFETCH(FormatTableau, ecrit);

    FenetreTest f;
    calculer(f, distance, minutes);
    if (masquees > 0)
        masquer(f, masquees > 1);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    f.choixFichier.reponse = chemin;
    f.choixFichier.formatTableau = choisi;

    const QDateTime avant = QDateTime::currentDateTime();
    f.action(actionCsv)->trigger();
    const QDateTime apres = QDateTime::currentDateTime();
    QCOMPARE(f.choixFichier.proposesTableau, QStringList{m_maison.path() + nomPropose(distance, u"xlsx"_s)});
    QCOMPARE(f.dialogues.boites, (QList<Boite>{Boite{u"Le tableau est enregistré dans le fichier :"_s + cr + chemin, titreCsv,
                                                     Icone::Information, Boutons::Ok, Reponse::Ok}}));
    // Exactly the chosen name and nothing else: no extension is appended, for example to
    // "tableau.feuille", and no temporary file is left behind.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nom});

    // Exactly the file the writer makes of the race, every computed row included, dated
    // when it was exported (the workbook holds its date to the second).
    ListesCourse course;
    course.distance = distance;
    course.minutes = minutes;
    course.secondes = u"30"_s;
    course.centiemes = u"45"_s;
    course.pourcentage = u"95"_s;
    const FeuilleCourse feuille = feuilleCourse(course, [](const Controle &) { return Reponse::Ok; }, QLocale());
    // Hidden rows still count, so the writer's rows must equal every filled grid row.
    QCOMPARE(feuille.lignes.size(), f.rangeesRemplies());
    const QByteArray octets = lire(chemin);
    if (ecrit == FormatTableau::Csv) {
        QCOMPARE(octets, csv(feuille, notationFrancaise));
        // A CSV has no date in it, so a direct byte comparison is enough and the workbook checks
        // below do not apply.
        return;
    }
    // The leading bytes are the archive signature that lireArchiveZip then unpacks.
    QVERIFY(octets.startsWith("PK\x03\x04"));
    // Its numbers in the notation every spreadsheet reads, whatever the desktop's: the first
    // row's distance, the reference time in days.
    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(octets);
    QVERIFY(parties);
    const QHash<QString, QString> nombres = nombresClasseur(*parties);
    // A11 holds the first computed row's distance, 12.5, written with a dot.
    QCOMPARE(nombres.value(u"A11"_s), u"12.5"_s);
    const QStringList illisibles = nombresIllisibles(nombres);
    QVERIFY2(illisibles.isEmpty(), qPrintable(illisibles.join(u' ')));
    QList<QByteArray> attendus;
    // Every whole second between the two clock readings is tried. If avant falls 0.7 s into a
    // second and apres 0.5 s into the next, two workbooks are built, one for each second, and the
    // saved file must equal one of them.
    for (QDateTime seconde = avant.addMSecs(-avant.time().msec()); seconde <= apres; seconde = seconde.addSecs(1)) {
        const Classeur c = classeur(feuille, seconde);
        QVERIFY2(c.raison.isEmpty(), qPrintable(c.raison));
        attendus << c.octets;
    }
    QVERIFY2(attendus.contains(octets), "the saved workbook is not the writer's for that race");
}

void TestEnregistrer::dossierRetenu()
{
    // One memory for every file saved from the window, Print's PDF offer included.
    FenetreTest f;
    calculer(f, u"100"_s, u"01"_s);
    QTemporaryDir premier;
    QTemporaryDir second;
    const QString tableau = nomPropose(u"100"_s, u"xlsx"_s);

    f.choixFichier.reponse = premier.filePath(u"tableau.csv"_s);
    // The first export proposes the name in HOME and saves into premier.
    f.action(actionCsv)->trigger();
    f.choixFichier.reponse = second.filePath(u"rapport.pdf"_s);
    // The PDF proposal starts in premier, the folder of the previous table export, so both
    // commands share one memory.
    f.action(actionPdf)->trigger();
    // Still answered with second's rapport.pdf, so this export, proposed in second, writes there
    // again.
    f.action(actionCsv)->trigger();
    const FileImpression sansNom{};
    f.imprimantes.liste = ListeFiles{true, {sansNom}, sansNom};
    f.dialogues.reponses = {Reponse::Ok};
    // Print's PDF offer is proposed in second as well, the last folder used.
    f.cliquer(u"boutonImprimer"_s);

    QCOMPARE(f.choixFichier.proposesTableau, (QStringList{m_maison.path() + tableau, second.path() + tableau}));
    QCOMPARE(f.choixFichier.proposes, (QStringList{premier.path() + nomPropose(u"100"_s, u"pdf"_s),
                                                   second.path() + nomPropose(u"100"_s, u"pdf"_s)}));
    // Three confirmations for the menu commands, then Print's offer and its confirmation.
    QCOMPARE(f.dialogues.boites.size(), 5);
    QVERIFY(QFile::exists(premier.filePath(u"tableau.csv"_s)));
}

void TestEnregistrer::choixAbandonne_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Enregistrer en PDF") << actionPdf;
    QTest::newRow("Exporter le tableau") << actionCsv;
}

void TestEnregistrer::choixAbandonne()
{
    QFETCH(QString, action);

    FenetreTest f;
    calculer(f, u"100"_s, u"01"_s);
    // An empty answer is how the scripted chooser reports a cancelled dialog.
    f.choixFichier.reponse.clear();
    f.action(action)->trigger();

    QCOMPARE(f.choixFichier.proposes.size() + f.choixFichier.proposesTableau.size(), 1);
    // Picks the one proposal from whichever list received it, since only one of them is filled for
    // a given action.
    const QString propose = f.choixFichier.proposes.value(0, f.choixFichier.proposesTableau.value(0));
    QVERIFY(!QFile::exists(propose));
    QCOMPARE(QDir(m_maison.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QCOMPARE(f.dialogues.boites, QList<Boite>{});
    // A cancelled choice must not update the remembered folder.
    QVERIFY(!QSettings().contains(cleDossier));
}

void TestEnregistrer::ecritureRefusee_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<FormatTableau>("format");   // the table's type chosen
    QTest::addColumn<bool>("disquePlein");       // or read-only
    QTest::addColumn<bool>("ancien");            // an earlier file of that name is there
    QTest::addColumn<QString>("document");

    const auto classeur = FormatTableau::Classeur;
    const auto csv = FormatTableau::Csv;
    QTest::newRow("Enregistrer en PDF, read-only folder") << actionPdf << classeur << false << true << u"Le rapport"_s;
    QTest::newRow("Exporter le tableau as a workbook, read-only folder") << actionCsv << classeur << false << true << u"Le tableau"_s;
    QTest::newRow("Exporter le tableau as a workbook, read-only folder, a new name")
        << actionCsv << classeur << false << false << u"Le tableau"_s;
    QTest::newRow("Exporter le tableau as CSV, read-only folder") << actionCsv << csv << false << true << u"Le tableau"_s;
    QTest::newRow("Exporter le tableau as CSV, read-only folder, a new name") << actionCsv << csv << false << false << u"Le tableau"_s;
    QTest::newRow("Enregistrer en PDF, full disk") << actionPdf << classeur << true << true << u"Le rapport"_s;
    QTest::newRow("Exporter le tableau as a workbook, full disk") << actionCsv << classeur << true << true << u"Le tableau"_s;
    QTest::newRow("Exporter le tableau as CSV, full disk") << actionCsv << csv << true << true << u"Le tableau"_s;
}

void TestEnregistrer::ecritureRefusee()
{
    QFETCH(QString, action);
    QFETCH(FormatTableau, format);
    QFETCH(bool, disquePlein);
    QFETCH(bool, ancien);
    QFETCH(QString, document);

    DossierRefusant dossier;
    // The helper reports why a refusing folder cannot be set up, and the test is skipped rather
    // than failed.
    if (!dossier.indisponible().isEmpty())
        QSKIP(qPrintable(dossier.indisponible()));
    // The name has neither .csv nor .xlsx, so for the table the chosen type alone decides the
    // format.
    const QString chemin = dossier.filePath(u"course.fichier"_s);
    const QByteArray contenuAncien = "un fichier plus ancien, à garder tel quel";
    if (ancien)
        QVERIFY(ecrire(chemin, contenuAncien));
    if (disquePlein) {
        const QString sansDisque = dossier.remplir(0);
        // A non-empty string means the disk could not be filled, so the case is skipped.
        if (!sansDisque.isEmpty())
            QSKIP(qPrintable(sansDisque));
    } else {
        QVERIFY(dossier.lectureSeule(true));
    }
    // Taken after the folder is made refusing, so the later comparison shows the failed save left
    // no partial or temporary file.
    const QStringList avant = dossier.fichiers();

    FenetreTest f;
    calculer(f, u"100"_s, u"01"_s);
    f.choixFichier.reponse = chemin;
    f.choixFichier.formatTableau = format;
    f.action(action)->trigger();
    const QStringList apres = dossier.fichiers();
    // Write access comes back right after the trigger, before any check that could return early
    // and leave the folder locked.
    QVERIFY(dossier.lectureSeule(false));

    QCOMPARE(f.dialogues.boites.size(), 1);
    const Boite &erreur = f.dialogues.boites.first();
    QCOMPARE(erreur.titre, action == actionPdf ? titrePdf : titreCsv);
    QCOMPARE(erreur.icone, Icone::Critique);
    QCOMPARE(erreur.boutons, Boutons::Ok);
    const QString debut = document + u" n'a pas pu être enregistré dans le fichier :"_s + cr + chemin + cr + cr;
    // Two carriage returns after the path, then a reason that must not be empty.
    QVERIFY2(erreur.texte.startsWith(debut) && erreur.texte.size() > debut.size(), qPrintable(erreur.texte));
    // The earlier file as it was, and nothing left beside it.
    QCOMPARE(QFile::exists(chemin), ancien);
    if (ancien)
        QCOMPARE(lire(chemin), contenuAncien);
    QCOMPARE(apres, avant);
    QVERIFY(!QSettings().contains(cleDossier));
}

void TestEnregistrer::classeurNonProduit()
{
    // The workbook is made in a working folder of its own, under TMPDIR; where none can be
    // made, the file is not touched and the box says why.
    DossierRefusant temporaire;
    if (!temporaire.indisponible().isEmpty())
        QSKIP(qPrintable(temporaire.indisponible()));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"tableau.xlsx"_s);
    const QByteArray contenuAncien = "un classeur plus ancien, à garder tel quel";
    QVERIFY(ecrire(chemin, contenuAncien));
    QVERIFY(temporaire.lectureSeule(true));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Redirects the working folder for the workbook into a read-only folder, so it cannot be
    // created.
    qputenv("TMPDIR", QFile::encodeName(temporaire.chemin()));

    FenetreTest f;
    calculer(f, u"100"_s, u"01"_s);
    f.choixFichier.reponse = chemin;
    // No type is set for the chooser; the .xlsx name alone makes this a workbook.
    f.action(actionCsv)->trigger();
    // qgetenv gives a null array when the variable was unset, and unsetting again restores that
    // state rather than leaving it empty.
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    QVERIFY(temporaire.lectureSeule(false));

    QCOMPARE(f.dialogues.boites.size(), 1);
    const Boite &erreur = f.dialogues.boites.first();
    QCOMPARE(erreur.icone, Icone::Critique);
    const QString debut = u"Le tableau n'a pas pu être enregistré dans le fichier :"_s + cr + chemin + cr + cr
                          + u"le classeur n'a pas pu être produit : aucun dossier de travail n'a pu être créé dans « "_s
                          + temporaire.chemin() + u" »"_s;
    QVERIFY2(erreur.texte.startsWith(debut), qPrintable(erreur.texte));
    QCOMPARE(lire(chemin), contenuAncien);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"tableau.xlsx"_s});
    // No working folder is left behind in the refused TMPDIR.
    QCOMPARE(temporaire.fichiers(), QStringList{});
    QVERIFY(!QSettings().contains(cleDossier));
}

QTEST_MAIN(TestEnregistrer)
#include "tst_enregistrer.moc"

/*
 * Runs the built program as a child process under an English locale and checks its help, its
 * refusals, a squad's report lines, its write failures and the files a calculation writes. Each
 * slot builds arguments and calls lancer, which clears the inherited locale and display variables,
 * sets LANG to English, and runs the program in the folder init made for that slot. The slot then
 * compares the exit status, standard output and standard error with English text, either exactly,
 * by prefix or by pattern. Each slot also checks that francaisDans finds no catalogue fragment.
 * init must run first because lancer and chemin use m_dossier, and init also clears the TMPDIR
 * that classeurNonProduit sets.
 */
#include "archive_zip.h"
#include "dossier_refusant.h"
#include "textes_classeur.h"
#include "programme_lance.h"
#include "textes_francais.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The command line in English: the real program under LANG=en_US.UTF-8, as a user's terminal
// has it. The help word for word, each refusal, a squad's lines, the failures to write, the
// files a calculation writes (the CSV's heads, the workbook's race block and sheet), with no
// French text of the catalogue left anywhere. French, under C, is what tst_ligne_commande and
// tst_calcul_en_ligne check.
class TestLigneCommandeAnglais : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aide();
    void refus_data();
    void refus();
    void questionSansOui();
    void lot_data();
    void lot();
    void lotIllisible_data();
    void lotIllisible();
    void sortieImpossible_data();
    void sortieImpossible();
    void csv();
    void classeur();
    void classeurNonProduit();

private:
    // `sortie`: a file the standard output goes to, instead of the test.
    Execution lancer(const QStringList &arguments, const QString &sortie = {}) const;
    // Joins a name onto the slot's temporary folder. It needs init to have created m_dossier
    // first.
    QString chemin(const QString &nom) const { return m_dossier->filePath(nom); }
    // Returns true only when the file opened and the whole of `contenu` was written, so a short
    // write fails the QVERIFY that wraps it.
    bool ecrire(const QString &nom, const QByteArray &contenu) const;

    // init recreates this before each slot, so every slot starts in a new empty folder. That
    // folder is also the program's working directory and its XDG_RUNTIME_DIR.
    std::unique_ptr<QTemporaryDir> m_dossier;
    QString m_temporaire;   // TMPDIR for the program, when set
};

namespace {

// aide compares this word for word with the program's standard output, then checks that no line is
// longer than 80 characters.
const QString aideAnglaise = u""
    u"Usage: lanepacev1 [option]\n"
    u"       lanepacev1 --distance D --bassin B --temps T --pourcentage P [--oui]\n"
    u"          [--format texte|csv|json|xlsx] [--sortie FILE] [--pdf FILE]\n"
    u"       lanepacev1 --lot SQUAD.csv --dossier FOLDER [--oui] [--remplacer]\n"
    u"          [--pdf FILE]\n"
    u"\n"
    u"Swimming Time Calculations: theoretical split times for a swimming race.\n"
    u"With no option, opens the LANEPACEv1 window.\n"
    u"\n"
    u"Options:\n"
    u"  -h, --help      print this help and exit\n"
    u"  -v, --version   print the version and exit\n"
    u"\n"
    u"Calculation with no window or display (a missing option takes the window's\n"
    u"starting value: 12.50 m, 25 m pool, no time, 0%):\n"
    u"  --distance D         a distance from the list: 12.5 (12,5, 12.50), 25, 37.5,\n"
    u"                       50, 62.5, 75, 87.5, 100, then 150 to 1500 in steps of 50\n"
    u"  --bassin B           25 or 50\n"
    u"  --temps T            [[h:]m:]s[,cc]: hours 0 or 1, minutes and seconds from 0\n"
    u"                       to 59, at most two digits of hundredths, after a comma\n"
    u"                       or a point (4:30,50 or 4:30.50); an hour or more is\n"
    u"                       written with its hundredths (1:05:00.00)\n"
    u"  --pourcentage P      a whole number, 0 to 200, except 100, as in the window's\n"
    u"                       list (90, or a spreadsheet's 90 % or 90.00 %)\n"
    u"  --oui                answers OK to the questions of checks 3 to 5 (percentage\n"
    u"                       over 110, time too fast or too slow)\n"
    u"  --format F           texte (the default), csv (the desktop's spreadsheet),\n"
    u"                       json or xlsx (workbook, with --sortie)\n"
    u"  --sortie FILE        writes the table to FILE instead of standard output\n"
    u"  --pdf FILE           writes the printable report, one or two pages, as a PDF;\n"
    u"                       on its own, it writes no table to standard output\n"
    u"\n"
    u"A squad's sheets, one PDF per swimmer:\n"
    u"  --lot SQUAD.csv      a heading line name;distance;pool;time;percentage\n"
    u"                       then one swimmer per line (';', ',' or a tab), in\n"
    u"                       UTF-8, UTF-16 or Windows-1252 (Excel)\n"
    u"  --dossier FOLDER     writes '<name> - <distance> m at <percentage> %.pdf'\n"
    u"                       in FOLDER\n"
    u"  --remplacer          replaces the files that already exist\n"
    u"  --pdf FILE           also writes every sheet to FILE, in the squad's order,\n"
    u"                       each on a new page\n"
    u"\n"
    u"Exit codes of a calculation: 0 all written; 1 a file could not be read or\n"
    u"written, or a squad line is in error; 2 option or value refused;\n"
    u"3 calculation stopped by a check (message on standard error).\n"_s;

// In refus_data, only the first three rows end with this line: an unknown option, a word left
// over, and a value given to --help. Every calculation or squad refusal ends at its own message.
const QString essayer = u"Try 'lanepacev1 --help' for more information.\n"_s;
const QString distancesRefusees = u"a distance from the list, 12.50, 25, 37.50, 50, 62.50, 75, 87.50, 100, then 150 to "
                                  u"1500 in steps of 50 (12,5 or 12.5 for 12.50)"_s;
// Used by the heading-refusal row of lotIllisible_data, whose message quotes both the English and
// the French heading.
const QString enteteAnglaise = u"name;distance;pool;time;percentage"_s;

// Where a line quotes a check's question, whose words are the calculation's own.
const QString question = u"<question>"_s;

// Joins the French fragments that francaisDans found with " | ", so a failing QVERIFY2 prints
// every one of them. The result is empty when there are none.
QString francais(const QString &texte)
{
    return francaisDans(texte).join(u" | ");
}

} // namespace

// Guards every later "no French" check: an empty or truncated fragment list would let those checks
// pass without testing anything. It asks for more than 50 fragments and for two known ones.
void TestLigneCommandeAnglais::initTestCase()
{
    // Without the catalogue's French, the checks below would find none.
    QVERIFY(fragmentsFrancais().size() > 50);
    QVERIFY(fragmentsFrancais().contains(u"ne donne aucun nageur"_s));
    QVERIFY(fragmentsFrancais().contains(u"feuilles.pdf"_s));
}

// Runs before each slot. Clearing m_temporaire keeps the read-only TMPDIR of classeurNonProduit
// away from the next slot.
void TestLigneCommandeAnglais::init()
{
    // A folder of no French name: the messages quote its path.
    m_dossier = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/lanepace-en-XXXXXX"_s);
    // If the folder cannot be created, the slot stops here before lancer uses an invalid path.
    QVERIFY(m_dossier->isValid());
    m_temporaire.clear();
}

// Starts from the test's own environment and returns the child's exit status and both output
// streams as an Execution. When `sortie` is set, the child's standard output goes to that file.
Execution TestLigneCommandeAnglais::lancer(const QStringList &arguments,
                                                                     const QString &sortie) const
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // POSIX lets LC_ALL and LC_MESSAGES override LANG, and gettext's LANGUAGE overrides both.
    // Removing them all leaves the LANG set below as the only locale source. The display variables
    // are removed so the child inherits none from the session.
    for (const char *nom : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environnement.remove(QLatin1String(nom));
    environnement.insert(u"LANG"_s, u"en_US.UTF-8"_s);
    // Points the child's runtime folder at the slot's own folder rather than the session's.
    environnement.insert(u"XDG_RUNTIME_DIR"_s, m_dossier->path());
    // Only classeurNonProduit sets m_temporaire. Otherwise the child keeps the TMPDIR it inherits,
    // if any.
    if (!m_temporaire.isEmpty())
        environnement.insert(u"TMPDIR"_s, m_temporaire);
    // The working directory is the slot's folder, so relative paths such as 'race.xlsx' or
    // 'none/t.csv' resolve inside it.
    return executerProgramme(QStringLiteral(LANEPACE_PROGRAMME), arguments, environnement, m_dossier->path(), sortie);
}

bool TestLigneCommandeAnglais::ecrire(const QString &nom, const QByteArray &contenu) const
{
    QFile fichier(chemin(nom));
    // The && short-circuits, so nothing is written when open fails. Comparing the byte count
    // catches a partial write.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(contenu) == contenu.size();
}

// --help prints only to standard output with status 0, and its text must equal aideAnglaise
// exactly.
void TestLigneCommandeAnglais::aide()
{
    const Execution r = lancer({u"--help"_s});
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.sortie, aideAnglaise);
    // As the French help, it fits a terminal of 80 columns.
    for (const QString &ligne : r.sortie.split(u'\n'))
        QVERIFY2(ligne.size() <= 80, qPrintable(ligne));

    // The version line must be "LANEPACEv1 ", three dot-separated numbers and a newline, with
    // nothing else around it.
    const Execution version = lancer({u"--version"_s});
    QCOMPARE(version.statut, 0);
    QVERIFY2(QRegularExpression(u"^LANEPACEv1 \\d+\\.\\d+\\.\\d+\\n$"_s).match(version.sortie).hasMatch(),
             qPrintable(version.sortie));
}

// Each row gives the arguments and the exact standard error expected. refus also expects status 2
// and an empty standard output for every row.
void TestLigneCommandeAnglais::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("erreurs");

    QTest::newRow("unknown option") << QStringList{u"--inconnue"_s} << u"lanepacev1: unknown option '--inconnue'\n"_s + essayer;
    QTest::newRow("a word left over") << QStringList{u"--"_s, u"extra"_s} << u"lanepacev1: unexpected argument 'extra'\n"_s + essayer;
    QTest::newRow("a value given to --help")
        << QStringList{u"--help=1"_s}
        << u"lanepacev1: invalid command line (a value missing or in excess after an option)\n"_s + essayer;
    QTest::newRow("unknown option in a calculation") << QStringList{u"--distance"_s, u"400"_s, u"-couleur"_s}
                                                     << u"lanepacev1: unknown option in a calculation '-couleur'\n"_s;
    QTest::newRow("a word left over in a calculation") << QStringList{u"--distance"_s, u"400"_s, u"extra"_s}
                                                       << u"lanepacev1: unexpected argument 'extra'\n"_s;
    QTest::newRow("a switch given a value") << QStringList{u"--distance"_s, u"400"_s, u"--oui=1"_s}
                                            << u"lanepacev1: option --oui takes no value\n"_s;
    QTest::newRow("a file's value missing at the end") << QStringList{u"--distance"_s, u"400"_s, u"--sortie"_s}
                                                       << u"lanepacev1: option --sortie needs a value (FILE)\n"_s;
    // The "--oui" after --dossier is read as an option, not as the folder's value, so --dossier is
    // reported as missing its FOLDER.
    QTest::newRow("a folder's value taken by an option") << QStringList{u"--lot"_s, u"s.csv"_s, u"--dossier"_s, u"--oui"_s}
                                                         << u"lanepacev1: option --dossier needs a value (FOLDER)\n"_s;
    QTest::newRow("an option twice") << QStringList{u"--temps"_s, u"30"_s, u"--temps"_s, u"31"_s}
                                     << u"lanepacev1: option --temps is given twice\n"_s;
    // Once --lot is given, a race option such as --distance is refused, because each squad line
    // carries its own race.
    QTest::newRow("a squad with a race's option")
        << QStringList{u"--lot"_s, u"s.csv"_s, u"--dossier"_s, u"d"_s, u"--distance"_s, u"400"_s}
        << u"lanepacev1: --lot does not go with --distance: each line of the squad gives its own race\n"_s;
    QTest::newRow("a squad without its folder") << QStringList{u"--lot"_s, u"s.csv"_s}
                                                << u"lanepacev1: --lot needs --dossier FOLDER, where to write the sheets\n"_s;
    QTest::newRow("a folder without a squad") << QStringList{u"--distance"_s, u"400"_s, u"--remplacer"_s}
                                              << u"lanepacev1: --remplacer only goes with --lot\n"_s;
    QTest::newRow("format") << QStringList{u"--format"_s, u"html"_s}
                            << u"lanepacev1: format 'html' refused: texte, csv, json or xlsx\n"_s;
    QTest::newRow("a workbook on the terminal") << QStringList{u"--format"_s, u"xlsx"_s}
                                                << u"lanepacev1: the xlsx format is written to a file: add --sortie FILE\n"_s;
    QTest::newRow("one file for two") << QStringList{u"--sortie"_s, u"t.txt"_s, u"--pdf"_s, u"t.txt"_s}
                                      << u"lanepacev1: --sortie and --pdf name the same file 't.txt'\n"_s;
    QTest::newRow("distance") << QStringList{u"--distance"_s, u"13"_s}
                              << u"lanepacev1: distance '13' refused: "_s + distancesRefusees + u'\n';
    QTest::newRow("pool") << QStringList{u"--bassin"_s, u"33"_s} << u"lanepacev1: pool '33' refused: 25 or 50\n"_s;
    QTest::newRow("time") << QStringList{u"--temps"_s, u"4:61"_s}
                          << u"lanepacev1: time '4:61' refused: [[h:]m:]s[,cc], hours 0 or 1, minutes and seconds from 0 "
                             u"to 59, at most two digits of hundredths after a comma or a point (4:30,50 or 4:30.50)\n"_s;
    // "02:31:00" is refused rather than read as 2 h 31 min, since hours only go from 0 to 1.
    QTest::newRow("a spreadsheet's minutes taken for hours")
        << QStringList{u"--temps"_s, u"02:31:00"_s}
        << u"lanepacev1: time '02:31:00' refused: that is how a spreadsheet writes '2:31' typed in a cell, taking it for "
           u"2 h 31 min: for 2 min 31 s, write 2:31.00 or 0:02:31; a time of an hour or more is written with its "
           u"hundredths, 1:00:00.00 to 1:59:59.99\n"_s;
    // "01:05:00" has a legal hour, but it is still refused: an hour or more must be written with
    // hundredths, as 1:05:00.00.
    QTest::newRow("a spreadsheet's minutes taken for an hour")
        << QStringList{u"--temps"_s, u"01:05:00"_s}
        << u"lanepacev1: time '01:05:00' refused: that is how a spreadsheet writes '1:05' typed in a cell, taking it for "
           u"1 h 05 min: for 1 min 05 s, write 1:05.00 or 0:01:05; a time of an hour or more is written with its "
           u"hundredths, 1:00:00.00 to 1:59:59.99\n"_s;
    // The message shows how the value was read: ",5" counts as 50 hundredths, so "3:00:00,5" reads
    // as 3 h 00 min 00 s 50 and is refused for its hours.
    QTest::newRow("too many hours") << QStringList{u"--temps"_s, u"3:00:00,5"_s}
                                    << u"lanepacev1: time '3:00:00,5' refused: it reads as 3 h 00 min 00 s 50, and hours go "
                                       u"from 0 to 1: at most 1:59:59.99\n"_s;
    QTest::newRow("percentage") << QStringList{u"--pourcentage"_s, u"100"_s}
                                << u"lanepacev1: percentage '100' refused: a whole number, 0 to 200, except 100\n"_s;
    // "92.5" gets its own message about whole numbers, apart from the out-of-range message for
    // "100".
    QTest::newRow("percentage not whole")
        << QStringList{u"--pourcentage"_s, u"92.5"_s}
        << u"lanepacev1: percentage '92.5' refused: percentages are whole numbers, as in the window's list, 0 to 200, "
           u"except 100\n"_s;
    // The value after '=' is a single space, and it is reported as empty, so a blank value counts
    // as none.
    QTest::newRow("empty percentage") << QStringList{u"--pourcentage= "_s} << u"lanepacev1: empty percentage\n"_s;
}

// Status 2 means a refused option or value. Nothing may reach standard output, and the whole of
// standard error must match the row.
void TestLigneCommandeAnglais::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, erreurs);
    const Execution r = lancer(arguments);
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    QCOMPARE(r.erreurs, erreurs);
    QVERIFY2(francaisDans(r.erreurs).isEmpty(), qPrintable(francais(r.erreurs)));
}

// The race matches the "Slow Joe" line of lot(): 100 m in 3:06.01 at 90 raises a check's question.
// Without --oui this gives status 3 and no table.
void TestLigneCommandeAnglais::questionSansOui()
{
    // A check's question stops the calculation; the line after it says how to answer it.
    const Execution r = lancer({u"--distance"_s, u"100"_s, u"--temps"_s, u"3:06,01"_s, u"--pourcentage"_s, u"90"_s});
    QCOMPARE(r.statut, 3);
    QCOMPARE(r.sortie, QString());
    // Only the closing hint is compared exactly, since the question's own words come from the
    // calculation.
    QVERIFY2(r.erreurs.endsWith(u"\n(run again with --oui to answer OK)\n"_s), qPrintable(r.erreurs));
    QVERIFY2(francaisDans(r.erreurs).isEmpty(), qPrintable(francais(r.erreurs)));
}

// Both rows run the same twelve-line squad file from lot(). Only the options change, and with them
// which lines end with a sheet.
void TestLigneCommandeAnglais::lot_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QStringList>("lignes");   // standard error's, %1 standing for the folder, %2 for the squad
    QTest::addColumn<QStringList>("ecrites");  // the sheets named on standard output

    const QStringList refus{
        u"line 3, Tom Reed: distance '13' refused: "_s + distancesRefusees,
        u"line 5, ..: this name gives no file name"_s,
        u"line 6, Amy Hill: same file '%1/Amy Hill - 400 m at 90 %.pdf' as line 2"_s,
        u"line 7, Nathan: time '01:05:00' refused: that is how a spreadsheet writes '1:05' typed in a cell, taking it "
        u"for 1 h 05 min: for 1 min 05 s, write 1:05.00 or 0:01:05; a time of an hour or more is written with its "
        u"hundredths, 1:00:00.00 to 1:59:59.99"_s,
        u"line 8: 3 fields instead of 5 (name,distance,pool,time,percentage)"_s,
        u"line 9: quote left open"_s,
        u"line 10: 1 field instead of 5 (name,distance,pool,time,percentage)"_s,
        u"line 12, Zoe Park: empty percentage"_s,
    };
    QTest::newRow("questions stop their lines, a sheet is kept")
        << QStringList{} << 1
        << QStringList{u"'%2' read as UTF-8"_s,
                       u"line 2, Amy Hill: the file '%1/Amy Hill - 400 m at 90 %.pdf' already exists (--remplacer to "
                       u"replace it)"_s,
                       refus.at(0), u"line 4, Slow Joe: "_s + question + u" (run again with --oui to answer OK)"_s,
                       refus.at(1), refus.at(2), refus.at(3), refus.at(4), refus.at(5), refus.at(6), refus.at(7)}
        << QStringList{u"Zoe Park - 50 m at 90 %.pdf"_s};
    QTest::newRow("questions answered, the sheet replaced")
        << QStringList{u"--oui"_s, u"--remplacer"_s} << 1
        << QStringList{u"'%2' read as UTF-8"_s, refus.at(0),
                       u"line 4, Slow Joe: "_s + question + u" → answered OK (--oui)"_s, refus.at(1), refus.at(2),
                       refus.at(3), refus.at(4), refus.at(5), refus.at(6), refus.at(7)}
        << QStringList{u"Amy Hill - 400 m at 90 %.pdf"_s, u"Slow Joe - 100 m at 90 %.pdf"_s, u"Zoe Park - 50 m at 90 %.pdf"_s};
}

// Every line of a squad that has no sheet says why, with its number, in the file's order.
void TestLigneCommandeAnglais::lot()
{
    QFETCH(QStringList, options);
    QFETCH(int, statut);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, ecrites);

    QVERIFY(ecrire(u"swimmers.csv"_s, "name,distance,pool,time,percentage\n"
                                      "Amy Hill,400,25,4:30,90\n"
                                      "Tom Reed,13,25,1:00,90\n"
                                      "Slow Joe,100,25,3:06.01,90\n"
                                      "..,100,25,1:00,90\n"
                                      "Amy Hill,400,50,4:40,90\n"
                                      "Nathan,100,25,01:05:00,90\n"
                                      "Ann,50,25\n"
                                      "Lee,\"50,25,0:30,90\n"
                                      "Kim\n"
                                      "Zoe Park,50,25,0:30,90\n"
                                      "Zoe Park,50,25,0:30,\n"));
    const QString sheets = chemin(u"sheets"_s);
    QVERIFY(QDir().mkpath(sheets));
    QVERIFY(ecrire(u"sheets/Amy Hill - 400 m at 90 %.pdf"_s, "kept"));

    const Execution r = lancer(QStringList{u"--lot"_s, chemin(u"swimmers.csv"_s), u"--dossier"_s, sheets} + options);
    QCOMPARE(r.statut, statut);
    // Empty pieces are skipped, so the trailing newline adds no line, and each line must match the
    // expected line at the same index.
    const QStringList vues = r.erreurs.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(vues.size(), lignes.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QStringList morceaux =
            QString(lignes.at(i)).replace(u"%1"_s, sheets).replace(u"%2"_s, chemin(u"swimmers.csv"_s)).split(question);
        for (QString &morceau : morceaux)
            morceau = QRegularExpression::escape(morceau);
        const QRegularExpression attendue(u'^' + morceaux.join(u".+"_s) + u'$');
        QVERIFY2(attendue.match(vues.at(i)).hasMatch(), qPrintable(vues.at(i)));
    }
    // Standard output names each sheet written, as a full path in the folder, one per line in the
    // squad's order.
    QStringList chemins;
    for (const QString &nom : std::as_const(ecrites))
        chemins << QDir(sheets).filePath(nom);
    QCOMPARE(r.sortie.split(u'\n', Qt::SkipEmptyParts), chemins);
    QVERIFY2(francaisDans(r.erreurs + r.sortie).isEmpty(), qPrintable(francais(r.erreurs)));
}

// lotIllisible expects status 1 and no standard output for every row. A null `contenu` means no
// squad file is written.
void TestLigneCommandeAnglais::lotIllisible_data()
{
    QTest::addColumn<QByteArray>("contenu");   // the squad file's; none: no file at all
    QTest::addColumn<QString>("dossier");      // where the sheets go, in the test's folder
    QTest::addColumn<QString>("erreur");       // how standard error starts, %1 standing for the squad file

    QTest::newRow("a heading of its own") << "name;distance\nA;50\n"_ba << u"sheets"_s
        << u"lanepacev1: '%1': line 1: the heading expected is '"_s + enteteAnglaise
               + u"', or in French 'nom;distance;bassin;temps;pourcentage' (commas or tabs may stand for the "
                 u"semicolons)\n"_s;
    // The byte array is split after \x00 because a \x escape takes every hex digit that follows,
    // and 'a' is one.
    QTest::newRow("null characters") << "name;distance;pool;time;percentage\nL\x00" "a;50;25;0:30;90\n"_ba << u"sheets"_s
                                     << u"lanepacev1: '%1': the file holds null characters, it is no CSV text: save it as "
                                        u"CSV UTF-8 from the spreadsheet\n"_s;
    // With no content and a folder path under "swimmers.csv/", lotIllisible creates swimmers.csv
    // itself as a folder, so --lot names a folder.
    QTest::newRow("a folder") << QByteArray() << u"swimmers.csv/sheets"_s
                              << u"lanepacev1: '%1' is not a regular file but a folder: a squad is read from a CSV file\n"_s;
    QTest::newRow("no swimmer") << "name;distance;pool;time;percentage\n\n"_ba << u"sheets"_s
                                << u"lanepacev1: '%1' gives no swimmer\n"_s;
    // Only the prefix is fixed, because the reason that follows comes from the system.
    QTest::newRow("no file") << QByteArray() << u"sheets"_s << u"lanepacev1: the file '%1' could not be read: "_s;
    // Here swimmers.csv is a regular file, so the program cannot create a folder beneath it. %1
    // followed by "/sheets" gives the full folder path.
    QTest::newRow("no folder") << "name;distance;pool;time;percentage\nA;50;25;0:30;90\n"_ba << u"swimmers.csv/sheets"_s
                               << u"lanepacev1: the folder '%1/sheets' could not be created: "_s;
}

// Writes the squad file only for rows that have content. For the "a folder" row, it instead turns
// the squad's path into a folder. The "no file" row creates nothing.
void TestLigneCommandeAnglais::lotIllisible()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, dossier);
    QFETCH(QString, erreur);
    const QString lot = chemin(u"swimmers.csv"_s);
    // isNull tells the rows apart: QByteArray() is null, while a "_ba" literal is not, even if it
    // holds only newlines.
    if (!contenu.isNull())
        QVERIFY(ecrire(u"swimmers.csv"_s, contenu));
    else if (dossier.startsWith(u"swimmers.csv/"_s))
        QVERIFY(QDir().mkpath(chemin(dossier)));
    const Execution r = lancer({u"--lot"_s, lot, u"--dossier"_s, chemin(dossier)});
    QCOMPARE(r.statut, 1);
    QCOMPARE(r.sortie, QString());
    // arg fills %1 with the squad file's full path, including in "%1/sheets".
    QVERIFY2(r.erreurs.startsWith(erreur.arg(lot)), qPrintable(r.erreurs));
    QVERIFY2(francaisDans(r.erreurs).isEmpty(), qPrintable(francais(r.erreurs)));
}

// Each row gets /dev/full as its standard output. The first two fail writing to it, while the
// third writes to a file that cannot be opened.
void TestLigneCommandeAnglais::sortieImpossible_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("erreur");   // how standard error starts

    // A failed help gets a shorter message than a failed table.
    QTest::newRow("the help") << QStringList{u"--help"_s} << u"lanepacev1: write error: "_s;
    QTest::newRow("a table") << QStringList{u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"90"_s}
                             << u"lanepacev1: standard output could not be written: "_s;
    // With --sortie the table goes to a file instead of standard output. The working folder has no
    // "none" folder, so the relative path cannot be written.
    QTest::newRow("a file in no folder") << QStringList{u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s,
                                                        u"--pourcentage"_s, u"90"_s, u"--sortie"_s, u"none/t.csv"_s}
                                         << u"lanepacev1: the file 'none/t.csv' could not be written: "_s;
}

// A full device as the standard output, or a file that cannot be made.
void TestLigneCommandeAnglais::sortieImpossible()
{
    // On Linux, every write to /dev/full fails for lack of space, so any output that reaches
    // standard output fails with status 1.
    QFETCH(QStringList, arguments);
    QFETCH(QString, erreur);
    const Execution r = lancer(arguments, u"/dev/full"_s);
    QCOMPARE(r.statut, 1);
    // The size check requires more than a newline after the prefix, so a reason must follow.
    QVERIFY2(r.erreurs.startsWith(erreur) && r.erreurs.size() > erreur.size() + 1, qPrintable(r.erreurs));
    QVERIFY2(francaisDans(r.erreurs).isEmpty(), qPrintable(francais(r.erreurs)));
}

// The CSV's heads, the grid's, as the user's language gives them, and its numbers as an
// American spreadsheet reads them: commas between fields, a decimal point.
void TestLigneCommandeAnglais::csv()
{
    // The same 400 m race in 4:30 at 90 is used by classeur and by the table row of
    // sortieImpossible_data.
    const Execution r = lancer({u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"90"_s,
                                u"--format"_s, u"csv"_s});
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.erreurs, QString());
    // Lines end with CRLF, so the first section is the heading line and the second is the first
    // row.
    const QString tetes = r.sortie.section(u"\r\n"_s, 0, 0);
    // The heading must have five comma-separated fields, and none of their text may be French.
    QCOMPARE(tetes.split(u',').size(), 5);
    QVERIFY2(francaisDans(tetes).isEmpty(), qPrintable(francais(tetes)));
    // The first row starts at 12.5 m. All its values use decimal points, with commas only between
    // fields.
    QCOMPARE(r.sortie.section(u"\r\n"_s, 1, 1), u"12.5,8.43,8.43,9.28,9.28"_s);
}

void TestLigneCommandeAnglais::classeur()
{
    // The slot folder's path stays out of the French check below, since only the core properties
    // and the cell texts are checked.
    const QString fichier = chemin(u"race.xlsx"_s);
    const Execution r = lancer({u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"90"_s,
                                u"--format"_s, u"xlsx"_s, u"--sortie"_s, fichier});
    // The error text is compared before the status, so a failure prints the program's own message
    // first.
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QFile classeur(fichier);
    QVERIFY(classeur.open(QIODevice::ReadOnly));
    // Parses the workbook into its parts, keyed by path inside the archive. An empty optional
    // means the bytes were not a readable archive.
    const std::optional<QHash<QString, QByteArray>> parties = lireArchiveZip(classeur.readAll());
    QVERIFY(parties);

    // The race's block: its labels down the first column, under the race's line, which is
    // the report's summary in the report's words.
    QHash<QString, QString> cellules = textesClasseur(*parties);
    // A1 is removed before the labels are gathered and before the French check at the end, which
    // then covers only the other cells.
    cellules.remove(u"A1"_s);
    QStringList libelles;
    // Column A of rows 2 to 8 must hold the seven labels in order. A missing cell reads as an
    // empty string and fails the comparison.
    for (int ligne = 2; ligne <= 8; ++ligne)
        libelles << cellules.value(u"A%1"_s.arg(ligne));
    QCOMPARE(libelles, (QStringList{u"Distance"_s, u"Pool"_s, u"Lengths"_s, u"Reference time"_s, u"Percentage"_s,
                                    u"Swim at 90%"_s, u"Date"_s}));

    // The sheet's name, its footer, and the title and subject a file manager shows.
    QVERIFY(parties->value(u"xl/workbook.xml"_s).contains("name=\"Splits\""));
    // The footer uses the spreadsheet header codes &C, &P and &N (centred, page number, number of
    // pages). They are XML-escaped in the part, so only "Page … of …" is the program's text.
    QVERIFY(parties->value(u"xl/worksheets/sheet1.xml"_s).contains("<oddFooter>&amp;CPage &amp;P of &amp;N</oddFooter>"));
    const QByteArray proprietes = parties->value(u"docProps/core.xml"_s);
    QVERIFY2(proprietes.contains("<dc:title>LANEPACEv1 - 400 m at 90%</dc:title>"), proprietes.constData());
    QVERIFY(proprietes.contains("<dc:subject>Theoretical split times</dc:subject>"));
    // Gathers the core properties and every remaining cell, so a single francaisDans call covers
    // all the text the check reads.
    QString tout = QString::fromUtf8(proprietes);
    for (const QString &texte : std::as_const(cellules))
        tout += u'\n' + texte;
    QVERIFY2(francaisDans(tout).isEmpty(), qPrintable(francais(tout)));
}

// The workbook is made in a working folder of its own under TMPDIR: where none can be, the
// reason is told as the file's, and no file is left.
void TestLigneCommandeAnglais::classeurNonProduit()
{
    // When this machine cannot give a folder whose writing is refused, the slot is skipped and the
    // reason is printed.
    DossierRefusant temporaire;
    if (!temporaire.indisponible().isEmpty())
        QSKIP(qPrintable(temporaire.indisponible()));
    // With its temporary folder read-only, the program's working folder for the workbook cannot be
    // created.
    QVERIFY(temporaire.lectureSeule(true));
    // lancer passes this as TMPDIR, and the expected message quotes it.
    m_temporaire = temporaire.chemin();
    const Execution r = lancer({u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"90"_s,
                                u"--format"_s, u"xlsx"_s, u"--sortie"_s, u"race.xlsx"_s});
    QCOMPARE(r.statut, 1);
    // The failure is reported as the output file's, with the reason for the workbook and then the
    // folder's path. The system's reason follows in parentheses, which is why only the start and
    // the closing ")\n" are compared.
    const QString debut = u"lanepacev1: the file 'race.xlsx' could not be written: the workbook could not be made: no "
                          u"working folder could be created in '"_s
                          + m_temporaire + u"' ("_s;
    QVERIFY2(r.erreurs.startsWith(debut) && r.erreurs.endsWith(u")\n"_s), qPrintable(r.erreurs));
    // No file of the requested name may be left, even a partial one.
    QVERIFY(!QFile::exists(chemin(u"race.xlsx"_s)));
    // Writing is allowed again before the folder is listed and cleaned up, and the list must be
    // empty.
    QVERIFY(temporaire.lectureSeule(false));
    QCOMPARE(temporaire.fichiers(), QStringList{});
    // The folder's path is named after the test.
    const QString raison = QString(r.erreurs).remove(m_temporaire);
    QVERIFY2(francaisDans(raison).isEmpty(), qPrintable(francais(raison)));
}

// A GUI-less main: the tests need no window or display of their own.
QTEST_GUILESS_MAIN(TestLigneCommandeAnglais)
#include "tst_ligne_commande_anglais.moc"

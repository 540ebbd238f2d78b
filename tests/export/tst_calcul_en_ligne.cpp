/*
 * Runs the calculation's command line inside the test process: lancer hands the arguments to
 * repondreLigneCommande with two QBuffers standing for standard output and standard error, then
 * returns the status, both streams as text and the output's raw bytes. Each test function and each
 * data row gets a fresh QTemporaryDir from init(), so a file made by one row can never satisfy or
 * spoil the next. Expected tables, boxes and workbooks are rebuilt through the same core functions
 * the program calls (listesCourse, feuilleAcceptee, feuilleCourse, csv, json, texteAligne,
 * classeur), never typed out by hand. PDFs are checked by reading them back with pagesPdf and
 * motsPdf, and squad tests write their CSV with ecrireLot and look at the sheets left under a
 * "feuilles" folder.
 */
#include "classeur.h"
#include "contact.h"
#include "course_test.h"
#include "dossier_refusant.h"
#include "ecritures.h"
#include "groupe.h"
#include "lecture_pdf.h"
#include "ligne_commande.h"
#include "rapport.h"
#include "rapport_test.h"
#include "valeurs_course.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The command line of a calculation, run in the test's own process: its values, statuses and
// messages, every check with and without --oui, the formats, the files (the workbook only to
// a file), the PDF read back, and a squad with bad lines and hostile names. The real program
// is run by calcul_en_ligne.sh.
class TestCalculEnLigne : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refus_data();
    void refus();
    void controles_data();
    void controles();
    void formats_data();
    void formats();
    void valeursParDefaut();
    void sortieFichier();
    void sortieImpossible_data();
    void sortieImpossible();
    void sortieSpeciale_data();
    void sortieSpeciale();
    void memeFichierParLien_data();
    void memeFichierParLien();
    void classeur();
    void classeurNonEcrit_data();
    void classeurNonEcrit();
    void pdf_data();
    void pdf();
    void lotNomsHostilesEtLigneFausse();
    void lotSansRemplacer();
    void lotFichierGroupe();
    void lotTempsPrisPourDesHeures_data();
    void lotTempsPrisPourDesHeures();
    void lotExcelFrancais();
    void lotLienPlante_data();
    void lotLienPlante();
    void lotNomDansLeBandeau_data();
    void lotNomDansLeBandeau();
    void lotVirgulesEtDoublons();
    void lotIllisible_data();
    void lotIllisible();
    void lotPasUnFichier_data();
    void lotPasUnFichier();
    void lotDossierImpossible();

private:
    // The result of one in-process run. statut stays -1 when the arguments would have opened the
    // window; sortie and erreurs are the two streams decoded as UTF-8, and octets keeps the
    // output's bytes as written, so csv, json and texteAligne results can be compared byte for
    // byte.
    struct Execution
    {
        int statut = -1;
        QString sortie;
        QString erreurs;
        QByteArray octets;
    };
    // Runs one command line with the given arguments, as if typed after the program's name; it
    // never touches the real terminal.
    Execution lancer(const QStringList &arguments);
    // A path inside the current test's folder; only valid once init() has run, because m_dossier
    // is made there.
    QString chemin(const QString &nom) const { return m_dossier->filePath(nom); }
    // Writes groupe.csv in the test's folder and returns its path, or an empty string when the
    // file could not be written whole.
    QString ecrireLot(const QByteArray &contenu);

    // Held through a unique_ptr so that init() can replace it; replacing it destroys the previous
    // QTemporaryDir, which removes that folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_dossier;
};

namespace {

// The sheet the program should print for these values, run through the core as an accepted sheet:
// the hours list is left as a fresh ListesCourse holds it, and the default QLocale is used, as the
// command line does.
FeuilleCourse feuille(const QString &distance, int bassin, const QString &minutes, const QString &secondes,
                      const QString &centiemes, const QString &pourcentage)
{
    return feuilleAcceptee(listesCourse(distance, bassin, ListesCourse().heures, minutes, secondes, centiemes, pourcentage), QLocale());
}

// Turns a check's box text into what the command line writes on standard error: each retourChariot
// becomes a newline, and one newline ends the box.
QString texteBoite(const QString &texte)
{
    QString t = texte;
    t.replace(retourChariot, u'\n');
    return t + u'\n';
}

// Lists regular files, hidden ones included, sorted by name. Folders and links to folders are left
// out, so a "feuilles" folder made inside the test's folder never shows in that folder's own
// listing; only loose files do.
QStringList contenuDossier(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The head every squad file must begin with; lotIllisible shows that a head in other words is
// refused.
const QString enteteLot = u"nom;distance;bassin;temps;pourcentage\n"_s;

// The line that says which text a squad file was read as, first on the error stream.
QString luEnUtf8(const QString &lot)
{
    // Ends with a newline, so tests that split standard error into lines drop it with chopped(1).
    return u"« "_s + lot + u" » lu en UTF-8\n"_s;
}

} // namespace

void TestCalculEnLigne::init()
{
    // QtTest calls init() before every test function and before each of its data rows, so each row
    // starts from an empty folder.
    m_dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dossier->isValid());
}

TestCalculEnLigne::Execution TestCalculEnLigne::lancer(const QStringList &arguments)
{
    // Both buffers are opened for writing before the run; the command line writes into them rather
    // than to file descriptors 1 and 2.
    QBuffer sortie;
    QBuffer erreurs;
    sortie.open(QIODevice::WriteOnly);
    erreurs.open(QIODevice::WriteOnly);
    Execution e;
    // -1: the line would have opened the window.
    e.statut = repondreLigneCommande(QStringList{u"/usr/bin/lanepacev1"_s} + arguments, sortie, erreurs, &logoTest).value_or(-1);
    // Kept raw, beside the decoded copy, because the expected csv and json results are QByteArray
    // and the check must not depend on a round trip through QString.
    e.octets = sortie.data();
    e.sortie = QString::fromUtf8(sortie.data());
    e.erreurs = QString::fromUtf8(erreurs.data());
    return e;
}

// Always the same file name, so a test holds one squad at a time. The QFile closes when the
// function returns, which puts the bytes on disk before lancer reads them.
QString TestCalculEnLigne::ecrireLot(const QByteArray &contenu)
{
    QFile f(chemin(u"groupe.csv"_s));
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
        return {};
    return f.fileName();
}

// Each row: the arguments, and the one line the program must write on standard error before
// stopping with the usage status.
void TestCalculEnLigne::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("a distance not in the list") << QStringList{u"--distance"_s, u"13"_s}
        << u"lanepacev1 : distance « 13 » refusée : une distance de la liste, 12.50, 25, 37.50, 50, 62.50, 75, 87.50, 100, "
           u"puis de 150 à 1500 de 50 en 50 (12,5 ou 12.5 pour 12.50)"_s;
    // The pool is given in the --option=value form; both that and the separated form are accepted
    // by the parser.
    QTest::newRow("a 33 m pool") << QStringList{u"--bassin=33"_s} << u"lanepacev1 : bassin « 33 » refusé : 25 ou 50"_s;
    QTest::newRow("61 seconds") << QStringList{u"--temps"_s, u"1:61"_s}
        << u"lanepacev1 : temps « 1:61 » refusé : [[h:]m:]s[,cc], les heures à 0 ou 1, les minutes et les secondes de 0 à "
           u"59, les centièmes en deux chiffres au plus après une virgule ou un point (4:30,50 ou 4:30.50)"_s;
    // "2:00:00" is read as two hours, past the upper bound of the hour field (0 or 1), and the
    // message explains the spreadsheet reading of "2:00" instead of the generic time format.
    QTest::newRow("two hours") << QStringList{u"--temps"_s, u"2:00:00"_s}
        << u"lanepacev1 : temps « 2:00:00 » refusé : un tableur écrit ainsi « 2:00 » tapé dans une cellule, qu'il prend "
           u"pour 2 h 00 min : pour 2 min 00 s, écrivez 2:00,00 ou 0:02:00 ; une durée d'une heure ou plus s'écrit avec "
           u"ses centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    QTest::newRow("one hour five as a spreadsheet writes 1:05") << QStringList{u"--temps"_s, u"1:05:00"_s}
        << u"lanepacev1 : temps « 1:05:00 » refusé : un tableur écrit ainsi « 1:05 » tapé dans une cellule, qu'il prend "
           u"pour 1 h 05 min : pour 1 min 05 s, écrivez 1:05,00 ou 0:01:05 ; une durée d'une heure ou plus s'écrit avec "
           u"ses centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    // The value is one space and is reported as an empty time, whereas --sortie= with nothing
    // after it (below) is a missing value: the two cases give different messages.
    QTest::newRow("an empty time") << QStringList{u"--temps="_s + u' '} << u"lanepacev1 : temps vide"_s;
    QTest::newRow("100 %") << QStringList{u"--pourcentage"_s, u"100"_s}
        << u"lanepacev1 : pourcentage « 100 » refusé : un nombre entier de 0 à 200, sauf 100"_s;
    QTest::newRow("a percentage not whole") << QStringList{u"--pourcentage"_s, u"92,5"_s}
        << u"lanepacev1 : pourcentage « 92,5 » refusé : les pourcentages sont des nombres entiers, comme dans la liste de "
           u"la fenêtre, de 0 à 200, sauf 100"_s;
    QTest::newRow("an unknown format") << QStringList{u"--distance"_s, u"400"_s, u"--format"_s, u"xml"_s}
        << u"lanepacev1 : format « xml » refusé : texte, csv, json ou xlsx"_s;
    // The workbook is binary and is never written to standard output, even when the rest of the
    // command line is valid.
    QTest::newRow("a workbook to the terminal") << QStringList{u"--distance"_s, u"400"_s, u"--format"_s, u"xlsx"_s}
        << u"lanepacev1 : le format xlsx s'écrit dans un fichier : ajoutez --sortie FICHIER"_s;
    // A --pdf file does not count as a destination for the workbook: only --sortie does.
    QTest::newRow("a workbook to the terminal beside a PDF")
        << QStringList{u"--format"_s, u"xlsx"_s, u"--pdf"_s, u"r.pdf"_s}
        << u"lanepacev1 : le format xlsx s'écrit dans un fichier : ajoutez --sortie FICHIER"_s;
    // Giving an option twice is refused even when both values are valid, in either spelling.
    QTest::newRow("a value given twice") << QStringList{u"--distance"_s, u"400"_s, u"--distance=200"_s}
        << u"lanepacev1 : l'option --distance est donnée deux fois"_s;
    QTest::newRow("an empty file name") << QStringList{u"--sortie="_s}
        << u"lanepacev1 : l'option --sortie demande une valeur (FICHIER)"_s;
    QTest::newRow("a value missing at the end") << QStringList{u"--distance"_s}
        << u"lanepacev1 : l'option --distance demande une valeur (D)"_s;
    // The parser would take the next option for the value, then stumble on its own value.
    QTest::newRow("a value missing before another option") << QStringList{u"--temps"_s, u"--distance"_s, u"100"_s}
        << u"lanepacev1 : l'option --temps demande une valeur (T)"_s;
    QTest::newRow("a value given to a switch") << QStringList{u"--distance"_s, u"400"_s, u"--oui=1"_s}
        << u"lanepacev1 : l'option --oui ne prend pas de valeur"_s;
    // Outside text is quoted with its control characters shown, never sent to the terminal.
    QTest::newRow("an escape sequence in a value") << QStringList{u"--distance"_s, u"\x1b[2J"_s}
        << u"lanepacev1 : distance « \\x1B[2J » refusée : une distance de la liste, 12.50, 25, 37.50, 50, 62.50, 75, "
           u"87.50, 100, puis de 150 à 1500 de 50 en 50 (12,5 ou 12.5 pour 12.50)"_s;
    QTest::newRow("a line break and a reversing mark in a word left over")
        << QStringList{u"--distance"_s, u"400"_s, u"a\nb\u202Ec"_s}
        << u"lanepacev1 : argument inattendu « a\\x0Ab\\u{202E}c »"_s;
    QTest::newRow("an option the calculation does not know") << QStringList{u"--distance"_s, u"400"_s, u"--couleur"_s}
        << u"lanepacev1 : option inconnue dans un calcul « --couleur »"_s;
    QTest::newRow("a word left over") << QStringList{u"--distance"_s, u"400"_s, u"course.txt"_s}
        << u"lanepacev1 : argument inattendu « course.txt »"_s;
    // "x.pdf" and "./x.pdf" are spelled differently yet name the same file, and the message quotes
    // the --sortie spelling.
    QTest::newRow("the same file twice") << QStringList{u"--sortie"_s, u"x.pdf"_s, u"--pdf"_s, u"./x.pdf"_s}
        << u"lanepacev1 : --sortie et --pdf nomment le même fichier « x.pdf »"_s;
    // Each squad row below checks an option that belongs only to squads, or one that squads
    // refuse, with the message naming the pair.
    QTest::newRow("a squad without its folder") << QStringList{u"--lot"_s, u"g.csv"_s}
        << u"lanepacev1 : --lot demande --dossier DOSSIER, où écrire les feuilles"_s;
    QTest::newRow("a squad with a distance") << QStringList{u"--lot"_s, u"g.csv"_s, u"--dossier"_s, u"d"_s, u"--distance"_s, u"400"_s}
        << u"lanepacev1 : --lot ne s'emploie pas avec --distance : chaque ligne du groupe donne sa course"_s;
    QTest::newRow("a squad with a file of its own") << QStringList{u"--lot"_s, u"g.csv"_s, u"--dossier"_s, u"d"_s, u"--sortie"_s, u"a.csv"_s}
        << u"lanepacev1 : --lot ne s'emploie pas avec --sortie : chaque ligne du groupe donne sa course"_s;
    QTest::newRow("a folder without a squad") << QStringList{u"--dossier"_s, u"d"_s}
        << u"lanepacev1 : --dossier ne s'emploie qu'avec --lot"_s;
    QTest::newRow("replacing without a squad") << QStringList{u"--distance"_s, u"400"_s, u"--remplacer"_s}
        << u"lanepacev1 : --remplacer ne s'emploie qu'avec --lot"_s;
}

// Every refusal ends with the usage status, exactly one line on standard error, nothing on
// standard output, and no file in the folder. The current folder is moved into the test's folder
// first, so relative names such as x.pdf or r.pdf would land where contenuDossier sees them.
void TestCalculEnLigne::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QDir::setCurrent(m_dossier->path());
    const Execution e = lancer(arguments);
    QCOMPARE(e.statut, statuts::usage);
    QCOMPARE(e.erreurs, message + u'\n');
    QCOMPARE(e.sortie, QString());
    QCOMPARE(contenuDossier(m_dossier->path()), QStringList());
}

// Each row is built twice, without and with --oui. Checks 1 and 2 stop the run in both cases;
// checks 3 to 5 are questions that --oui answers, whose box then leaves standard error and whose
// number shows in the JSON "controles" array instead.
void TestCalculEnLigne::controles_data()
{
    QTest::addColumn<QStringList>("course");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<QList<int>>("affiches");   // the checks whose box is written on stderr
    QTest::addColumn<int>("statut");
    QTest::addColumn<QList<int>>("repondus");   // the checks in the JSON when the table is written

    // No time at all raises check 1, and a time made of hundredths only, 0.45, raises check 2.
    const QStringList sansTemps{u"--distance"_s, u"400"_s, u"--temps"_s, u"0"_s};
    const QStringList centiemes{u"--distance"_s, u"400"_s, u"--temps"_s, u"0.45"_s};
    const QStringList pourcentage{u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"111"_s};
    const QStringList rapide{u"--distance"_s, u"100"_s, u"--temps"_s, u"40"_s, u"--pourcentage"_s, u"90"_s};
    const QStringList lent{u"--distance"_s, u"100"_s, u"--temps"_s, u"3:06.01"_s, u"--pourcentage"_s, u"90"_s};
    const QStringList lentEtPourcentage{u"--distance"_s, u"12.5"_s, u"--temps"_s, u"25"_s, u"--pourcentage"_s, u"111"_s};
    const QStringList aucun{u"--distance"_s, u"100"_s, u"--temps"_s, u"3:06.00"_s, u"--pourcentage"_s, u"110"_s};
    for (const bool oui : {false, true}) {
        const char *avec = oui ? "with --oui" : "without --oui";
        QTest::addRow("1, no time, %s", avec) << sansTemps << oui << QList<int>{1} << statuts::controle << QList<int>{};
        QTest::addRow("2, hundredths only, %s", avec) << centiemes << oui << QList<int>{2} << statuts::controle << QList<int>{};
        // The percentage is doubled in the row name because addRow takes a printf-style format.
        QTest::addRow("3, 111 %%, %s", avec) << pourcentage << oui << (oui ? QList<int>{} : QList<int>{3})
                                             << (oui ? statuts::ok : statuts::controle) << QList<int>{3};
        QTest::addRow("4, too fast, %s", avec) << rapide << oui << (oui ? QList<int>{} : QList<int>{4})
                                               << (oui ? statuts::ok : statuts::controle) << QList<int>{4};
        QTest::addRow("5, too slow, %s", avec) << lent << oui << (oui ? QList<int>{} : QList<int>{5})
                                               << (oui ? statuts::ok : statuts::controle) << QList<int>{5};
        // Without --oui the run stops at check 3, so the box of check 5 is never written; with
        // --oui both numbers, 3 then 5, reach the JSON.
        QTest::addRow("3 then 5, %s", avec) << lentEtPourcentage << oui << (oui ? QList<int>{} : QList<int>{3})
                                            << (oui ? statuts::ok : statuts::controle) << QList<int>{3, 5};
        // The bounds themselves pass: 3:06.00 for a 100 m raises nothing where 3:06.01 raises
        // check 5, and 110 % raises nothing where 111 % raises check 3.
        QTest::addRow("none at the bounds, %s", avec) << aucun << oui << QList<int>{} << statuts::ok << QList<int>{};
    }
}

// The expected boxes are not written into the rows: they are taken from the core for the same
// values, so a change of wording in the core does not need the test to be edited.
void TestCalculEnLigne::controles()
{
    QFETCH(QStringList, course);
    QFETCH(bool, oui);
    QFETCH(QList<int>, affiches);
    QFETCH(int, statut);
    QFETCH(QList<int>, repondus);

    // The boxes the window would show for the same lists, through the calculation core.
    ListesCourse listes;
    // The course lists hold option and value pairs, so stepping two at a time covers all of them;
    // any option other than distance or time is read as the percentage, the only other one the
    // rows use.
    for (qsizetype i = 0; i + 1 < course.size(); i += 2) {
        const QString &option = course.at(i);
        const QString &valeur = course.at(i + 1);
        Issue lu;
        if (option == u"--distance")
            lu = lireDistance(listes, valeur);
        else if (option == u"--temps")
            lu = lireTemps(listes, valeur);
        else
            lu = lirePourcentage(listes, valeur);
        // The values themselves must be accepted, since what is under test is the checks raised on
        // accepted values.
        QVERIFY2(lu.ok(), qPrintable(lu.raison()));
    }
    QHash<int, QString> boites;
    (void)feuilleCourse(listes, [&](const Controle &c) { boites.insert(c.numero, c.boite.texte); return Reponse::Ok; },
                        QLocale());

    // JSON is asked for so that the answered checks can be read back by number.
    QStringList arguments = course + QStringList{u"--format"_s, u"json"_s};
    if (oui)
        arguments << u"--oui"_s;
    const Execution e = lancer(arguments);
    QCOMPARE(e.statut, statut);
    QString attendu;
    // The expected standard error is the displayed boxes in their order; only questions (checks 3
    // and up) carry the hint about --oui.
    for (const int numero : affiches) {
        attendu += texteBoite(boites.value(numero));
        // A question that stopped the run says how to answer it.
        if (numero >= 3)
            attendu += u"(relancez avec --oui pour y répondre OK)\n"_s;
    }
    QCOMPARE(e.erreurs, attendu);
    // A stopped run writes no table at all, so there is no JSON to read.
    if (statut != statuts::ok) {
        QCOMPARE(e.sortie, QString());
        return;
    }
    const QJsonObject o = QJsonDocument::fromJson(e.octets).object();
    QList<int> controles;
    // A missing "controles" key gives an empty array, which matches the rows that expect no
    // answered check.
    const QJsonArray lus = o.value(u"controles"_s).toArray();
    for (const QJsonValue &v : lus)
        controles << v.toInt();
    QCOMPARE(controles, repondus);
}

// The empty row gives no --format option at all, which must produce the same output as "texte".
void TestCalculEnLigne::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text by default") << QString();
    QTest::newRow("texte") << u"texte"_s;
    QTest::newRow("csv") << u"csv"_s;
    QTest::newRow("json") << u"json"_s;
}

// A 62.5 m distance in a 50 m pool, 0:40.17 at 75 %; the distance is given as "62.5" and the sheet
// is built with "62.50", its form in the list.
void TestCalculEnLigne::formats()
{
    QFETCH(QString, format);
    QStringList arguments{u"--distance"_s, u"62.5"_s, u"--bassin"_s, u"50"_s, u"--temps"_s, u"0:40.17"_s,
                          u"--pourcentage"_s, u"75"_s};
    if (!format.isEmpty())
        arguments << u"--format"_s << format;
    const Execution e = lancer(arguments);
    QCOMPARE(e.statut, statuts::ok);
    QCOMPARE(e.erreurs, QString());
    const FeuilleCourse f = feuille(u"62.50"_s, 50, u"00"_s, u"40"_s, u"17"_s, u"75"_s);
    // Guards the comparison below: a sheet of five rows shows the expected table is not empty.
    QCOMPARE(f.lignes.size(), 5);
    // CSV uses the French notation; anything else that is not json is the aligned text.
    const QByteArray attendu = format == u"csv" ? csv(f, notationFrancaise) : format == u"json" ? json(f) : texteAligne(f);
    QCOMPARE(e.octets, attendu);
}

void TestCalculEnLigne::valeursParDefaut()
{
    // Missing options take the window's start values: 12.50 m, a 25 m pool, 0 %.
    const Execution e = lancer({u"--temps"_s, u"10"_s, u"--format"_s, u"json"_s});
    QCOMPARE(e.statut, statuts::ok);
    const QJsonObject o = QJsonDocument::fromJson(e.octets).object();
    QCOMPARE(o.value(u"distance"_s).toString(), u"12.50"_s);
    QCOMPARE(o.value(u"bassin"_s).toString(), u"Bassin de 25"_s);
    // At the default 12.50 m in a 25 m pool the sheet counts half a length, 12.5 / 25 = 1/2.
    QCOMPARE(o.value(u"longueurs"_s).toString(), u"1/2 Longueur(s)"_s);
    QCOMPARE(o.value(u"pourcentage"_s).toInt(), 0);
    QCOMPARE(o.value(u"temps_cible"_s).toString(), u"00 : 00 ' : 20 '' : 00"_s);
}

// With --sortie the table goes only to the file: standard output and standard error both stay
// empty.
void TestCalculEnLigne::sortieFichier()
{
    const QString fichier = chemin(u"tableau.csv"_s);
    const Execution e = lancer({u"--distance"_s, u"200"_s, u"--temps"_s, u"2:10"_s, u"--pourcentage"_s, u"95"_s,
                                u"--format"_s, u"csv"_s, u"--sortie"_s, fichier});
    QCOMPARE(e.statut, statuts::ok);
    QCOMPARE(e.sortie, QString());
    QCOMPARE(e.erreurs, QString());
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // "2:10" is read as 2 min 10 s, so the sheet is built with minutes "02" and seconds "10",
    // unlike "2:00:00" in refus, which is read as hours.
    QCOMPARE(f.readAll(), csv(feuille(u"200"_s, 25, u"02"_s, u"10"_s, u"00"_s, u"95"_s), notationFrancaise));
}

// The plain file "fichier" is made before each run, so "fichier/tableau.txt" goes through a file
// used as a folder.
void TestCalculEnLigne::sortieImpossible_data()
{
    QTest::addColumn<QString>("nom");      // under the test's folder, where "fichier" is a file
    QTest::addColumn<QString>("raison");   // in French, as the window gives it

    QTest::newRow("a folder that is a file") << u"fichier/tableau.txt"_s << u"Un élément du chemin n'est pas un dossier"_s;
    // 300 characters in a single name is longer than Linux allows for one path component (255
    // bytes).
    QTest::newRow("a name too long") << QString(300, u'a') << u"Nom de fichier trop long"_s;
    // "." is the test folder itself, which exists and cannot be opened as a file.
    QTest::newRow("a folder") << u"."_s << u"C'est un dossier"_s;
}

void TestCalculEnLigne::sortieImpossible()
{
    QFETCH(QString, nom);
    QFETCH(QString, raison);
    // The message names the file and why; nothing is left.
    QFile bloquant(chemin(u"fichier"_s));
    QVERIFY(bloquant.open(QIODevice::WriteOnly));
    bloquant.close();
    // Both the table file and the PDF file must fail the same way, with the same message.
    for (const QString &option : {u"--sortie"_s, u"--pdf"_s}) {
        const QString fichier = chemin(nom);
        const Execution e = lancer({u"--distance"_s, u"100"_s, u"--temps"_s, u"1:00"_s, option, fichier});
        QCOMPARE(e.statut, statuts::echec);
        QCOMPARE(e.erreurs, u"lanepacev1 : le fichier « "_s + fichier + u" » n'a pas pu être écrit : "_s + raison + u'\n');
        // Only the blocking file remains: a failed write leaves no partial or temporary file
        // beside it.
        QCOMPARE(contenuDossier(m_dossier->path()), QStringList{u"fichier"_s});
    }
}

// Each target is tried with both --sortie and --pdf; the full device must fail with the disk-full
// reason, every other target must succeed.
void TestCalculEnLigne::sortieSpeciale_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("cible");     // "null" and "plein": character devices; "tube": a FIFO; "fd": /dev/fd/N of a pipe
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("erreurs");

    for (const QString &option : {u"--sortie"_s, u"--pdf"_s}) {
        const QByteArray o = option.toLatin1();
        QTest::addRow("%s to a device that takes everything", o.constData()) << option << u"null"_s << statuts::ok << QString();
        QTest::addRow("%s to a device that is always full", o.constData())
            << option << u"plein"_s << statuts::echec << u"Aucun espace disponible sur le disque"_s;
        QTest::addRow("%s to a pipe a program reads", o.constData()) << option << u"tube"_s << statuts::ok << QString();
        QTest::addRow("%s to /dev/fd/N of a pipe", o.constData()) << option << u"fd"_s << statuts::ok << QString();
    }
}

void TestCalculEnLigne::sortieSpeciale()
{
    QFETCH(QString, option);
    QFETCH(QString, cible);
    QFETCH(int, statut);
    QFETCH(QString, erreurs);

    // A device or a pipe is written to, never replaced by a file: it is still what it was,
    // and a reader gets the bytes.
    const QString noeud = chemin(cible);
    // The node's path in the encoding the system calls take.
    const QByteArray noeud8 = QFile::encodeName(noeud);
    int bouts[2] = {-1, -1};
    QString nomDonne = noeud;
    // The file type the target must still have after the run; 0 for a /dev/fd path, which leaves
    // no node in the folder to check.
    mode_t genre = S_IFCHR;
    if (cible == u"null" || cible == u"plein") {
        // Major 1 with minor 3 or 7 are the numbers of /dev/null and /dev/full on Linux; making
        // such a node needs privilege, hence the skip.
        if (::mknod(noeud8.constData(), S_IFCHR | 0666, makedev(1, cible == u"null" ? 3 : 7)) != 0)
            QSKIP("device nodes can only be made by root");
    } else if (cible == u"tube") {
        QCOMPARE(::mkfifo(noeud8.constData(), 0600), 0);
        genre = S_IFIFO;
    } else {
        QCOMPARE(::pipe(bouts), 0);
        // The program is handed the pipe's write end by its /dev/fd name, while the test keeps the
        // read end in bouts[0].
        nomDonne = u"/dev/fd/%1"_s.arg(bouts[1]);
        genre = 0;
    }
    // The reader is there before the program opens the pipe, and gives up after 30 s: a
    // program that never writes fails the test instead of hanging it.
    const int lu = cible == u"tube" ? ::open(noeud8.constData(), O_RDONLY | O_NONBLOCK) : bouts[0];
    QByteArray recu;
    // The reader runs on its own thread while lancer writes on the test's thread, so output larger
    // than the pipe's buffer is drained instead of blocking the program.
    std::thread lecteur([&] {
        if (lu < 0)
            return;
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        char bloc[4096];
        while (std::chrono::steady_clock::now() < fin) {
            pollfd attente{lu, POLLIN, 0};
            ::poll(&attente, 1, 100);
            // On the non-blocking FIFO an empty read with a writer present fails with EAGAIN and
            // the loop simply polls again.
            const ssize_t n = ::read(lu, bloc, sizeof bloc);
            if (n > 0)
                recu.append(bloc, n);
            else if (n == 0 && !recu.isEmpty())
                break;   // the writer closed its end
            else if (n == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));   // no writer yet
        }
        ::close(lu);
    });

    // The run goes to nomDonne, which is the node path except in the /dev/fd row.
    const Execution e = lancer({u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--pourcentage"_s, u"90"_s, option, nomDonne});
    // The test still holds the pipe's write end; closing it once the program is done lets the
    // reader see end of file instead of waiting the full 30 s.
    if (bouts[1] >= 0)
        ::close(bouts[1]);
    // recu is only written by the reader thread, so it is read after the join.
    lecteur.join();

    QCOMPARE(e.statut, statut);
    QCOMPARE(e.erreurs, erreurs.isEmpty() ? QString()
                                          : u"lanepacev1 : le fichier « "_s + nomDonne + u" » n'a pas pu être écrit : "_s + erreurs + u'\n');
    // lstat does not follow links, so a node replaced by a link or a regular file shows a
    // different type here. The listing asks for System entries, without which QDir leaves device
    // nodes and FIFOs out.
    if (genre != 0) {
        struct stat etat{};
        QCOMPARE(::lstat(noeud8.constData(), &etat), 0);
        QCOMPARE(etat.st_mode & S_IFMT, genre);
        // Nothing but the node in the folder: no temporary file left beside it.
        QCOMPARE(QDir(m_dossier->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{cible});
    }
    // Only the pipes are read back: the PDF by its opening and closing markers, the table against
    // the aligned text of the same race.
    if (cible == u"tube" || cible == u"fd") {
        if (option == u"--pdf")
            QVERIFY2(recu.startsWith("%PDF-") && recu.trimmed().endsWith("%%EOF"), recu.left(40).constData());
        else
            QCOMPARE(recu, texteAligne(feuille(u"400"_s, 25, u"04"_s, u"30"_s, u"00"_s, u"90"_s)));
    }
}

// Each row makes --sortie reach t.pdf by another path; the run must be refused before anything is
// written.
void TestCalculEnLigne::memeFichierParLien_data()
{
    QTest::addColumn<QString>("preparation");   // how al.txt reaches t.pdf
    QTest::addColumn<bool>("pdfPresent");

    QTest::newRow("a link to a report not yet written") << u"lien"_s << false;
    QTest::newRow("a link to an earlier report") << u"lien"_s << true;
    QTest::newRow("a hard link to an earlier report") << u"dur"_s << true;
    QTest::newRow("the same name through a linked folder") << u"dossier"_s << false;
}

// The current folder is the test's, so the relative names below all resolve inside it.
void TestCalculEnLigne::memeFichierParLien()
{
    QFETCH(QString, preparation);
    QFETCH(bool, pdfPresent);
    QDir::setCurrent(m_dossier->path());
    // An earlier t.pdf with known content, to prove the refusal leaves it untouched.
    if (pdfPresent) {
        QFile ancien(u"t.pdf"_s);
        QVERIFY(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
    }
    QString sortie = u"al.txt"_s;
    // In the first row t.pdf does not exist yet, so al.txt is a dangling link and the two names
    // must be matched without the target existing. The hard link row needs t.pdf already written,
    // which its data row provides.
    if (preparation == u"lien")
        QVERIFY(QFile::link(u"t.pdf"_s, u"al.txt"_s));
    else if (preparation == u"dur")
        QCOMPARE(::link("t.pdf", "al.txt"), 0);
    else {
        // "ici" is a link to the folder itself, so "ici/t.pdf" reaches t.pdf through a linked
        // folder under the same base name.
        QVERIFY(QFile::link(u"."_s, u"ici"_s));
        sortie = u"ici/t.pdf"_s;
    }
    // The listing before the run; contenuDossier leaves out links to folders and dangling links,
    // so the comparison is on the same terms before and after.
    const QStringList avant = contenuDossier(m_dossier->path());

    const Execution e = lancer({u"--distance"_s, u"400"_s, u"--temps"_s, u"4:30"_s, u"--sortie"_s, sortie, u"--pdf"_s, u"t.pdf"_s});
    QCOMPARE(e.statut, statuts::usage);
    QCOMPARE(e.erreurs, u"lanepacev1 : --sortie et --pdf nomment le même fichier « "_s + sortie + u" »\n"_s);
    QCOMPARE(contenuDossier(m_dossier->path()), avant);
    if (pdfPresent) {
        QFile ancien(u"t.pdf"_s);
        QVERIFY(ancien.open(QIODevice::ReadOnly));
        QCOMPARE(ancien.readAll(), "ancien"_ba);
    }
}

// 1500 m in 1:59:59.99, the longest time accepted, at 0 %; --oui answers the check questions so
// the workbook is written.
void TestCalculEnLigne::classeur()
{
    // The workbook of the race, in its file, dated when it was written; the table
    // as LibreOffice reads it is tst_classeur's.
    const QString fichier = chemin(u"tableau.xlsx"_s);
    const QDateTime avant = QDateTime::currentDateTime();
    // avant and apres bracket the run, since the workbook carries the time at which it was
    // written.
    const Execution e = lancer({u"--distance"_s, u"1500"_s, u"--temps"_s, u"1:59:59.99"_s, u"--pourcentage"_s, u"0"_s,
                                u"--format"_s, u"xlsx"_s, u"--sortie"_s, fichier, u"--oui"_s});
    const QDateTime apres = QDateTime::currentDateTime();
    QCOMPARE(e.statut, statuts::ok);
    QCOMPARE(e.sortie, QString());
    QCOMPARE(e.erreurs, QString());
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    const FeuilleCourse attendue = feuilleAcceptee(listesCourse(u"1500"_s, 25, u"01"_s, u"59"_s, u"59"_s, u"99"_s, u"0"_s), QLocale());
    QList<QByteArray> classeurs;
    // One candidate workbook for each whole second from avant, its milliseconds dropped, up to
    // apres: an avant at second 41 and 700 ms starts at second 41, and an apres at second 42 and
    // 200 ms ends the list with second 42.
    for (QDateTime seconde = avant.addMSecs(-avant.time().msec()); seconde <= apres; seconde = seconde.addSecs(1))
        classeurs << ::classeur(attendue, seconde).octets;
    // An empty candidate would mean the core failed to make a workbook, and the check below would
    // prove nothing.
    QVERIFY(!classeurs.contains(QByteArray()));
    QVERIFY2(classeurs.contains(octets), "the file is not the workbook of that race");
    QCOMPARE(contenuDossier(m_dossier->path()), QStringList{u"tableau.xlsx"_s});
}

// The first row makes the destination folder read-only; the second points TMPDIR at that read-only
// folder while the destination stays writable, so only the working folder fails. raison is empty
// in the first row because only the common prefix is checked there.
void TestCalculEnLigne::classeurNonEcrit_data()
{
    QTest::addColumn<bool>("dossierRefuse");   // or the working folder, under TMPDIR
    QTest::addColumn<QString>("raison");       // how the reason starts

    QTest::newRow("its folder read-only") << true << QString();
    QTest::newRow("no working folder for the workbook")
        << false << u"le classeur n'a pas pu être produit : aucun dossier de travail n'a pu être créé dans « "_s;
}

void TestCalculEnLigne::classeurNonEcrit()
{
    // Nothing is left where the file was to go, and an earlier file stays as it was.
    QFETCH(bool, dossierRefuse);
    QFETCH(QString, raison);
    // indisponible() is not empty where the test cannot make such a folder, and the test is then
    // skipped.
    DossierRefusant refusant;
    if (!refusant.indisponible().isEmpty())
        QSKIP(qPrintable(refusant.indisponible()));
    const QString dossier = dossierRefuse ? refusant.chemin() : m_dossier->path();
    const QString fichier = QDir(dossier).filePath(u"tableau.xlsx"_s);
    QFile ancien(fichier);
    // The earlier file is written before the folder turns read-only, so it exists to be kept.
    QVERIFY(ancien.open(QIODevice::WriteOnly) && ancien.write("ancien") == 6);
    ancien.close();
    QVERIFY(refusant.lectureSeule(true));
    // isNull tells an unset TMPDIR from an empty one, so the variable is restored exactly as the
    // test found it.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    if (!dossierRefuse)
        qputenv("TMPDIR", QFile::encodeName(refusant.chemin()));
    const Execution e = lancer({u"--distance"_s, u"100"_s, u"--temps"_s, u"1:00"_s, u"--pourcentage"_s, u"90"_s,
                                u"--format"_s, u"xlsx"_s, u"--sortie"_s, fichier});
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    // Made writable again before any check: a failing QCOMPARE returns at once, and the folder
    // would otherwise stay read-only.
    QVERIFY(refusant.lectureSeule(false));

    QCOMPARE(e.statut, statuts::echec);
    QCOMPARE(e.sortie, QString());
    const QString debut = u"lanepacev1 : le fichier « "_s + fichier + u" » n'a pas pu être écrit : "_s + raison;
    // Besides the prefix, some reason must follow, more than the closing newline alone.
    QVERIFY2(e.erreurs.startsWith(debut) && e.erreurs.size() > debut.size() + 2, qPrintable(e.erreurs));
    QVERIFY(ancien.open(QIODevice::ReadOnly));
    QCOMPARE(ancien.readAll(), "ancien"_ba);
    // Only the earlier file remains where the workbook was to go, with its old content: no
    // temporary or half-written file is left.
    QCOMPARE(contenuDossier(dossier), QStringList{u"tableau.xlsx"_s});
    QCOMPARE(refusant.fichiers(), dossierRefuse ? QStringList{u"tableau.xlsx"_s} : QStringList{});
}

// The time 16:00.01 is the same on every row; the rows differ by distance, hence by page count,
// and by whether a table is written to standard output too.
void TestCalculEnLigne::pdf_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<bool>("avecFormat");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("derniere");   // the last row's distance, on the last page

    QTest::newRow("750 m, one page of 60 rows") << u"750"_s << false << 1 << u"750"_s;
    QTest::newRow("800 m, two pages, and the JSON too") << u"800"_s << true << 2 << u"800"_s;
    QTest::newRow("1500 m, two pages of 60 rows") << u"1500"_s << false << 2 << u"1500"_s;
}

void TestCalculEnLigne::pdf()
{
    QFETCH(QString, distance);
    QFETCH(bool, avecFormat);
    QFETCH(int, pages);
    QFETCH(QString, derniere);

    const QString fichier = chemin(u"rapport.pdf"_s);
    QStringList arguments{u"--distance"_s, distance, u"--temps"_s, u"16:00.01"_s, u"--pourcentage"_s, u"90"_s,
                          u"--pdf"_s, fichier, u"--oui"_s};
    if (avecFormat)
        arguments << u"--format"_s << u"json"_s;
    // --oui answers whatever check the long time raises for the shorter distances.
    const Execution e = lancer(arguments);
    QCOMPARE(e.statut, statuts::ok);
    QCOMPARE(e.erreurs, QString());
    // The PDF alone writes nothing on the output; with a format the table comes too.
    QCOMPARE(e.octets.isEmpty(), !avecFormat);

    // The expected sheet, to find its target time, lengths, headers and rows on the pages.
    const FeuilleCourse f = feuille(distance, 25, u"16"_s, u"00"_s, u"01"_s, u"90"_s);
    const QStringList lues = pagesPdf(fichier);
    QCOMPARE(lues.size(), pages);
    for (int p = 0; p < pages; ++p) {
        // Both the page and the expected text go through resserre, so they are compared in the
        // same form.
        const QString page = resserre(lues.at(p));
        QVERIFY2(page.contains(u"Page %1 sur %2"_s.arg(p + 1).arg(pages)), qPrintable(page));
        QVERIFY(page.contains(resserre(u"Nager à 90 % :  "_s + f.tempsCible)));
        // The title line joins the distance, the pool and the lengths count.
        QVERIFY(page.contains(resserre(distance + u" m - Bassin de 25 m - "_s + f.longueurs)));
        QVERIFY(page.contains(resserre(f.entetes[4])));
        QVERIFY(page.contains(u"ATTENTION ! : si vous utilisez ce produit"_s));
    }
    // Every row's cells, in order, on its page.
    for (qsizetype r = 0; r < f.lignes.size(); ++r) {
        // The first lignesParPage rows are on page 1 and the rest on page 2, since no row here
        // needs more than two pages.
        const QString page = resserre(lues.at(r < lignesParPage ? 0 : 1));
        QVERIFY2(page.contains(resserre(f.lignes.at(r)[0] + u"  "_s + f.lignes.at(r)[1] + u"  "_s + f.lignes.at(r)[2])),
                 qPrintable(f.lignes.at(r)[0]));
    }
    // The last row is the race's own distance, which shows the table runs to the end.
    QCOMPARE(f.lignes.constLast()[0], derniere);
    QCOMPARE(contenuDossier(m_dossier->path()), QStringList{u"rapport.pdf"_s});
}

void TestCalculEnLigne::lotNomsHostilesEtLigneFausse()
{
    const QString lot = ecrireLot((enteteLot + u"Paul;400;25;4:30;90\n"
                                               u"../x;100;50;1:00;95\n"
                                               u"/etc/x;50;25;0:30;90\n"
                                               u".cache;12.5;25;0:10;90\n"
                                               u"Faux;13;25;1:00;90\n"
                                               u"Trop lent;100;25;3:06.01;90\n"
                                               u"..;100;25;1:00;90\n"_s)
                                      .toUtf8());
    const QString feuilles = chemin(u"feuilles"_s);
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles});
    // One failed line is enough for the failure status, yet every other line's sheet is still
    // written.
    QCOMPARE(e.statut, statuts::echec);
    // Each line's message names its swimmer.
    QCOMPARE(e.erreurs.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{luEnUtf8(lot).chopped(1),
                          u"ligne 6, Faux : distance « 13 » refusée : une distance de la liste, 12.50, 25, 37.50, 50, 62.50, "
                          u"75, 87.50, 100, puis de 150 à 1500 de 50 en 50 (12,5 ou 12.5 pour 12.50)"_s,
                          u"ligne 7, Trop lent : 00  :  03' :  06'':  01  ?   Pst ... Pst ...! un peu lent pour un 100m, non ? "
                          u"Voulez-vous quand même afficher les résultats ? [Les calculs seront peut-être incohérents au "
                          u"regard de l'épreuve proposée qui sera certainement irréalisable] (relancez avec --oui pour y "
                          u"répondre OK)"_s,
                          u"ligne 8, .. : ce nom ne donne aucun nom de fichier"_s}));
    // Every other line is written, and inside the folder only.
    const QStringList attendus{u"Paul - 400 m à 90 %.pdf"_s, u"cache - 12.50 m à 90 %.pdf"_s, u"etc x - 50 m à 90 %.pdf"_s,
                               u"x - 100 m à 95 %.pdf"_s};
    QCOMPARE(contenuDossier(feuilles), attendus);
    QCOMPARE(contenuDossier(m_dossier->path()), QStringList{u"groupe.csv"_s});
    QVERIFY(!QFileInfo::exists(u"/etc/x - 50 m à 90 %.pdf"_s));
    // Standard output gives each written sheet's path on its own line; the order is not checked,
    // so both sides are sorted.
    QStringList ecrits = e.sortie.split(u'\n', Qt::SkipEmptyParts);
    ecrits.sort();
    QStringList cheminsAttendus;
    for (const QString &nom : attendus)
        cheminsAttendus << QDir(feuilles).filePath(nom);
    QCOMPARE(ecrits, cheminsAttendus);

    // The "../x" sheet holds its own line: 100 m in a 50 m pool is 2 lengths, and 1:00 at 95 %
    // gives the 1:03 target.
    const QString page = resserre(pagesPdf(QDir(feuilles).filePath(u"x - 100 m à 95 %.pdf"_s)).value(0));
    QVERIFY2(page.contains(u"100 m - Bassin de 50 m - 2 Longueur(s)"_s), qPrintable(page));
    QVERIFY(page.contains(u"Temps: 00 : 01 ' : 00 '' : 00"_s));
    QVERIFY(page.contains(u"Nager à 95 % : 00 : 01 ' : 03 '' : 00"_s));
}

// Each row: the swimmer's name, the distance (1500 gives two pages), the first words the band must
// show, and whether the name must be cut.
void TestCalculEnLigne::lotNomDansLeBandeau_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QStringList>("motsAttendus");   // the name's words as the page shows them
    QTest::addColumn<bool>("coupe");                 // too long for the band: cut before the address

    QTest::newRow("short name, one page") << u"Léa Martin"_s << u"400"_s << QStringList{u"Léa"_s, u"Martin"_s} << false;
    QTest::newRow("on both pages of a 1500 m") << u"Paul"_s << u"1500"_s << QStringList{u"Paul"_s} << false;
    QTest::newRow("a tab inside the name") << u"Anne\tSophie"_s << u"100"_s << QStringList{u"Anne"_s, u"Sophie"_s} << false;
    QTest::newRow("longer than the free space") << u"Wolfgang Amadeus Wilhelmina Maximiliana Mozart-Schwarzenegger"_s
                                                << u"100"_s << QStringList{u"Wolfgang"_s, u"Amadeus"_s} << true;
}

// A squad's sheet names its swimmer in the header band, between the logo and the address,
// on every page; a name too long for that space is cut short of the address.
void TestCalculEnLigne::lotNomDansLeBandeau()
{
    QFETCH(QString, nom);
    QFETCH(QString, distance);
    QFETCH(QStringList, motsAttendus);
    QFETCH(bool, coupe);

    // --oui answers the slow check a 16:00 raises for the shorter distances, so the one sheet is
    // written.
    const QString lot = ecrireLot((enteteLot + nom + u";"_s + distance + u";25;16:00;90\n"_s).toUtf8());
    const QString feuilles = chemin(u"feuilles"_s);
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles, u"--oui"_s});
    QCOMPARE(e.statut, statuts::ok);
    const QStringList fichiers = contenuDossier(feuilles);
    QCOMPARE(fichiers.size(), 1);
    const QString fichier = QDir(feuilles).filePath(fichiers.first());

    // 72 points to the inch and 2.54 cm to the inch, about 28.35 points per centimetre.
    constexpr double pointsParCm = 72 / 2.54;
    const int pages = pagesPdf(fichier).size();
    QCOMPARE(pages, distance == u"1500"_s ? 2 : 1);
    for (int page = 1; page <= pages; ++page) {
        const QList<MotPdf> mots = motsPdf(fichier, page);
        // The site address is the anchor: the band is the words on its line, left of it.
        const auto adresse = std::find_if(mots.cbegin(), mots.cend(), [](const MotPdf &m) {
            return m.texte == QLatin1String(contact::adresseSiteWeb);
        });
        QVERIFY(adresse != mots.cend());
        QList<MotPdf> bandeau;   // the words on the address's line, left of it
        for (const MotPdf &m : mots) {
            // Same baseline within a point, and ending before the address begins.
            if (std::abs(m.y - adresse->y) < 1 && m.xFin <= adresse->x)
                bandeau << m;
        }
        QVERIFY2(!bandeau.isEmpty(), qPrintable(u"page %1"_s.arg(page)));
        QStringList textes;
        for (const MotPdf &m : bandeau) {
            textes << m.texte;
            // Right of the logo (2.5 cm from the printable area's edge, which sits 12 pt in).
            QVERIFY2(m.x > 12 + 2.5 * pointsParCm, qPrintable(m.texte));
        }
        // The leading words must match in every case; a cut name is checked further below.
        QCOMPARE(textes.mid(0, motsAttendus.size()), motsAttendus);
        if (coupe) {
            QVERIFY(textes.join(u' ') != nom);
            // A cut name ends with an ellipsis, U+2026.
            QVERIFY2(textes.constLast().endsWith(QChar(0x2026)), qPrintable(textes.join(u' ')));
            // At least a few millimetres clear of the address.
            QVERIFY(adresse->x - bandeau.constLast().xFin > 0.1 * pointsParCm);
        } else {
            QCOMPARE(textes, motsAttendus);
        }
    }
}

// Zoé's sheet already exists with content to keep; Léo's does not.
void TestCalculEnLigne::lotSansRemplacer()
{
    const QString lot = ecrireLot((enteteLot + u"Zoé;200;25;2:30;90\nLéo;100;25;1:10;90\n"_s).toUtf8());
    const QString feuilles = chemin(u"feuilles"_s);
    QVERIFY(QDir().mkpath(feuilles));
    QFile existant(QDir(feuilles).filePath(u"Zoé - 200 m à 90 %.pdf"_s));
    QVERIFY(existant.open(QIODevice::WriteOnly));
    existant.write("à garder");
    existant.close();

    // Without --remplacer the existing file stops only its own line: Léo's sheet is still written
    // and the status is a failure.
    Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles});
    QCOMPARE(e.statut, statuts::echec);
    QCOMPARE(e.erreurs, luEnUtf8(lot) + u"ligne 2, Zoé : le fichier « "_s + existant.fileName()
                            + u" » existe déjà (--remplacer pour le remplacer)\n"_s);
    QVERIFY(existant.open(QIODevice::ReadOnly));
    QCOMPARE(existant.readAll(), "à garder"_ba);
    existant.close();
    QCOMPARE(contenuDossier(feuilles), (QStringList{u"Léo - 100 m à 90 %.pdf"_s, u"Zoé - 200 m à 90 %.pdf"_s}));

    // The same squad with --remplacer succeeds, and the kept file is now a one-page PDF.
    e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles, u"--remplacer"_s});
    QCOMPARE(e.statut, statuts::ok);
    QCOMPARE(e.erreurs, luEnUtf8(lot));
    QCOMPARE(pagesPdf(existant.fileName()).size(), 1);
}

void TestCalculEnLigne::lotTempsPrisPourDesHeures_data()
{
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("refus");   // the line's refusal; empty when its sheet is written

    // %1 is the time as written, %2 as the spreadsheet shows it, %3 and %4 the hours and minutes
    // it reads. For "01:05:00" that is "1:05", 1 h 05 min, and "0:0%2" gives "0:01:05".
    const QString tableur = u"temps « %1 » refusé : un tableur écrit ainsi « %2 » tapé dans une cellule, qu'il prend pour "
                            u"%3 h %4 min : pour %3 min %4 s, écrivez %2,00 ou 0:0%2 ; une durée d'une heure ou plus "
                            u"s'écrit avec ses centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    QTest::newRow("1:05 typed in a duration cell") << u"01:05:00"_s << tableur.arg(u"01:05:00"_s, u"1:05"_s, u"1"_s, u"05"_s);
    QTest::newRow("2:31 typed in a duration cell") << u"02:31:00"_s << tableur.arg(u"02:31:00"_s, u"2:31"_s, u"2"_s, u"31"_s);
    QTest::newRow("an hour and five minutes meant") << u"1:05:00,00"_s << QString();
}

// "1:05" typed in a spreadsheet's duration cell comes as 1 h 05, like "2:31" as 2 h 31: both
// refused, even with --oui, with what to write; an hour written with its hundredths is meant.
void TestCalculEnLigne::lotTempsPrisPourDesHeures()
{
    QFETCH(QString, temps);
    QFETCH(QString, refus);
    const QString lot = ecrireLot((enteteLot + u"Nathan;1500;25;"_s + temps + u";90\n"_s).toUtf8());
    const QString feuilles = chemin(u"feuilles"_s);
    // --oui is given, so a refusal here is not a question it could answer.
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles, u"--oui"_s});
    if (refus.isEmpty()) {
        // Read as the hour meant: the check finds it slow for the distance, --oui answers.
        QCOMPARE(e.statut, statuts::ok);
        const QStringList lignes = e.erreurs.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes.at(0) + u'\n', luEnUtf8(lot));
        QVERIFY2(lignes.at(1).startsWith(u"ligne 2, Nathan : 01  :  05' :  00'':  00  ?   Pst ... Pst ...! un peu lent"_s)
                     && lignes.at(1).endsWith(u" → répondu OK (--oui)"_s),
                 qPrintable(lignes.at(1)));
        const QString feuille = QDir(feuilles).filePath(u"Nathan - 1500 m à 90 %.pdf"_s);
        QCOMPARE(e.sortie, feuille + u'\n');
        QVERIFY(resserre(pagesPdf(feuille).value(0)).contains(u"Temps: 01 : 05 ' : 00 '' : 00"_s));
    } else {
        QCOMPARE(e.statut, statuts::echec);
        QCOMPARE(e.erreurs, luEnUtf8(lot) + u"ligne 2, Nathan : "_s + refus + u'\n');
        QCOMPARE(e.sortie, QString());
        QCOMPARE(contenuDossier(feuilles), QStringList{});
    }
}

// The squad as a French Excel saves it, « CSV (séparateur : point-virgule) »: Windows-1252,
// CRLF, percentage cells as they show; one swimmer at two paces.
void TestCalculEnLigne::lotExcelFrancais()
{
    // The sample squad comes from a path fixed when the test is built.
    const QString lot = QStringLiteral(LANEPACE_GROUPE_EXCEL);
    const QString feuilles = chemin(u"feuilles"_s);
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles});
    QCOMPARE(e.statut, statuts::echec);
    const QString tableur = u"refusé : un tableur écrit ainsi « %1 » tapé dans une cellule, qu'il prend pour %2 h %3 min : "
                            u"pour %2 min %3 s, écrivez %1,00 ou 0:0%1 ; une durée d'une heure ou plus s'écrit avec ses "
                            u"centièmes, de 1:00:00,00 à 1:59:59,99"_s;
    QCOMPARE(e.erreurs.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"« "_s + lot
                              + u" » n'est pas en UTF-8 : lu en Windows-1252, comme l'écrit un Excel en français ; si des "
                                u"lettres sont fausses, enregistrez-le en CSV UTF-8 depuis le tableur"_s,
                          u"ligne 5, Zoë N\u2019Diaye : temps « 02:31:00 » "_s + tableur.arg(u"2:31"_s, u"2"_s, u"31"_s),
                          u"ligne 6, Chloé Bernard : pourcentage « 92,50\u00A0% » refusé : les pourcentages sont des "
                          u"nombres entiers, comme dans la liste de la fenêtre, de 0 à 200, sauf 100"_s,
                          u"ligne 7, Hugo Petit : temps vide"_s,
                          u"ligne 8, Nathan Roux : temps « 01:05:00 » "_s + tableur.arg(u"1:05"_s, u"1"_s, u"05"_s)}));
    // The same swimmer at two percentages gets a sheet for each.
    const QStringList attendus{u"Inès Roy - 100 m à 90 %.pdf"_s, u"Léa Martin - 100 m à 90 %.pdf"_s,
                               u"Léa Martin - 100 m à 95 %.pdf"_s};
    QCOMPARE(contenuDossier(feuilles), attendus);
    const QList<std::pair<QString, QString>> pages{{attendus.at(0), u"Nager à 90 %"_s},
                                                   {attendus.at(1), u"Nager à 90 %"_s},
                                                   {attendus.at(2), u"Nager à 95 %"_s}};
    // Each sheet holds its own swimmer's name, taken from the file name before " - ", and its own
    // percentage.
    for (const auto &[fichier, pourcentage] : pages) {
        const QString page = resserre(pagesPdf(QDir(feuilles).filePath(fichier)).value(0));
        QVERIFY2(page.contains(fichier.section(u" - "_s, 0, 0)) && page.contains(pourcentage), qPrintable(page.left(300)));
    }
}

// --pdf beside --lot names the group file, which gathers the written sheets.
void TestCalculEnLigne::lotFichierGroupe()
{
    // The whole group in one more file, in the file's order, each sheet from a new page; a
    // line in error is in neither.
    const QString lot = ecrireLot((enteteLot + u"Léa;1500;50;17:45;90\n"
                                               u"Faux;13;25;1:00;90\n"
                                               u"Hugo;100;25;1:05;95\n"
                                               u"Zoé;800;25;9:30;90\n"_s)
                                      .toUtf8());
    const QString feuilles = chemin(u"feuilles"_s);
    const QString groupe = chemin(u"groupe.pdf"_s);
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles, u"--pdf"_s, groupe});
    QCOMPARE(e.statut, statuts::echec);
    QVERIFY2(e.erreurs.startsWith(luEnUtf8(lot) + u"ligne 3, Faux : distance « 13 » refusée"_s), qPrintable(e.erreurs));
    QCOMPARE(contenuDossier(feuilles),
             (QStringList{u"Hugo - 100 m à 95 %.pdf"_s, u"Léa - 1500 m à 90 %.pdf"_s, u"Zoé - 800 m à 90 %.pdf"_s}));

    const QStringList pages = pagesPdf(groupe);
    // Léa's 1500 m and Zoé's 800 m take two pages each and Hugo's 100 m one, five in all, in the
    // order of the file; each sheet numbers its own pages.
    const QList<std::pair<QString, QString>> attendues{{u"Léa"_s, u"Page 1 sur 2"_s}, {u"Léa"_s, u"Page 2 sur 2"_s},
                                                        {u"Hugo"_s, u"Page 1 sur 1"_s}, {u"Zoé"_s, u"Page 1 sur 2"_s},
                                                        {u"Zoé"_s, u"Page 2 sur 2"_s}};
    QCOMPARE(pages.size(), attendues.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString page = resserre(pages.at(p));
        QVERIFY2(page.contains(attendues.at(p).first) && page.contains(attendues.at(p).second), qPrintable(page.left(300)));
    }
    // Each sheet as its own file has it.
    QCOMPARE(pagesPdf(QDir(feuilles).filePath(u"Léa - 1500 m à 90 %.pdf"_s)).size(), 2);
}

// The link is under the very name Lea's line writes; each row crosses a target present or absent
// with --remplacer or not.
void TestCalculEnLigne::lotLienPlante_data()
{
    QTest::addColumn<bool>("ciblePresente");   // the link leads to a file, or to nothing yet
    QTest::addColumn<bool>("remplacer");

    QTest::newRow("a link to a file elsewhere, --remplacer") << true << true;
    QTest::newRow("a dangling link, --remplacer") << false << true;
    QTest::newRow("a link to a file elsewhere") << true << false;
    QTest::newRow("a dangling link") << false << false;
}

void TestCalculEnLigne::lotLienPlante()
{
    QFETCH(bool, ciblePresente);
    QFETCH(bool, remplacer);
    // A link planted in the folder under a sheet's name, leading outside it.
    const QString ailleurs = chemin(u"ailleurs"_s);
    QVERIFY(QDir().mkpath(ailleurs));
    const QString precieux = QDir(ailleurs).filePath(u"precieux.txt"_s);
    if (ciblePresente) {
        QFile f(precieux);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("à garder");
    }
    const QString feuilles = chemin(u"feuilles"_s);
    QVERIFY(QDir().mkpath(feuilles));
    const QString lien = QDir(feuilles).filePath(u"Lea - 400 m à 90 %.pdf"_s);
    QVERIFY(QFile::link(precieux, lien));
    // The line's name and values make exactly the link's name, "Lea - 400 m à 90 %.pdf".
    const QString lot = ecrireLot((enteteLot + u"Lea;400;25;4:45.30;90\n"_s).toUtf8());

    QStringList arguments{u"--lot"_s, lot, u"--dossier"_s, feuilles};
    if (remplacer)
        arguments << u"--remplacer"_s;
    const Execution e = lancer(arguments);

    // What the link led to is never written, nor made.
    QCOMPARE(contenuDossier(ailleurs), ciblePresente ? QStringList{u"precieux.txt"_s} : QStringList{});
    if (ciblePresente) {
        QFile f(precieux);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), "à garder"_ba);
    }
    // Made after the run, so it describes the entry as the run left it; a QFileInfo on a link
    // reports the link itself for isSymLink.
    const QFileInfo entree(lien);
    if (remplacer) {
        // The link itself is replaced by the sheet.
        QCOMPARE(e.statut, statuts::ok);
        QCOMPARE(e.erreurs, luEnUtf8(lot));
        QVERIFY(!entree.isSymLink());
        QCOMPARE(pagesPdf(lien).size(), 1);
    } else {
        // Without --remplacer a link counts as an existing file, even a dangling one, and is left
        // pointing where it did.
        QCOMPARE(e.statut, statuts::echec);
        QCOMPARE(e.erreurs, luEnUtf8(lot) + u"ligne 2, Lea : le fichier « "_s + lien + u" » existe déjà (--remplacer pour le remplacer)\n"_s);
        QVERIFY(entree.isSymLink());
        QCOMPARE(entree.symLinkTarget(), precieux);
    }
    // A dangling link is no file to QDir unless asked for.
    QCOMPARE(QDir(feuilles).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{u"Lea - 400 m à 90 %.pdf"_s});
}

void TestCalculEnLigne::lotVirgulesEtDoublons()
{
    // Commas, quotes, a question answered by --oui, two lines that would make the same file,
    // and one swimmer at two percentages, who gets two.
    const QString lot = ecrireLot("\xEF\xBB\xBFnom,distance,bassin,temps,pourcentage\r\n"
                                  "\"Martin, Jo\",12.5,25,0:25,111\r\n"
                                  "Ana,400,50,4:30.5,90\r\n"
                                  "Ana,400,25,5:00,90\r\n"
                                  // The same name, its accent typed as a letter and a combining mark.
                                  "Zo\xC3\xA9,50,25,0:30,90\r\n"
                                  "Zoe\xCC\x81,50,25,0:31,90\r\n"
                                  "Ana,400,25,5:00,95\r\n");
    const QString feuilles = chemin(u"feuilles"_s);
    // --remplacer is given, so the refusals below come from two lines of the same run making one
    // file, not from files left on disk.
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles, u"--oui"_s, u"--remplacer"_s});
    QCOMPARE(e.statut, statuts::echec);
    // The questions --oui answered are told with their answer, in the order of the lines.
    QCOMPARE(e.erreurs, luEnUtf8(lot)
                            + u"ligne 2, Martin, Jo : Quel pourcentage ! Voulez-vous quand même afficher les résultats ? "
                              u"[L'épreuve proposée sera certainement irréalisable] → répondu OK (--oui)\n"
                              u"ligne 2, Martin, Jo : 00  :  00' :  25'':  00  ?   Pst ... Pst ...! un peu lent pour un "
                              u"12.50m, non ? Voulez-vous quand même afficher les résultats ? [Les calculs seront "
                              u"peut-être incohérents au regard de l'épreuve proposée qui sera certainement irréalisable] "
                              u"→ répondu OK (--oui)\n"_s
                            + u"ligne 4, Ana : même fichier « "_s + QDir(feuilles).filePath(u"Ana - 400 m à 90 %.pdf"_s)
                            + u" » que la ligne 3\n"_s + u"ligne 6, Zoe\u0301 : même fichier « "_s
                            + QDir(feuilles).filePath(u"Zoé - 50 m à 90 %.pdf"_s) + u" » que la ligne 5\n"_s);
    // The first line of each pair is kept, and Ana at 95 % is a file of her own.
    QCOMPARE(contenuDossier(feuilles), (QStringList{u"Ana - 400 m à 90 %.pdf"_s, u"Ana - 400 m à 95 %.pdf"_s,
                                                    u"Martin, Jo - 12.50 m à 111 %.pdf"_s, u"Zoé - 50 m à 90 %.pdf"_s}));
    const QString page = resserre(pagesPdf(QDir(feuilles).filePath(u"Ana - 400 m à 90 %.pdf"_s)).value(0));
    QVERIFY2(page.contains(u"Temps: 00 : 04 ' : 30 '' : 50"_s), qPrintable(page));
    QVERIFY(page.contains(u"Bassin de 50"_s));
}

// An empty contenu means no file is written; a file holding the head alone gives no swimmer.
void TestCalculEnLigne::lotIllisible_data()
{
    QTest::addColumn<QByteArray>("contenu");   // empty: no file at all
    QTest::addColumn<QString>("message");

    QTest::newRow("no such file") << QByteArray() << u"n'a pas pu être lu : Aucun fichier ou dossier"_s;
    QTest::newRow("a wrong head") << "name;distance;pool;time;percent\nA;50;25;30;90\n"_ba
                                  << u" : ligne 1 : l'en-tête attendu est « nom;distance;bassin;temps;pourcentage »"_s;
    QTest::newRow("no swimmer") << enteteLot.toUtf8() << u" » ne donne aucun nageur"_s;
}

void TestCalculEnLigne::lotIllisible()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    // absent.csv is never created.
    const QString lot = contenu.isEmpty() ? chemin(u"absent.csv"_s) : ecrireLot(contenu);
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, chemin(u"feuilles"_s)});
    QCOMPARE(e.statut, statuts::echec);
    // Only fragments are checked: the prefix, the reason and the squad's path; a missing file's
    // reason depends on the system's message.
    QVERIFY2(e.erreurs.startsWith(u"lanepacev1 : "_s) && e.erreurs.contains(message) && e.erreurs.contains(lot),
             qPrintable(e.erreurs));
    // An unreadable squad makes no folder at all.
    QVERIFY(!QFileInfo::exists(chemin(u"feuilles"_s)));
}

// genre names what to make at the squad's path, or is itself the path, as /dev/zero is.
void TestCalculEnLigne::lotPasUnFichier_data()
{
    QTest::addColumn<QString>("genre");     // what stands at the squad's path
    QTest::addColumn<QString>("message");   // after the path

    QTest::newRow("a folder") << u"dossier"_s << u" » n'est pas un fichier ordinaire mais un dossier : un groupe se lit dans un fichier CSV"_s;
    QTest::newRow("a FIFO nobody writes to") << u"tube"_s
                                             << u" » n'est pas un fichier ordinaire mais un tube nommé : un groupe se lit dans un fichier CSV"_s;
    QTest::newRow("an endless device") << u"/dev/zero"_s
                                       << u" » n'est pas un fichier ordinaire mais un périphérique : un groupe se lit dans un fichier CSV"_s;
    QTest::newRow("past the size bound") << u"gros"_s << u" » dépasse 10 Mo, bien plus que le fichier CSV de tout groupe"_s;
    QTest::newRow("at the size bound, read whole") << u"limite"_s << u" » ne donne aucun nageur"_s;
}

// Only a regular file is read, and only up to a bound far above any squad: anything else is
// refused at once, and nothing is written.
void TestCalculEnLigne::lotPasUnFichier()
{
    QFETCH(QString, genre);
    QFETCH(QString, message);
    QString lot = chemin(u"groupe.csv"_s);
    if (genre == u"dossier"_s) {
        QVERIFY(QDir().mkpath(lot));
    } else if (genre == u"tube"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(lot).constData(), 0600), 0);
    } else if (genre == u"gros"_s || genre == u"limite"_s) {
        // A head, then blank lines up to the bound (no disk is used past the head for the
        // file one byte larger: it is sparse, and refused on its size).
        QFile f(lot);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(enteteLot.toUtf8()) > 0);
        if (genre == u"gros"_s) {
            // One byte past the bound without writing it: resize leaves the rest as a hole in the
            // file.
            QVERIFY(f.resize(tailleMaxLot + 1));
        } else {
            // Exactly tailleMaxLot bytes, newlines after the head, which is read whole and gives
            // no swimmer: the bound itself is accepted.
            const QByteArray vides(tailleMaxLot - f.size(), '\n');
            QCOMPARE(f.write(vides), vides.size());
        }
    } else {
        // The device row reads /dev/zero itself, which nothing in the test's folder stands for.
        lot = genre;
    }
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, chemin(u"feuilles"_s)});
    QCOMPARE(e.statut, statuts::echec);
    // Each refusal is one line, the squad's path quoted, with no file and no folder made.
    QCOMPARE(e.erreurs, u"lanepacev1 : « "_s + lot + message + u'\n');
    QVERIFY(!QFileInfo::exists(chemin(u"feuilles"_s)));
}

void TestCalculEnLigne::lotDossierImpossible()
{
    // The folder would be made under a file: the message says which and why.
    const QString lot = ecrireLot((enteteLot + u"Lea;400;25;4:45.30;90\n"_s).toUtf8());
    // groupe.csv is a file, so a folder cannot be made under it.
    const QString feuilles = lot + u"/feuilles"_s;
    const Execution e = lancer({u"--lot"_s, lot, u"--dossier"_s, feuilles});
    QCOMPARE(e.statut, statuts::echec);
    QCOMPARE(e.erreurs, u"lanepacev1 : le dossier « "_s + feuilles
                            + u" » n'a pas pu être créé : Un élément du chemin n'est pas un dossier\n"_s);
    // Only the squad remains: no folder and no sheet are made.
    QCOMPARE(contenuDossier(m_dossier->path()), QStringList{u"groupe.csv"_s});
}

QTEST_MAIN(TestCalculEnLigne)
#include "tst_calcul_en_ligne.moc"

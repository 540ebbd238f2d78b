/*
 * Each test calls repondreLigneCommande in this process with a list of arguments, catches what it
 * writes in two in-memory buffers, and compares the status and the texts with what is expected.
 * repondre wraps one call into an Execution, mapping an empty answer to -1, the case where the
 * window opens. aide checks the whole help word for word, and checks that the usage lines take the
 * program's name from the first argument. demande runs a table of argument lists, each after the
 * same program path, and checks the status, the whole error text and how the output starts.
 */
#include "ligne_commande.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;

// The program's command line read once, in the test's own process: which lines open the
// window, which answer --help or --version, which are refused and how, and the help's text,
// whose lists come from the window's lists. The calculations themselves are
// tst_calcul_en_ligne's; the real program on a terminal is ligne_commande.sh's.
class TestLigneCommande : public QObject
{
    Q_OBJECT

private slots:
    void aide();
    void demande_data();
    void demande();
};

namespace {

// The outcome of one call: its status, and what it wrote on the standard output and on the error
// output, decoded from UTF-8.
struct Execution
{
    int statut = -1;   // -1: the line opens the window
    QString sortie;
    QString erreurs;
};

// Both buffers are opened write-only before the call so that its writes land in them. value_or(-1)
// turns the empty optional of a line that opens the window into -1, so rows compare a plain int.
// The logo function hands back a null QImage.
Execution repondre(const QStringList &arguments)
{
    QBuffer sortie;
    QBuffer erreurs;
    sortie.open(QIODevice::WriteOnly);
    erreurs.open(QIODevice::WriteOnly);
    Execution r;
    r.statut = repondreLigneCommande(arguments, sortie, erreurs, [] { return QImage(); }).value_or(-1);
    r.sortie = QString::fromUtf8(sortie.data());
    r.erreurs = QString::fromUtf8(erreurs.data());
    return r;
}

// The help as it must come out when the first argument is /usr/bin/lanepacev1. aide compares it
// whole with QCOMPARE, so any change to a single character or line break of the help shows up
// here.
const QString aideAttendue = u""
    u"Utilisation : lanepacev1 [option]\n"
    u"              lanepacev1 --distance D --bassin B --temps T --pourcentage P [--oui]\n"
    u"                 [--format texte|csv|json|xlsx] [--sortie FICHIER] [--pdf FICHIER]\n"
    u"              lanepacev1 --lot GROUPE.csv --dossier DOSSIER [--oui] [--remplacer]\n"
    u"                 [--pdf FICHIER]\n"
    u"\n"
    u"Calculs de Temps en Natation : temps de passage théoriques d'une course de natation.\n"
    u"Sans option, ouvre la fenêtre de LANEPACEv1.\n"
    u"\n"
    u"Options :\n"
    u"  -h, --help      affiche cette aide et quitte\n"
    u"  -v, --version   affiche la version et quitte\n"
    u"\n"
    u"Calcul sans fenêtre ni affichage (une option absente prend la valeur de départ\n"
    u"de la fenêtre : 12.50 m, bassin de 25, temps nul, 0 %) :\n"
    u"  --distance D         une distance de la liste : 12.5 (12,5, 12.50), 25, 37.5,\n"
    u"                       50, 62.5, 75, 87.5, 100, puis de 150 à 1500 de 50 en 50\n"
    u"  --bassin B           25 ou 50\n"
    u"  --temps T            [[h:]m:]s[,cc] : heures 0 ou 1, minutes et secondes de 0\n"
    u"                       à 59, centièmes en deux chiffres au plus, après une\n"
    u"                       virgule ou un point (4:30,50 ou 4:30.50) ; une heure\n"
    u"                       ou plus s'écrit avec ses centièmes (1:05:00,00)\n"
    u"  --pourcentage P      un nombre entier de 0 à 200, sauf 100, comme la liste\n"
    u"                       de la fenêtre (90, 90 % ou 90,00 % d'un tableur)\n"
    u"  --oui                répond OK aux questions des contrôles 3 à 5 (pourcentage\n"
    u"                       au-delà de 110, temps trop rapide ou trop lent)\n"
    u"  --format F           texte (par défaut), csv (tableur en français), json ou\n"
    u"                       xlsx (classeur, avec --sortie)\n"
    u"  --sortie FICHIER     écrit le tableau dans FICHIER au lieu de la sortie standard\n"
    u"  --pdf FICHIER        écrit le rapport imprimable, une ou deux pages, en PDF ;\n"
    u"                       seul, il n'écrit pas le tableau sur la sortie standard\n"
    u"\n"
    u"Feuilles d'un groupe, un PDF par nageur :\n"
    u"  --lot GROUPE.csv     une ligne d'en-tête nom;distance;bassin;temps;\n"
    u"                       pourcentage puis un nageur par ligne (« ; », « , » ou\n"
    u"                       tabulation), en UTF-8, UTF-16 ou Windows-1252 (Excel)\n"
    u"  --dossier DOSSIER    écrit « <nom> - <distance> m à <pourcentage> %.pdf »\n"
    u"                       dans DOSSIER\n"
    u"  --remplacer          remplace les fichiers qui existent déjà\n"
    u"  --pdf FICHIER        écrit aussi toutes les feuilles dans FICHIER, dans l'ordre\n"
    u"                       du groupe, chacune sur une nouvelle page\n"
    u"\n"
    u"Codes de retour d'un calcul : 0 tout est écrit ; 1 un fichier n'a pas pu être lu\n"
    u"ou écrit, ou une ligne du groupe est en erreur ; 2 option ou valeur refusée ;\n"
    u"3 calcul arrêté par un contrôle (message sur la sortie d'erreur).\n"_s;

// The hint that ends the refusals of the line as a whole (unknown option, bad value after an
// option, stray argument). The refusals of a calculation's options in demande_data come without
// it.
const QString essayer = u"Essayez « lanepacev1 --help » pour en savoir plus.\n"_s;

} // namespace

void TestLigneCommande::aide()
{
    // Word for word what the help has always said, the lists of values included.
    const Execution r = repondre({u"/usr/bin/lanepacev1"_s, u"--help"_s});
    // --help is an answer, not an error: status 0, the text on the standard output, nothing on the
    // error output.
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.sortie, aideAttendue);
    // The usage lines name the command as it was typed.
    const Execution autre = repondre({u"./bin/nageur"_s, u"-h"_s});
    // Only the start is checked. "./bin/nageur" gives "nageur" in both usage lines, without its
    // directory.
    QVERIFY2(autre.sortie.startsWith(u"Utilisation : nageur [option]\n              nageur --distance D"_s), qPrintable(autre.sortie));
}

void TestLigneCommande::demande_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut");            // -1: the window
    QTest::addColumn<QString>("sortie");        // how the output starts
    QTest::addColumn<QString>("erreurs");

    const QString aide = u"Utilisation : lanepacev1 [option]\n"_s;
    const QString version = u"LANEPACEv1 "_s;
    QTest::newRow("no option: the window") << QStringList{} << -1 << QString() << QString();
    QTest::newRow("Qt's options: the window") << QStringList{u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"-reverse"_s,
                                                              u"--session"_s, u"s1"_s}
                                              << -1 << QString() << QString();
    // -title takes the next word as its value, so "--help" here is a title and not an option, and
    // the window opens.
    QTest::newRow("a Qt option's value is no option") << QStringList{u"-title"_s, u"--help"_s} << -1 << QString() << QString();
    // Help wins over a calculation's options, before any of them is checked: status 0, the help on
    // the standard output.
    QTest::newRow("--help among a calculation's options") << QStringList{u"--distance"_s, u"400"_s, u"--help"_s} << 0 << aide << QString();
    QTest::newRow("-h beside Qt's options") << QStringList{u"-platform"_s, u"offscreen"_s, u"-h"_s} << 0 << aide << QString();
    QTest::newRow("-v after a squad's options") << QStringList{u"--lot"_s, u"g.csv"_s, u"-v"_s} << 0 << version << QString();
    // An unknown option refuses the line with status 2 even when --help comes first, and nothing
    // is written on the standard output.
    QTest::newRow("--help before an unknown option")
        << QStringList{u"--help"_s, u"-couleur"_s} << 2 << QString() << u"lanepacev1 : option inconnue « -couleur »\n"_s + essayer;
    QTest::newRow("a value given to --help") << QStringList{u"--help=1"_s} << 2 << QString()
        << u"lanepacev1 : ligne de commande incorrecte (valeur manquante ou en trop après une option)\n"_s + essayer;
    // After "--" every word is an argument, not an option, so "--help" is refused as a stray
    // argument.
    QTest::newRow("a word left over after --") << QStringList{u"--"_s, u"--help"_s} << 2 << QString()
        << u"lanepacev1 : argument inattendu « --help »\n"_s + essayer;
    // Once a calculation's option is given, the message is the calculation's own, without the hint
    // line, and it names the option as it was typed.
    QTest::newRow("an unknown option in a calculation, as typed") << QStringList{u"--distance"_s, u"400"_s, u"-couleur"_s} << 2
        << QString() << u"lanepacev1 : option inconnue dans un calcul « -couleur »\n"_s;
    QTest::newRow("Qt's option in a calculation") << QStringList{u"--distance"_s, u"400"_s, u"-platform"_s, u"offscreen"_s} << 2
        << QString() << u"lanepacev1 : option inconnue dans un calcul « -platform »\n"_s;
    // With two options that a calculation does not accept, only the first one in order is named.
    QTest::newRow("the first one typed, Qt's or unknown") << QStringList{u"--temps"_s, u"30"_s, u"-reverse"_s, u"--couleur"_s} << 2
        << QString() << u"lanepacev1 : option inconnue dans un calcul « -reverse »\n"_s;
    QTest::newRow("Qt's option without its value in a calculation") << QStringList{u"--distance"_s, u"400"_s, u"-style"_s} << 2
        << QString() << u"lanepacev1 : option inconnue dans un calcul « -style »\n"_s;
    // -style takes "--distance" as its value, yet "400" still makes a calculation, which -style
    // then spoils.
    QTest::newRow("a calculation's option as Qt's value") << QStringList{u"-style"_s, u"--distance"_s, u"400"_s} << 2
        << QString() << u"lanepacev1 : option inconnue dans un calcul « -style »\n"_s;
    QTest::newRow("-v as Qt's value does not hide a calculation") << QStringList{u"-title"_s, u"-v"_s, u"--distance"_s, u"100"_s}
        << 2 << QString() << u"lanepacev1 : option inconnue dans un calcul « -title »\n"_s;
    // A calculation's option takes the next word as its value even when it looks like an option,
    // so the percentage reader refuses "--help".
    QTest::newRow("--help as a calculation's value") << QStringList{u"--pourcentage"_s, u"--help"_s} << 2 << QString()
        << u"lanepacev1 : pourcentage « --help » refusé : un nombre entier de 0 à 200, sauf 100\n"_s;
    QTest::newRow("--help after -- in a calculation") << QStringList{u"--distance"_s, u"100"_s, u"--"_s, u"--help"_s} << 2
        << QString() << u"lanepacev1 : argument inattendu « --help »\n"_s;
}

// An empty expected output means nothing may be written. Otherwise only the start of the output
// must match, and a failure shows its first 80 characters.
void TestLigneCommande::demande()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);
    const Execution r = repondre(QStringList{u"/usr/bin/lanepacev1"_s} + arguments);
    QCOMPARE(r.statut, statut);
    QCOMPARE(r.erreurs, erreurs);
    QVERIFY2(sortie.isEmpty() ? r.sortie.isEmpty() : r.sortie.startsWith(sortie), qPrintable(r.sortie.left(80)));
}

// The tests run under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestLigneCommande)
#include "tst_ligne_commande.moc"

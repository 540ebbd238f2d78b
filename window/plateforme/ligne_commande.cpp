#include "ligne_commande.h"

#include "ecriture_verifiee.h"
#include "lanepace_version.h"
#include "ligne_commande_course.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Exit status of a command line the program cannot follow, as for other commands.
constexpr int statutUsage = 2;

// Qt's own options, read later by QApplication (a session manager restores the window
// with -session, users choose -platform or -style): they must pass through untouched.
struct OptionQt
{
    const char *nom;
    bool avecValeur;
};
constexpr OptionQt optionsQt[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"name", true}, {"title", true}, {"visual", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"sync", false}, {"nograb", false}, {"dograb", false},
};

void ecrire(std::FILE *flux, const QString &texte)
{
    std::fputs(texte.toLocal8Bit().constData(), flux);
}

QString raisonEcriture(int erreur)
{
    return erreur == EBADF ? QStringLiteral("la sortie standard est fermée") : raisonSysteme(erreur);
}

// The answer to --help or --version counts only once it has left the buffer: written to a
// full disk or a closed stream it is an error, told on the error stream, as other
// commands do.
int repondre(const QString &commande, const QString &texte)
{
    const QByteArray octets = texte.toLocal8Bit();
    errno = 0;
    const bool ecrit = std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), stdout)
                           == static_cast<std::size_t>(octets.size())
                       && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (ecrit)
        return EXIT_SUCCESS;
    const int erreur = errno;
    ecrire(stderr, erreur == 0 ? QStringLiteral("%1 : erreur d'écriture\n").arg(commande)
                               : QStringLiteral("%1 : erreur d'écriture : %2\n").arg(commande, raisonEcriture(erreur)));
    return EXIT_FAILURE;
}

// The parser gives an unknown option's bare name; the user recognises it with the dashes
// they typed.
QString telleQueSaisie(const QStringList &arguments, const QString &nom)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        const QString saisie = argument.section(u'=', 0, 0);
        if (saisie.startsWith(u'-') && QStringView(saisie).mid(saisie.startsWith(u"--") ? 2 : 1) == nom)
            return saisie;
    }
    return QStringLiteral("--") + nom;
}

QString texteAide(const QString &commande)
{
    return QStringLiteral(
               "Utilisation : %1 [option]\n"
               "              %1 --distance D --bassin B --temps T --pourcentage P [--oui]\n"
               "                 [--format texte|csv|json|xlsx] [--sortie FICHIER] [--pdf FICHIER]\n"
               "              %1 --lot GROUPE.csv --dossier DOSSIER [--oui] [--remplacer]\n"
               "\n"
               "%2 : temps de passage théoriques d'une course de natation.\n"
               "Sans option, ouvre la fenêtre de %3.\n"
               "\n"
               "Options :\n"
               "  -h, --help      affiche cette aide et quitte\n"
               "  -v, --version   affiche la version et quitte\n"
               "\n"
               "Calcul sans fenêtre ni affichage (une option absente prend la valeur de départ\n"
               "de la fenêtre : 12.50 m, bassin de 25, temps nul, 0 %) :\n"
               "  --distance D         une distance de la liste : 12.5 (12,5, 12.50), 25, 37.5,\n"
               "                       50, 62.5, 75, 87.5, 100, puis de 150 à 1500 de 50 en 50\n"
               "  --bassin B           25 ou 50\n"
               "  --temps T            [[h:]m:]s[,cc] : heures 0 ou 1, minutes et secondes de 0\n"
               "                       à 59, centièmes en deux chiffres au plus, après une\n"
               "                       virgule ou un point (4:30,50 ou 4:30.50)\n"
               "  --pourcentage P      de 0 à 200, sauf 100\n"
               "  --oui                répond OK aux questions des contrôles 3 à 5 (pourcentage\n"
               "                       au-delà de 110, temps trop rapide ou trop lent)\n"
               "  --format F           texte (par défaut), csv (tableur en français), json ou\n"
               "                       xlsx (classeur, avec --sortie)\n"
               "  --sortie FICHIER     écrit le tableau dans FICHIER au lieu de la sortie standard\n"
               "  --pdf FICHIER        écrit le rapport imprimable, une ou deux pages, en PDF ;\n"
               "                       seul, il n'écrit pas le tableau sur la sortie standard\n"
               "\n"
               "Feuilles d'un groupe, un PDF par nageur :\n"
               "  --lot GROUPE.csv     en UTF-8, une ligne d'en-tête nom;distance;bassin;temps;\n"
               "                       pourcentage puis un nageur par ligne (« ; » ou « , »)\n"
               "  --dossier DOSSIER    écrit « <nom> - <distance> m.pdf » dans DOSSIER\n"
               "  --remplacer          remplace les fichiers qui existent déjà\n"
               "\n"
               "Codes de retour d'un calcul : 0 tout est écrit ; 1 un fichier n'a pas pu être lu\n"
               "ou écrit, ou une ligne du groupe est en erreur ; 2 option ou valeur refusée ;\n"
               "3 calcul arrêté par un contrôle (message sur la sortie d'erreur).\n")
        .arg(commande, QString::fromUtf8(lanepace::descriptionProgramme),
             QLatin1String(lanepace::nomApplication));
}

// Every option the program takes: its own, a calculation's (so that --help and --version
// answer when they come with them) and Qt's.
void declarerOptions(QCommandLineParser &analyseur, const QList<QCommandLineOption> &siennes)
{
    // Qt's options are single-dash words (-platform, -style): read them as whole names.
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    analyseur.addOptions(siennes);
    declarerOptionsCalcul(analyseur);
    for (const OptionQt &option : optionsQt) {
        QCommandLineOption optionQt(QLatin1String(option.nom));
        if (option.avecValeur)
            optionQt.setValueName(QStringLiteral("valeur"));
        analyseur.addOption(optionQt);
    }
}

} // namespace

std::optional<int> traiterLigneCommande(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString commande = arguments.isEmpty() ? QStringLiteral("lanepacev1")
                                                 : QFileInfo(arguments.constFirst()).fileName();

    QCommandLineParser analyseur;
    const QCommandLineOption aide(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    declarerOptions(analyseur, {aide, version});

    const QString essayer = QStringLiteral("Essayez « %1 --help » pour en savoir plus.\n").arg(commande);
    if (!analyseur.parse(arguments)) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty()) {
            ecrire(stderr, QStringLiteral("%1 : option inconnue « %2 »\n")
                               .arg(commande, telleQueSaisie(arguments, inconnues.constFirst())));
        } else {
            // Qt's own wording of the remaining faults (a value missing or in excess) is
            // English; the user only needs to know which argument to look at.
            ecrire(stderr, QStringLiteral("%1 : ligne de commande incorrecte (valeur manquante ou "
                                          "en trop après une option)\n")
                               .arg(commande));
        }
        ecrire(stderr, essayer);
        return statutUsage;
    }
    if (analyseur.isSet(aide))
        return repondre(commande, texteAide(commande));
    if (analyseur.isSet(version)) {
        return repondre(commande, QStringLiteral("%1 %2\n").arg(QLatin1String(lanepace::nomApplication),
                                                               QLatin1String(lanepace::versionProjet)));
    }
    // The tool opens no file: a word left over is a mistake, not something to ignore.
    if (const QStringList restes = analyseur.positionalArguments(); !restes.isEmpty()) {
        ecrire(stderr, QStringLiteral("%1 : argument inattendu « %2 »\n").arg(commande, restes.constFirst()));
        ecrire(stderr, essayer);
        return statutUsage;
    }
    return std::nullopt;
}

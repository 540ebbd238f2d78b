/*
 * Builds the text printed by --help and --version. texteAide joins six sections in a fixed order:
 * usage lines, the program's own options, the four values of a calculation, its outputs, the batch
 * options and the return codes. Each option row goes through rangee, which aligns descriptions at
 * one of two columns, and a description listing many values is first folded by replier to the room
 * left before column 80. The values shown come from the window's lists and from the calculation's
 * own constants, so the help follows them when they change.
 */
#include "aide_ligne_commande.h"

#include "feuille.h"
#include "lanepace_version.h"
#include "lecture_ligne_commande.h"
#include "listes.h"
#include "valeurs_course.h"

#include <QCoreApplication>
#include <QStringList>

#include <string_view>

namespace {

// Gives tr() the context AideLigneCommande, the same context the subtitle below is marked and
// looked up with.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(AideLigneCommande)
};

// The help's lines end before this column.
constexpr qsizetype largeurAide = 80;
// Where the descriptions of the program's own options start, and those of a calculation's.
constexpr qsizetype colonneProgramme = 18;
// Options are indented by two, so "-v, --version" (13 characters) fits before 18, and
// "--pourcentage P" (15 characters) fits before 23.
constexpr qsizetype colonneCalcul = 23;

// An option and its description, whose lines start at `colonne`. A description of several
// lines, as translated, has a line end where each line of the help breaks.
QString rangee(const QString &option, const QString &description, qsizetype colonne)
{
    // leftJustified pads but never truncates, so an option longer than colonne - 2 pushes its
    // description right. Each line end in the description gets colonne spaces after it, so
    // continuation lines start under the first: with colonne 23, "--bassin B" (10 characters) is
    // padded to 21, plus the two spaces of indent.
    return QStringLiteral("  ") + option.leftJustified(colonne - 2)
           + description.split(u'\n').join(u'\n' + QString(colonne, u' ')) + u'\n';
}

// A description that holds a list of values, folded at the words to fit its column.
QString replier(const QString &texte, qsizetype largeur)
{
    // Starting from one empty line lets the first word go in without a leading space.
    QStringList lignes{QString()};
    const QStringList mots = texte.split(u' ');
    for (const QString &mot : mots) {
        // A word goes on the current line only if the line, a space and the word fit in largeur. A
        // word longer than largeur is never cut: it gets a line of its own and overflows it.
        if (lignes.constLast().isEmpty())
            lignes.last() = mot;
        else if (lignes.constLast().size() + 1 + mot.size() <= largeur)
            lignes.last() += u' ' + mot;
        else
            lignes << mot;
    }
    // These line ends are the ones rangee turns into indented continuation lines.
    return lignes.join(u'\n');
}

// The program's subtitle as the project names it, for the catalogue: version.h writes it from
// the build, where no translation can reach it.
constexpr const char *sousTitre = QT_TRANSLATE_NOOP("AideLigneCommande", "Calculs de Temps en Natation");
// Fails the build when the build's description differs, since only the literal marked above
// reaches the catalogue and the runtime lookup must find that same text.
static_assert(std::string_view(sousTitre) == std::string_view(lanepace::descriptionProgramme),
              "the subtitle above must be the project's description");

// "12.5 (12,5, 12.50), 25, 37.5, ... 100": the list's half metres typed with one decimal,
// the first one also as a French spreadsheet and as the list write it.
QString distancesFixesAcceptees()
{
    // constFirst below needs this list to be non-empty.
    const QStringList items = listes::distancesFixes();
    QStringList formes;
    for (const QString &item : items)
        formes << (item.endsWith(QStringLiteral(".50")) ? item.chopped(1) : item);
    const QString premiere = formes.constFirst();
    // premiere is const, so the comma form is made on a copy. The first form is then followed by
    // that comma form and by the list item exactly as written.
    formes.first() += QStringLiteral(" (%1, %2)").arg(QString(premiere).replace(u'.', u','), items.constFirst());
    return formes.join(QStringLiteral(", "));
}

// "0 ou 1"
QString heuresAcceptees()
{
    const QStringList items = listes::heuresListe();
    QStringList heures;
    for (const QString &item : items)
        heures << QString::number(item.toInt());
    // toInt() rewrites each item as a plain integer, so leading zeros in the list do not appear in
    // the help.
    return listeOu(heures);
}

QString utilisation(const QString &commande)
{
    QStringList formats;
    for (const FormatNomme &format : formatsResultat)
        formats << QLatin1String(format.nom);
    // %1 appears three times and each gets the command. %2 becomes the result formats joined with
    // "|", in the order of formatsResultat.
    return Textes::tr("Utilisation : %1 [option]\n"
                      "              %1 --distance D --bassin B --temps T --pourcentage P [--oui]\n"
                      "                 [--format %2] [--sortie FICHIER] [--pdf FICHIER]\n"
                      "              %1 --lot GROUPE.csv --dossier DOSSIER [--oui] [--remplacer]\n"
                      "                 [--pdf FICHIER]\n")
        .arg(commande, formats.join(u'|'));
}

QString optionsProgramme()
{
    // The subtitle is translated here at run time, with the context it was marked with. The
    // application's name is shown untranslated.
    return Textes::tr("\n%1 : temps de passage théoriques d'une course de natation.\n"
                      "Sans option, ouvre la fenêtre de %2.\n\nOptions :\n")
               .arg(QCoreApplication::translate("AideLigneCommande", sousTitre), QLatin1String(lanepace::nomApplication))
           + rangee(QStringLiteral("-h, --help"), Textes::tr("affiche cette aide et quitte"), colonneProgramme)
           + rangee(QStringLiteral("-v, --version"), Textes::tr("affiche la version et quitte"), colonneProgramme);
}

// The four values of a race, each with the start value of the window when it is left out.
QString valeursCourse()
{
    // A default ListesCourse holds the window's start values, which the header below announces for
    // options that are left out.
    const ListesCourse depart;
    const QString distances =
        Textes::tr("une distance de la liste : %1, puis %2").arg(distancesFixesAcceptees(), distancesLonguesAcceptees());
    const QString temps = Textes::tr("[[h:]m:]s[,cc] : heures %1, minutes et secondes de 0\n"
                                     "à 59, centièmes en deux chiffres au plus, après une\n"
                                     "virgule ou un point (4:30,50 ou 4:30.50) ; une heure\n"
                                     "ou plus s'écrit avec ses centièmes (1:05:00,00)")
                              .arg(heuresAcceptees());
    const QString pourcentages = Textes::tr("un nombre entier %1, comme la liste\n"
                                            "de la fenêtre (90, 90 % ou 90,00 % d'un tableur)")
                                     .arg(pourcentagesAcceptes());
    // "%3 %" puts the percentage before a literal percent sign, because arg() replaces only
    // numbered markers.
    return Textes::tr("\nCalcul sans fenêtre ni affichage (une option absente prend la valeur de départ\n"
                      "de la fenêtre : %1 m, bassin de %2, temps nul, %3 %) :\n")
               .arg(depart.distance, QString::number(depart.bassin), depart.pourcentage)
           + rangee(QStringLiteral("--distance D"), replier(distances, largeurAide - colonneCalcul), colonneCalcul)
           + rangee(QStringLiteral("--bassin B"), bassinsAcceptes(), colonneCalcul)
           + rangee(QStringLiteral("--temps T"), temps, colonneCalcul)
           + rangee(QStringLiteral("--pourcentage P"), pourcentages, colonneCalcul);
}

QString sortiesCourse()
{
    const QString fichier = Textes::tr("FICHIER");
    // Rows are printed in this order. The FICHIER placeholder is translated once and appended to
    // both --sortie and --pdf.
    const QList<std::pair<QString, QString>> rangees{
        {QStringLiteral("--oui"),
         Textes::tr("répond OK aux questions des contrôles 3 à 5 (pourcentage\n"
                    "au-delà de 110, temps trop rapide ou trop lent)")},
        {QStringLiteral("--format F"),
         Textes::tr("texte (par défaut), csv (tableur en français), json ou\n"
                    "xlsx (classeur, avec --sortie)")},
        {QStringLiteral("--sortie ") + fichier, Textes::tr("écrit le tableau dans FICHIER au lieu de la sortie standard")},
        {QStringLiteral("--pdf ") + fichier,
         Textes::tr("écrit le rapport imprimable, une ou deux pages, en PDF ;\n"
                    "seul, il n'écrit pas le tableau sur la sortie standard")},
    };
    QString texte;
    for (const auto &[option, description] : rangees)
        texte += rangee(option, description, colonneCalcul);
    return texte;
}

QString optionsLot()
{
    // The placeholders GROUPE.csv, DOSSIER and FICHIER are translated like the descriptions, so a
    // translation can rename them.
    return Textes::tr("\nFeuilles d'un groupe, un PDF par nageur :\n")
           + rangee(QStringLiteral("--lot ") + Textes::tr("GROUPE.csv"),
                    Textes::tr("une ligne d'en-tête nom;distance;bassin;temps;\n"
                               "pourcentage puis un nageur par ligne (« ; », « , » ou\n"
                               "tabulation), en UTF-8, UTF-16 ou Windows-1252 (Excel)"),
                    colonneCalcul)
           + rangee(QStringLiteral("--dossier ") + Textes::tr("DOSSIER"),
                    Textes::tr("écrit « <nom> - <distance> m à <pourcentage> %.pdf »\n"
                               "dans DOSSIER"),
                    colonneCalcul)
           + rangee(QStringLiteral("--remplacer"), Textes::tr("remplace les fichiers qui existent déjà"), colonneCalcul)
           + rangee(QStringLiteral("--pdf ") + Textes::tr("FICHIER"),
                    Textes::tr("écrit aussi toutes les feuilles dans FICHIER, dans l'ordre\n"
                               "du groupe, chacune sur une nouvelle page"),
                    colonneCalcul);
}

QString codesRetour()
{
    // The numbers are read from statuts, so the help always states the exit codes the program
    // returns.
    return Textes::tr("\nCodes de retour d'un calcul : %1 tout est écrit ; %2 un fichier n'a pas pu être lu\n"
                      "ou écrit, ou une ligne du groupe est en erreur ; %3 option ou valeur refusée ;\n"
                      "%4 calcul arrêté par un contrôle (message sur la sortie d'erreur).\n")
        .arg(QString::number(statuts::ok), QString::number(statuts::echec), QString::number(statuts::usage),
             QString::number(statuts::controle));
}

} // namespace

QString texteAide(const QString &commande)
{
    // The sections are concatenated in this order. Each one except the first starts with its own
    // line end, which leaves a blank line between sections.
    return utilisation(commande) + optionsProgramme() + valeursCourse() + sortiesCourse() + optionsLot() + codesRetour();
}

QString texteVersion()
{
    // Neither the name nor the version is translated. Both come from the build's header.
    return QStringLiteral("%1 %2\n").arg(QLatin1String(lanepace::nomApplication), QLatin1String(lanepace::versionProjet));
}

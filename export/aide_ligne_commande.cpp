#include "aide_ligne_commande.h"

#include "feuille.h"
#include "lanepace_version.h"
#include "lecture_ligne_commande.h"
#include "listes.h"
#include "valeurs_course.h"

#include <QStringList>

namespace {

// The help's lines end before this column.
constexpr qsizetype largeurAide = 80;
// Where the descriptions of the program's own options start, and those of a calculation's.
constexpr qsizetype colonneProgramme = 18;
constexpr qsizetype colonneCalcul = 23;

// An option and its description, whose lines start at `colonne`.
QString rangee(const QString &option, const QStringList &lignes, qsizetype colonne)
{
    return QStringLiteral("  ") + option.leftJustified(colonne - 2) + lignes.join(u'\n' + QString(colonne, u' '))
           + u'\n';
}

// A description that holds a list of values, folded at the words to fit its column.
QStringList replier(const QString &texte, qsizetype largeur)
{
    QStringList lignes{QString()};
    const QStringList mots = texte.split(u' ');
    for (const QString &mot : mots) {
        if (lignes.constLast().isEmpty())
            lignes.last() = mot;
        else if (lignes.constLast().size() + 1 + mot.size() <= largeur)
            lignes.last() += u' ' + mot;
        else
            lignes << mot;
    }
    return lignes;
}

// "12.5 (12,5, 12.50), 25, 37.5, ... 100": the list's half metres typed with one decimal,
// the first one also as a French spreadsheet and as the list write it.
QString distancesFixesAcceptees()
{
    const QStringList items = listes::distancesFixes();
    QStringList formes;
    for (const QString &item : items)
        formes << (item.endsWith(QStringLiteral(".50")) ? item.chopped(1) : item);
    const QString premiere = formes.constFirst();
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
    return heures.join(QStringLiteral(" ou "));
}

QString utilisation(const QString &commande)
{
    QStringList formats;
    for (const FormatNomme &format : formatsResultat)
        formats << QLatin1String(format.nom);
    return QStringLiteral("Utilisation : %1 [option]\n"
                          "              %1 --distance D --bassin B --temps T --pourcentage P [--oui]\n"
                          "                 [--format %2] [--sortie FICHIER] [--pdf FICHIER]\n"
                          "              %1 --lot GROUPE.csv --dossier DOSSIER [--oui] [--remplacer]\n")
        .arg(commande, formats.join(u'|'));
}

QString optionsProgramme()
{
    return QStringLiteral("\n%1 : temps de passage théoriques d'une course de natation.\n"
                          "Sans option, ouvre la fenêtre de %2.\n\nOptions :\n")
               .arg(QString::fromUtf8(lanepace::descriptionProgramme), QLatin1String(lanepace::nomApplication))
           + rangee(QStringLiteral("-h, --help"), {QStringLiteral("affiche cette aide et quitte")}, colonneProgramme)
           + rangee(QStringLiteral("-v, --version"), {QStringLiteral("affiche la version et quitte")}, colonneProgramme);
}

// The four values of a race, each with the start value of the window when it is left out.
QString valeursCourse()
{
    const ListesCourse depart;
    const QString distances = QStringLiteral("une distance de la liste : %1, puis %2")
                                  .arg(distancesFixesAcceptees(), distancesLonguesAcceptees());
    const QStringList temps{
        QStringLiteral("[[h:]m:]s[,cc] : heures %1, minutes et secondes de 0").arg(heuresAcceptees()),
        QStringLiteral("à 59, centièmes en deux chiffres au plus, après une"),
        QStringLiteral("virgule ou un point (4:30,50 ou 4:30.50)")};
    return QStringLiteral("\nCalcul sans fenêtre ni affichage (une option absente prend la valeur de départ\n"
                          "de la fenêtre : %1 m, bassin de %2, temps nul, %3 %) :\n")
               .arg(depart.distance, QString::number(depart.bassin), depart.pourcentage)
           + rangee(QStringLiteral("--distance D"), replier(distances, largeurAide - colonneCalcul), colonneCalcul)
           + rangee(QStringLiteral("--bassin B"), {bassinsAcceptes()}, colonneCalcul)
           + rangee(QStringLiteral("--temps T"), temps, colonneCalcul)
           + rangee(QStringLiteral("--pourcentage P"), {pourcentagesAcceptes()}, colonneCalcul);
}

QString sortiesCourse()
{
    const QList<std::pair<QString, QStringList>> rangees{
        {QStringLiteral("--oui"),
         {QStringLiteral("répond OK aux questions des contrôles 3 à 5 (pourcentage"),
          QStringLiteral("au-delà de 110, temps trop rapide ou trop lent)")}},
        {QStringLiteral("--format F"),
         {QStringLiteral("texte (par défaut), csv (tableur en français), json ou"),
          QStringLiteral("xlsx (classeur, avec --sortie)")}},
        {QStringLiteral("--sortie FICHIER"), {QStringLiteral("écrit le tableau dans FICHIER au lieu de la sortie standard")}},
        {QStringLiteral("--pdf FICHIER"),
         {QStringLiteral("écrit le rapport imprimable, une ou deux pages, en PDF ;"),
          QStringLiteral("seul, il n'écrit pas le tableau sur la sortie standard")}},
    };
    QString texte;
    for (const auto &[option, lignes] : rangees)
        texte += rangee(option, lignes, colonneCalcul);
    return texte;
}

QString optionsLot()
{
    return QStringLiteral("\nFeuilles d'un groupe, un PDF par nageur :\n")
           + rangee(QStringLiteral("--lot GROUPE.csv"),
                    {QStringLiteral("en UTF-8, une ligne d'en-tête nom;distance;bassin;temps;"),
                     QStringLiteral("pourcentage puis un nageur par ligne (« ; » ou « , »)")},
                    colonneCalcul)
           + rangee(QStringLiteral("--dossier DOSSIER"), {QStringLiteral("écrit « <nom> - <distance> m.pdf » dans DOSSIER")},
                    colonneCalcul)
           + rangee(QStringLiteral("--remplacer"), {QStringLiteral("remplace les fichiers qui existent déjà")}, colonneCalcul);
}

QString codesRetour()
{
    return QStringLiteral("\nCodes de retour d'un calcul : %1 tout est écrit ; %2 un fichier n'a pas pu être lu\n"
                          "ou écrit, ou une ligne du groupe est en erreur ; %3 option ou valeur refusée ;\n"
                          "%4 calcul arrêté par un contrôle (message sur la sortie d'erreur).\n")
        .arg(QString::number(statuts::ok), QString::number(statuts::echec), QString::number(statuts::usage),
             QString::number(statuts::controle));
}

} // namespace

QString texteAide(const QString &commande)
{
    return utilisation(commande) + optionsProgramme() + valeursCourse() + sortiesCourse() + optionsLot() + codesRetour();
}

QString texteVersion()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(lanepace::nomApplication), QLatin1String(lanepace::versionProjet));
}

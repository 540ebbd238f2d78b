#include "lecture_ligne_commande.h"

#include "ecriture_verifiee.h"
#include "terminal.h"
#include "valeurs_course.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <span>

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(LigneCommande)
};

// An option the program declares; `valeur` names the value it takes, none for a switch, as
// the help names it (a word, in the user's language; a letter stays).
struct OptionDeclaree
{
    const char *nom;
    const char *valeur;
};

// A calculation's options.
constexpr OptionDeclaree optionsCalcul[] = {
    {"distance", "D"},  {"bassin", "B"},        {"temps", "T"},        {"pourcentage", "P"},
    {"oui", nullptr},   {"format", "F"},        {"sortie", QT_TRANSLATE_NOOP("LigneCommande", "FICHIER")},
    {"pdf", QT_TRANSLATE_NOOP("LigneCommande", "FICHIER")}, {"lot", QT_TRANSLATE_NOOP("LigneCommande", "GROUPE")},
    {"dossier", QT_TRANSLATE_NOOP("LigneCommande", "DOSSIER")}, {"remplacer", nullptr},
};

// The options of one race, which a squad file gives line by line instead. --pdf is the
// whole group's file with --lot.
constexpr const char *optionsCourse[] = {"distance", "bassin", "temps", "pourcentage", "format", "sortie"};

// Qt's own options, read later by QApplication (a session manager restores the window with
// -session, users choose -platform or -style): a window's command line passes them through
// untouched. A calculation opens no window and knows none of them.
constexpr OptionDeclaree optionsQt[] = {
    {"platform", "valeur"},   {"platformpluginpath", "valeur"}, {"platformtheme", "valeur"},
    {"plugin", "valeur"},     {"qwindowgeometry", "valeur"},    {"qwindowicon", "valeur"},
    {"qwindowtitle", "valeur"}, {"session", "valeur"},          {"display", "valeur"},
    {"geometry", "valeur"},   {"name", "valeur"},               {"title", "valeur"},
    {"visual", "valeur"},     {"style", "valeur"},              {"stylesheet", "valeur"},
    {"reverse", nullptr},     {"widgetcount", nullptr},         {"sync", nullptr},
    {"nograb", nullptr},      {"dograb", nullptr},
};

constexpr QLatin1String aide("help");
constexpr QLatin1String version("version");

const OptionDeclaree *chercher(std::span<const OptionDeclaree> options, QStringView nom)
{
    const auto trouvee = std::find_if(options.begin(), options.end(),
                                      [&](const OptionDeclaree &option) { return nom == QLatin1String(option.nom); });
    return trouvee == options.end() ? nullptr : &*trouvee;
}

const OptionDeclaree *optionCalcul(QStringView nom)
{
    return chercher(optionsCalcul, nom);
}

// An option's name in a word as typed: without its one or two dashes and any "=value";
// nothing for a word that is no option.
QString nomOption(const QString &mot)
{
    if (!mot.startsWith(u'-'))
        return {};
    return mot.section(u'=', 0, 0).mid(mot.startsWith(u"--") ? 2 : 1);
}

// "--temps --distance 100": the parser takes the next word for the value, even one of the
// calculation's options, which the user meant as such.
bool nommeOptionCalcul(const QString &valeur)
{
    return optionCalcul(nomOption(valeur)) != nullptr;
}

bool prendValeur(QStringView nom)
{
    const OptionDeclaree *option = optionCalcul(nom);
    if (!option)
        option = chercher(optionsQt, nom);
    return option && option->valeur;
}

void declarer(QCommandLineParser &analyseur, std::span<const OptionDeclaree> options)
{
    for (const OptionDeclaree &option : options) {
        QCommandLineOption declaree(QLatin1String(option.nom));
        if (option.valeur)
            declaree.setValueName(QLatin1String(option.valeur));
        analyseur.addOption(declaree);
    }
}

void declarerOptions(QCommandLineParser &analyseur)
{
    // Qt's options are single-dash words (-platform, -style): read them as whole names.
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    analyseur.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), aide}));
    analyseur.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), version}));
    declarer(analyseur, optionsCalcul);
    declarer(analyseur, optionsQt);
}

// The first of the options named `noms` as the user typed it, dashes kept and any value
// dropped: the parser gives bare names. Words are read as the parser reads them: an
// option's value is no option, and "--" ends the options.
QString saisie(const QStringList &arguments, const QStringList &noms)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &mot = arguments.at(i);
        if (mot == u"--")
            break;
        const QString nom = nomOption(mot);
        if (!nom.isEmpty() && noms.contains(nom))
            return mot.section(u'=', 0, 0);
        if (prendValeur(nom) && !mot.contains(u'='))
            ++i;
    }
    return QStringLiteral("--") + noms.value(0);
}

// A calculation: one of its options is given, or typed where one of Qt's expects its value
// ("-style --distance 400"), which a calculation refuses as it refuses all of Qt's options.
bool demandeCalcul(const QCommandLineParser &analyseur)
{
    const QStringList donnees = analyseur.optionNames();
    return std::any_of(donnees.begin(), donnees.end(), [&](const QString &nom) {
        if (optionCalcul(nom))
            return true;
        const QStringList valeurs = chercher(optionsQt, nom) ? analyseur.values(nom) : QStringList();
        return std::any_of(valeurs.begin(), valeurs.end(), &nommeOptionCalcul);
    });
}

QString demandeValeur(const OptionDeclaree &option)
{
    return Textes::tr("l'option --%1 demande une valeur (%2)")
        .arg(QLatin1String(option.nom), QCoreApplication::translate("LigneCommande", option.valeur));
}

// In a calculation, an option it does not know, Qt's included: the first one typed.
Issue refusInconnue(const QCommandLineParser &analyseur, const QStringList &arguments)
{
    QStringList inconnues = analyseur.unknownOptionNames();
    const QStringList donnees = analyseur.optionNames();
    std::copy_if(donnees.begin(), donnees.end(), std::back_inserter(inconnues),
                 [](const QString &nom) { return chercher(optionsQt, nom) != nullptr; });
    if (inconnues.isEmpty())
        return Issue::faite();
    return Issue::echec(Textes::tr("option inconnue dans un calcul « %1 »").arg(visible(saisie(arguments, inconnues))));
}

// What else the parser refuses in a calculation: a switch given a value, a value missing at
// the end. Its own words are English and name no option: find which one it was.
QString refusAnalyse(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        const OptionDeclaree *option = argument.indexOf(u'=') > 0 ? optionCalcul(nomOption(argument)) : nullptr;
        if (option && !option->valeur)
            return Textes::tr("l'option --%1 ne prend pas de valeur").arg(QLatin1String(option->nom));
    }
    if (const OptionDeclaree *option = optionCalcul(nomOption(arguments.constLast())); option && option->valeur)
        return demandeValeur(*option);
    return Textes::tr("ligne de commande incorrecte (valeur manquante après une option)");
}

// A value left empty or taken from the next option; a word of no option; an option twice.
Issue refusForme(const QCommandLineParser &analyseur)
{
    const QStringList donnees = analyseur.optionNames();
    for (const QString &nom : donnees) {
        const OptionDeclaree *option = optionCalcul(nom);
        if (!option || !option->valeur)
            continue;
        if (const QString valeur = analyseur.value(nom); valeur.isEmpty() || nommeOptionCalcul(valeur))
            return Issue::echec(demandeValeur(*option));
    }
    if (const QStringList restes = analyseur.positionalArguments(); !restes.isEmpty())
        return Issue::echec(Textes::tr("argument inattendu « %1 »").arg(visible(restes.constFirst())));
    for (const QString &nom : donnees) {
        if (donnees.count(nom) > 1)
            return Issue::echec(Textes::tr("l'option --%1 est donnée deux fois").arg(nom));
    }
    return Issue::faite();
}

// A group's options with a single race's, or a group's without the group.
Issue refusMelange(const QCommandLineParser &analyseur)
{
    const auto donnee = [&](const char *nom) { return analyseur.isSet(QLatin1String(nom)); };
    if (donnee("lot")) {
        for (const char *nom : optionsCourse) {
            if (donnee(nom))
                return Issue::echec(Textes::tr("--lot ne s'emploie pas avec --%1 : chaque ligne du groupe donne sa course")
                    .arg(QLatin1String(nom)));
        }
        if (!donnee("dossier"))
            return Issue::echec(Textes::tr("--lot demande --dossier DOSSIER, où écrire les feuilles"));
    } else {
        for (const char *nom : {"dossier", "remplacer"}) {
            if (donnee(nom))
                return Issue::echec(Textes::tr("--%1 ne s'emploie qu'avec --lot").arg(QLatin1String(nom)));
        }
    }
    return Issue::faite();
}

// "texte, csv, json ou xlsx"
QString formatsAcceptes()
{
    QStringList noms;
    for (const FormatNomme &format : formatsResultat)
        noms << QLatin1String(format.nom);
    return listeOu(noms);
}

Issue lireFormat(const QString &nom, DemandeCalcul &demande)
{
    const auto *trouve = std::find_if(std::begin(formatsResultat), std::end(formatsResultat),
                                      [&](const FormatNomme &f) { return nom == QLatin1String(f.nom); });
    if (trouve == std::end(formatsResultat))
        return Issue::echec(Textes::tr("format « %1 » refusé : %2").arg(visible(nom), formatsAcceptes()));
    demande.format = trouve->format;
    demande.formatDemande = true;
    return Issue::faite();
}

// The files the calculation writes, which must not be one another.
Issue lireFichiers(const QCommandLineParser &analyseur, DemandeCalcul &demande)
{
    const auto valeur = [&](const char *nom) { return analyseur.value(QLatin1String(nom)); };
    demande.sortie = valeur("sortie");
    demande.pdf = valeur("pdf");
    demande.lot = valeur("lot");
    demande.dossier = valeur("dossier");
    // A workbook is a binary file: on a terminal it would be noise, and a script that pipes
    // it gets no checked, whole file.
    if (demande.format == FormatResultat::Classeur && demande.sortie.isEmpty())
        return Issue::echec(Textes::tr("le format xlsx s'écrit dans un fichier : ajoutez --sortie FICHIER"));
    if (!demande.sortie.isEmpty() && !demande.pdf.isEmpty() && memeFichier(demande.sortie, demande.pdf))
        return Issue::echec(Textes::tr("--sortie et --pdf nomment le même fichier « %1 »").arg(cheminCite(demande.sortie)));
    return Issue::faite();
}

// Reads the values of the options into `demande`; the refusal of the first that is wrong.
Issue lireValeurs(const QCommandLineParser &analyseur, DemandeCalcul &demande)
{
    if (analyseur.isSet(QStringLiteral("format"))) {
        if (Issue refus = lireFormat(analyseur.value(QStringLiteral("format")), demande); !refus.ok())
            return refus;
    }
    for (const auto &[nom, lire] : lecteursCourse) {
        if (!analyseur.isSet(QLatin1String(nom)))
            continue;
        if (Issue refus = lire(demande.course, analyseur.value(QLatin1String(nom))); !refus.ok())
            return refus;
    }
    demande.oui = analyseur.isSet(QStringLiteral("oui"));
    demande.remplacer = analyseur.isSet(QStringLiteral("remplacer"));
    return lireFichiers(analyseur, demande);
}

Issue refusCalcul(const QCommandLineParser &analyseur, bool lu, const QStringList &arguments, DemandeCalcul &demande)
{
    if (Issue refus = refusInconnue(analyseur, arguments); !refus.ok())
        return refus;
    if (!lu)
        return Issue::echec(refusAnalyse(arguments));
    for (const auto &verifier : {refusForme, refusMelange}) {
        if (Issue refus = verifier(analyseur); !refus.ok())
            return refus;
    }
    return lireValeurs(analyseur, demande);
}

// Outside a calculation: what the parser refused; then --help, --version, or the window.
void lireHorsCalcul(const QCommandLineParser &analyseur, bool lu, const QStringList &arguments, LigneCommande &ligne)
{
    using Demande = LigneCommande::Demande;
    const QStringList inconnues = analyseur.unknownOptionNames();
    const QStringList restes = analyseur.positionalArguments();
    if (!lu && !inconnues.isEmpty())
        ligne.refus = Textes::tr("option inconnue « %1 »").arg(saisie(arguments, {inconnues.constFirst()}));
    else if (!lu)
        // Qt's own wording of the remaining faults (a value missing or in excess) is English;
        // the user only needs to know which argument to look at.
        ligne.refus = Textes::tr("ligne de commande incorrecte (valeur manquante ou en trop après une option)");
    else if (analyseur.isSet(aide))
        ligne.demande = Demande::Aide;
    else if (analyseur.isSet(version))
        ligne.demande = Demande::Version;
    else if (!restes.isEmpty())
        // The tool opens no file: a word left over is a mistake, not something to ignore.
        ligne.refus = Textes::tr("argument inattendu « %1 »").arg(restes.constFirst());
    if (!ligne.refus.isEmpty()) {
        ligne.demande = Demande::Refus;
        ligne.renvoiAide = true;
    }
}

} // namespace

LigneCommande lireLigneCommande(const QStringList &arguments)
{
    LigneCommande ligne;
    ligne.commande = arguments.isEmpty() ? QStringLiteral("lanepacev1") : QFileInfo(arguments.constFirst()).fileName();
    QCommandLineParser analyseur;
    declarerOptions(analyseur);
    const bool lu = analyseur.parse(arguments);
    if (analyseur.isSet(aide) || analyseur.isSet(version) || !demandeCalcul(analyseur)) {
        lireHorsCalcul(analyseur, lu, arguments, ligne);
        return ligne;
    }
    const Issue refus = refusCalcul(analyseur, lu, arguments, ligne.calcul);
    ligne.demande = refus.ok() ? LigneCommande::Demande::Calcul : LigneCommande::Demande::Refus;
    ligne.refus = refus.raison();
    return ligne;
}

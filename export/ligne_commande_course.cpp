#include "ligne_commande_course.h"

#include "boite.h"
#include "classeur.h"
#include "ecritures.h"
#include "erreur.h"
#include "feuille.h"
#include "fichier_entier.h"
#include "lot.h"
#include "valeurs_course.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <memory>

#include <unistd.h>

namespace {

enum class Format { Texte, Csv, Json, Classeur };

struct FormatNomme
{
    const char *nom;
    Format format;
};
constexpr FormatNomme formats[] = {
    {"texte", Format::Texte}, {"csv", Format::Csv}, {"json", Format::Json}, {"xlsx", Format::Classeur}};

// The options of one race, which a squad file gives line by line instead.
constexpr const char *optionsCourse[] = {"distance", "bassin", "temps", "pourcentage", "format", "sortie", "pdf"};

// How a race's four inputs are read: from their options, and in this order from a squad
// line's fields after the swimmer's name.
using Lecteur = std::optional<QString> (*)(ListesCourse &, const QString &);
constexpr std::pair<const char *, Lecteur> lecteursCourse[] = {
    {"distance", &lireDistance}, {"bassin", &lireBassin}, {"temps", &lireTemps}, {"pourcentage", &lirePourcentage}};

const OptionCalcul *optionCalcul(QStringView nom)
{
    for (const OptionCalcul &option : optionsCalcul) {
        if (nom == QLatin1String(option.nom))
            return &option;
    }
    return nullptr;
}

class Terminal
{
public:
    Terminal(QIODevice &sortie, QIODevice &erreurs, QString commande)
        : m_sortie(sortie), m_erreurs(erreurs), m_commande(std::move(commande))
    {
    }

    // Results on the output stream; false when they could not all be written, which is
    // said once.
    bool resultat(const QByteArray &octets)
    {
        if (!m_sortieEnEchec && m_sortie.write(octets) == octets.size())
            return true;
        if (!m_sortieEnEchec)
            erreur(QStringLiteral("la sortie standard n'a pas pu être écrite : %1").arg(m_sortie.errorString()));
        m_sortieEnEchec = true;
        return false;
    }

    // A line of the program's own, named after it.
    void erreur(const QString &texte) { message(m_commande + QStringLiteral(" : ") + texte); }

    void message(const QString &texte) { m_erreurs.write((texte + QLatin1Char('\n')).toUtf8()); }

    const QString &commande() const { return m_commande; }

private:
    QIODevice &m_sortie;
    QIODevice &m_erreurs;
    QString m_commande;
    bool m_sortieEnEchec = false;
};

// Boxes that no one can click: kept, to be told with the failure they explain.
class BoitesRetenues : public Dialogues
{
public:
    Reponse afficher(const Boite &boite) override
    {
        textes << boite.texte;
        return Reponse::Ok;
    }
    QStringList textes;
};

// A box's text as the terminal shows it: its carriage returns become line ends.
QString texteTerminal(const QString &texte)
{
    QString t = texte;
    t.replace(retourChariot, QLatin1Char('\n'));
    return t;
}

// The same on one line, for the squad's "ligne N : ..." reports: each run of line breaks
// becomes one blank, the text's own blanks stay.
QString surUneLigne(const QString &texte)
{
    static const QRegularExpression sauts(QStringLiteral("[\r\n]+"));
    QString t = texte;
    return t.replace(sauts, QStringLiteral(" "));
}

// The parser names an unknown option without its dashes; the user knows it as typed.
QString telleQueSaisie(const QStringList &arguments, const QString &nom)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString saisie = arguments.at(i).section(u'=', 0, 0);
        if (saisie.startsWith(u'-') && QStringView(saisie).mid(saisie.startsWith(u"--") ? 2 : 1) == nom)
            return saisie;
    }
    return QStringLiteral("--") + nom;
}

QString chemin(const QString &fichier)
{
    return QDir::toNativeSeparators(fichier);
}

QtMessageHandler gestionnairePrecedent = nullptr;

void taireAvertissement(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg && gestionnairePrecedent)
        gestionnairePrecedent(type, contexte, message);
}

// QPdfWriter and fonts need a QGuiApplication; the offscreen platform gives one with no
// display at all. A program that already has its application keeps it.
std::unique_ptr<QGuiApplication> applicationSansAffichage()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 3;
    static char nom[] = "lanepacev1";
    static char option[] = "-platform";
    static char plateforme[] = "offscreen";
    static char *argv[] = {nom, option, plateforme, nullptr};
    // Qt's start-up looks for a display server's socket in the runtime folder and warns when
    // XDG_RUNTIME_DIR is unset; a calculation needs neither, and the terminal user would
    // only be puzzled.
    gestionnairePrecedent = qInstallMessageHandler(&taireAvertissement);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(gestionnairePrecedent);
    return application;
}

struct Demande
{
    ListesCourse course;
    bool oui = false;
    Format format = Format::Texte;
    bool formatDemande = false;
    QString sortie;
    QString pdf;
    QString lot;
    QString dossier;
    bool remplacer = false;
};

// What is wrong with the command line's shape, before any value is read: an option this
// program does not know, an argument of no option, an option given twice or without its
// value.
std::optional<QString> refusForme(QCommandLineParser &analyseur, const QStringList &arguments)
{
    if (!analyseur.parse(arguments)) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty())
            return QStringLiteral("option inconnue dans un calcul « %1 »").arg(telleQueSaisie(arguments, inconnues.constFirst()));
        return QStringLiteral("ligne de commande incorrecte (valeur manquante après une option)");
    }
    if (const QStringList restes = analyseur.positionalArguments(); !restes.isEmpty())
        return QStringLiteral("argument inattendu « %1 »").arg(restes.constFirst());
    const QStringList donnees = analyseur.optionNames();
    for (const QString &nom : donnees) {
        if (donnees.count(nom) > 1)
            return QStringLiteral("l'option --%1 est donnée deux fois").arg(nom);
        const OptionCalcul *option = optionCalcul(nom);
        if (option && option->valeur && analyseur.value(nom).isEmpty())
            return QStringLiteral("l'option --%1 demande une valeur (%2)").arg(nom, QLatin1String(option->valeur));
    }
    return std::nullopt;
}

// A group's options with a single race's, or a group's without the group.
std::optional<QString> refusMelange(const QCommandLineParser &analyseur)
{
    const auto donnee = [&](const char *nom) { return analyseur.isSet(QLatin1String(nom)); };
    if (donnee("lot")) {
        for (const char *nom : optionsCourse) {
            if (donnee(nom))
                return QStringLiteral("--lot ne s'emploie pas avec --%1 : chaque ligne du groupe donne sa course").arg(QLatin1String(nom));
        }
        if (!donnee("dossier"))
            return QStringLiteral("--lot demande --dossier DOSSIER, où écrire les feuilles");
    } else {
        for (const char *nom : {"dossier", "remplacer"}) {
            if (donnee(nom))
                return QStringLiteral("--%1 ne s'emploie qu'avec --lot").arg(QLatin1String(nom));
        }
    }
    return std::nullopt;
}

// Reads the values of the options into `demande`; the refusal of the first that is wrong.
std::optional<QString> lireValeurs(const QCommandLineParser &analyseur, Demande &demande)
{
    const auto donnee = [&](const char *nom) { return analyseur.isSet(QLatin1String(nom)); };
    const auto valeur = [&](const char *nom) { return analyseur.value(QLatin1String(nom)); };
    if (donnee("format")) {
        const QString nom = valeur("format");
        const auto *trouve = std::find_if(std::begin(formats), std::end(formats),
                                          [&](const FormatNomme &f) { return nom == QLatin1String(f.nom); });
        if (trouve == std::end(formats))
            return QStringLiteral("format « %1 » refusé : texte, csv, json ou xlsx").arg(nom);
        demande.format = trouve->format;
        demande.formatDemande = true;
    }
    for (const auto &[nom, lire] : lecteursCourse) {
        if (!donnee(nom))
            continue;
        if (std::optional<QString> refus = lire(demande.course, valeur(nom)))
            return refus;
    }

    demande.oui = donnee("oui");
    demande.sortie = valeur("sortie");
    demande.pdf = valeur("pdf");
    demande.lot = valeur("lot");
    demande.dossier = valeur("dossier");
    demande.remplacer = donnee("remplacer");
    // A workbook is a binary file: on a terminal it would be noise, and a script that pipes
    // it gets no checked, whole file.
    if (demande.format == Format::Classeur && demande.sortie.isEmpty())
        return QStringLiteral("le format xlsx s'écrit dans un fichier : ajoutez --sortie FICHIER");
    if (!demande.sortie.isEmpty() && !demande.pdf.isEmpty()
        && QFileInfo(demande.sortie).absoluteFilePath() == QFileInfo(demande.pdf).absoluteFilePath())
        return QStringLiteral("--sortie et --pdf nomment le même fichier « %1 »").arg(chemin(demande.sortie));
    return std::nullopt;
}

// Reads the command line into `demande`; the exit status when it must be refused.
std::optional<int> analyser(const QStringList &arguments, Terminal &terminal, Demande &demande)
{
    QCommandLineParser analyseur;
    analyseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declarerOptionsCalcul(analyseur);
    std::optional<QString> refus = refusForme(analyseur, arguments);
    if (!refus)
        refus = refusMelange(analyseur);
    if (!refus)
        refus = lireValeurs(analyseur, demande);
    if (!refus)
        return std::nullopt;
    terminal.erreur(*refus);
    return statuts::usage;
}

// The sheet's bytes in the format asked for; the reason when they could not be made.
std::optional<QString> donnees(const FeuilleCourse &feuille, Format format, QByteArray &octets)
{
    switch (format) {
    case Format::Texte:
        octets = texte(feuille);
        break;
    case Format::Csv:
        octets = csv(feuille);
        break;
    case Format::Json:
        octets = json(feuille);
        break;
    case Format::Classeur: {
        Classeur fichier = classeur(feuille, QDateTime::currentDateTime());
        if (fichier.octets.isEmpty())
            return fichier.raison;
        octets = std::move(fichier.octets);
        break;
    }
    }
    return std::nullopt;
}

// The report of a sheet into its file, whole or not at all; the reason when it failed.
std::optional<QString> ecrireRapport(const QString &fichier, const FeuilleCourse &feuille, const QImage &logo,
                                     const QString &nageur = {})
{
    BoitesRetenues boites;
    const std::optional<QString> raison = ecrireFichierEntier(
        fichier, [&](QIODevice &sortie) { return ecrirePdf(feuille, logo, sortie, boites, nageur); });
    if (!raison || boites.textes.isEmpty())
        return raison;
    return surUneLigne(boites.textes.join(QLatin1Char(' ')));
}

int calculerCourse(const Demande &demande, Terminal &terminal, const std::function<QImage()> &logo)
{
    // Checks 1 and 2 stop whatever the answer; a question is answered OK by --oui alone.
    const RepondreControle repondre = [&](const Controle &controle) {
        if (!controle.arrete && demande.oui)
            return Reponse::Ok;
        terminal.message(texteTerminal(controle.boite.texte));
        return controle.arrete ? Reponse::Ok : Reponse::Annuler;
    };
    FeuilleCourse feuille;
    try {
        feuille = feuilleCourse(demande.course, repondre, QLocale());
    } catch (const ErreurOutil &e) {
        terminal.erreur(QStringLiteral("Erreur N° %1 : %2").arg(e.numero()).arg(e.description()));
        return statuts::echec;
    }
    if (feuille.arretee)
        return statuts::controle;

    int statut = statuts::ok;
    QByteArray octets;
    if (const std::optional<QString> raison = donnees(feuille, demande.format, octets)) {
        // Only a workbook can fail here, and it always has a file to go to.
        terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(demande.sortie), *raison));
        statut = statuts::echec;
    } else if (!demande.sortie.isEmpty()) {
        if (const std::optional<QString> raison = ecrireFichierEntier(demande.sortie, octets)) {
            terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(demande.sortie), *raison));
            statut = statuts::echec;
        }
    } else if (demande.pdf.isEmpty() || demande.formatDemande) {
        if (!terminal.resultat(octets))
            statut = statuts::echec;
    }

    if (!demande.pdf.isEmpty()) {
        const std::unique_ptr<QGuiApplication> application = applicationSansAffichage();
        if (const std::optional<QString> raison = ecrireRapport(demande.pdf, feuille, logo())) {
            terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(demande.pdf), *raison));
            statut = statuts::echec;
        }
    }
    return statut;
}

// The group's file read, with at least one swimmer, and its folder made; nothing when the
// group cannot run, which has been told.
std::optional<Lot> ouvrirLot(const Demande &demande, Terminal &terminal)
{
    QFile fichier(demande.lot);
    if (!fichier.open(QIODevice::ReadOnly)) {
        terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être lu : %2").arg(chemin(demande.lot), fichier.errorString()));
        return std::nullopt;
    }
    Lot lot = lireLot(fichier.readAll());
    if (!lot.refus.isEmpty()) {
        terminal.erreur(QStringLiteral("« %1 » : %2").arg(chemin(demande.lot), lot.refus));
        return std::nullopt;
    }
    if (lot.lignes.isEmpty()) {
        terminal.erreur(QStringLiteral("« %1 » ne donne aucun nageur").arg(chemin(demande.lot)));
        return std::nullopt;
    }
    if (!QDir().mkpath(demande.dossier)) {
        terminal.erreur(QStringLiteral("le dossier « %1 » n'a pas pu être créé").arg(chemin(demande.dossier)));
        return std::nullopt;
    }
    return lot;
}

// A group line's swimmer, as a file name, and race inputs; the refusal of the first wrong.
std::optional<QString> lireLigneLot(const LigneLot &ligne, QString &nom, ListesCourse &course)
{
    if (!ligne.refus.isEmpty())
        return ligne.refus;
    nom = nomDeFichier(ligne.champs.at(0));
    if (nom.isEmpty())
        return QStringLiteral("le nom « %1 » ne donne aucun nom de fichier").arg(ligne.champs.at(0));
    qsizetype champ = 1;
    for (const auto &[option, lire] : lecteursCourse) {
        if (std::optional<QString> refus = lire(course, ligne.champs.at(champ++)))
            return refus;
    }
    return std::nullopt;
}

// A group's race calculated, its questions answered OK by --oui alone; the text of the
// check or the error that stopped it.
std::optional<QString> feuilleLot(const ListesCourse &course, bool oui, FeuilleCourse &feuille)
{
    QString refusControle;
    const RepondreControle repondre = [&](const Controle &controle) {
        if (!controle.arrete && oui)
            return Reponse::Ok;
        refusControle = surUneLigne(controle.boite.texte);
        return controle.arrete ? Reponse::Ok : Reponse::Annuler;
    };
    try {
        feuille = feuilleCourse(course, repondre, QLocale());
    } catch (const ErreurOutil &e) {
        return QStringLiteral("Erreur N° %1 : %2").arg(e.numero()).arg(e.description());
    }
    if (feuille.arretee)
        return refusControle;
    return std::nullopt;
}

// One swimmer of a group: the sheet written to `cible` in the folder, unless this run wrote
// that file already or it exists and may not be replaced. `ecrits` maps each file this
// run wrote to its line.
std::optional<QString> traiterLigneLot(const LigneLot &ligne, const Demande &demande, const QImage &logo,
                                       QHash<QString, int> &ecrits, QString &cible)
{
    QString nom;
    ListesCourse course;
    FeuilleCourse feuille;
    if (std::optional<QString> refus = lireLigneLot(ligne, nom, course))
        return refus;
    if (std::optional<QString> refus = feuilleLot(course, demande.oui, feuille))
        return refus;

    cible = QDir(demande.dossier).filePath(nom + QStringLiteral(" - ") + course.distance + QStringLiteral(" m.pdf"));
    const QFileInfo info(cible);
    if (const auto premiere = ecrits.constFind(cible); premiere != ecrits.cend())
        return QStringLiteral("même fichier « %1 » que la ligne %2").arg(chemin(cible)).arg(*premiere);
    if ((info.exists() || info.isSymLink()) && !demande.remplacer)
        return QStringLiteral("le fichier « %1 » existe déjà (--remplacer pour le remplacer)").arg(chemin(cible));
    if (const std::optional<QString> raison = ecrireRapport(cible, feuille, logo, ligne.champs.at(0)))
        return QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(cible), *raison);
    ecrits.insert(cible, ligne.numero);
    return std::nullopt;
}

int calculerLot(const Demande &demande, Terminal &terminal, const std::function<QImage()> &logo)
{
    const std::optional<Lot> lot = ouvrirLot(demande, terminal);
    if (!lot)
        return statuts::echec;

    const std::unique_ptr<QGuiApplication> application = applicationSansAffichage();
    const QImage image = logo();
    QHash<QString, int> ecrits;
    int echecs = 0;
    bool sortieEnEchec = false;   // the list of files written could not all be told
    for (const LigneLot &ligne : lot->lignes) {
        QString cible;
        if (const std::optional<QString> refus = traiterLigneLot(ligne, demande, image, ecrits, cible)) {
            terminal.message(QStringLiteral("ligne %1 : %2").arg(ligne.numero).arg(*refus));
            ++echecs;
        } else if (!terminal.resultat((chemin(cible) + QLatin1Char('\n')).toUtf8())) {
            sortieEnEchec = true;
        }
    }
    return echecs == 0 && !sortieEnEchec ? statuts::ok : statuts::echec;
}

} // namespace

void declarerOptionsCalcul(QCommandLineParser &analyseur)
{
    for (const OptionCalcul &option : optionsCalcul) {
        QCommandLineOption declaree(QLatin1String(option.nom));
        if (option.valeur)
            declaree.setValueName(QLatin1String(option.valeur));
        analyseur.addOption(declaree);
    }
}

int executerCalcul(const QStringList &arguments, QIODevice &sortie, QIODevice &erreurs, const std::function<QImage()> &logo)
{
    const QString commande = arguments.isEmpty() ? QStringLiteral("lanepacev1") : QFileInfo(arguments.constFirst()).fileName();
    Terminal terminal(sortie, erreurs, commande);
    Demande demande;
    if (const std::optional<int> refus = analyser(arguments, terminal, demande))
        return *refus;
    return demande.lot.isEmpty() ? calculerCourse(demande, terminal, logo) : calculerLot(demande, terminal, logo);
}

std::optional<int> calculEnLigneDeCommande(int argc, char *argv[], const std::function<QImage()> &logo)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    bool calcul = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (!argument.startsWith(u'-'))
            continue;
        const QString nom = argument.section(u'=', 0, 0).mid(argument.startsWith(u"--") ? 2 : 1);
        if (nom == u"h" || nom == u"help" || nom == u"v" || nom == u"version")
            return std::nullopt;
        if (const OptionCalcul *option = optionCalcul(nom)) {
            calcul = true;
            // Its value is the next word, even one that starts with a dash.
            if (option->valeur && !argument.contains(u'='))
                ++i;
        }
    }
    if (!calcul)
        return std::nullopt;

    QFile sortie;
    QFile erreurs;
    sortie.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    erreurs.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return executerCalcul(arguments, sortie, erreurs, logo);
}

#include "ligne_commande_course.h"

#include "boite.h"
#include "classeur.h"
#include "ecriture_verifiee.h"
#include "ecritures.h"
#include "erreur.h"
#include "feuille.h"
#include "groupe.h"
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

#include <cerrno>
#include <memory>

#include <fcntl.h>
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

// The options of one race, which a squad file gives line by line instead. --pdf is the
// whole group's file with --lot.
constexpr const char *optionsCourse[] = {"distance", "bassin", "temps", "pourcentage", "format", "sortie"};

const OptionCalcul *optionCalcul(QStringView nom)
{
    for (const OptionCalcul &option : optionsCalcul) {
        if (nom == QLatin1String(option.nom))
            return &option;
    }
    return nullptr;
}

// A standard stream written as the bytes come, its failures told in the user's words.
class FluxStandard : public QIODevice
{
public:
    explicit FluxStandard(int descripteur) : m_descripteur(descripteur) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *donnees, qint64 taille) override
    {
        qint64 fait = 0;
        while (fait < taille) {
            const ssize_t n = ::write(m_descripteur, donnees + fait, size_t(taille - fait));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                setErrorString(n == 0 ? raisonSysteme(EIO)
                               : errno == EBADF ? QStringLiteral("la sortie est fermée")
                                                : raisonSysteme(errno));
                return -1;
            }
            fait += n;
        }
        return taille;
    }

private:
    int m_descripteur;
};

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

// A box's text as the terminal shows it: its carriage returns become line ends.
QString texteTerminal(const QString &texte)
{
    QString t = texte;
    t.replace(retourChariot, QLatin1Char('\n'));
    return t;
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
    return visible(QDir::toNativeSeparators(fichier));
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
    const auto demandeValeur = [](const OptionCalcul &option) {
        return QStringLiteral("l'option --%1 demande une valeur (%2)").arg(QLatin1String(option.nom), QLatin1String(option.valeur));
    };
    if (!analyseur.parse(arguments)) {
        const QStringList inconnues = analyseur.unknownOptionNames();
        if (!inconnues.isEmpty())
            return QStringLiteral("option inconnue dans un calcul « %1 »").arg(visible(telleQueSaisie(arguments, inconnues.constFirst())));
        // The parser's own words are English and name no option: find which one it was.
        for (const QString &argument : arguments.mid(1)) {
            const qsizetype egal = argument.indexOf(u'=');
            const OptionCalcul *option = argument.startsWith(u'-') && egal > 0
                                             ? optionCalcul(argument.left(egal).mid(argument.startsWith(u"--") ? 2 : 1))
                                             : nullptr;
            if (option && !option->valeur)
                return QStringLiteral("l'option --%1 ne prend pas de valeur").arg(QLatin1String(option->nom));
        }
        const QString derniere = arguments.constLast();
        if (const OptionCalcul *option = optionCalcul(derniere.mid(derniere.startsWith(u"--") ? 2 : 1));
            option && option->valeur && derniere.startsWith(u'-'))
            return demandeValeur(*option);
        return QStringLiteral("ligne de commande incorrecte (valeur manquante après une option)");
    }
    const QStringList donnees = analyseur.optionNames();
    for (const QString &nom : donnees) {
        const OptionCalcul *option = optionCalcul(nom);
        if (!option || !option->valeur)
            continue;
        // "--temps --distance 100": the parser takes the next option for the value.
        const QString valeur = analyseur.value(nom);
        if (valeur.isEmpty() || (valeur.startsWith(u'-') && optionCalcul(valeur.section(u'=', 0, 0).mid(valeur.startsWith(u"--") ? 2 : 1))))
            return demandeValeur(*option);
    }
    if (const QStringList restes = analyseur.positionalArguments(); !restes.isEmpty())
        return QStringLiteral("argument inattendu « %1 »").arg(visible(restes.constFirst()));
    for (const QString &nom : donnees) {
        if (donnees.count(nom) > 1)
            return QStringLiteral("l'option --%1 est donnée deux fois").arg(nom);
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
            return QStringLiteral("format « %1 » refusé : texte, csv, json ou xlsx").arg(visible(nom));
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
    if (!demande.sortie.isEmpty() && !demande.pdf.isEmpty() && memeFichier(demande.sortie, demande.pdf))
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

// A file named on the command line: written as a shell's redirection would, a pipe waited
// for until its reader comes.
constexpr ModeEcriture modeLigneCommande{ModeEcriture::Nom::Utilisateur, true, true};

// What to do about a question that stopped the run, said beside it.
QString reponseOui()
{
    return QStringLiteral("(relancez avec --oui pour y répondre OK)");
}

int calculerCourse(const Demande &demande, Terminal &terminal, const std::function<QImage()> &logo)
{
    // Checks 1 and 2 stop whatever the answer; a question is answered OK by --oui alone.
    const RepondreControle repondre = [&](const Controle &controle) {
        if (!controle.arrete && demande.oui)
            return Reponse::Ok;
        terminal.message(texteTerminal(controle.boite.texte));
        if (!controle.arrete)
            terminal.message(reponseOui());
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
        const auto ecrire = [&](QIODevice &fichier) {
            fichier.write(octets);
            return Issue::faite();
        };
        if (const Issue issue = ecrireFichier(demande.sortie, ecrire, modeLigneCommande); !issue.ok()) {
            terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(demande.sortie), issue.raison()));
            statut = statuts::echec;
        }
    } else if (demande.pdf.isEmpty() || demande.formatDemande) {
        if (!terminal.resultat(octets))
            statut = statuts::echec;
    }

    if (!demande.pdf.isEmpty()) {
        const std::unique_ptr<QGuiApplication> application = applicationSansAffichage();
        if (const Issue issue = ecrireFeuille(demande.pdf, modeLigneCommande, feuille, logo()); !issue.ok()) {
            terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(demande.pdf), issue.raison()));
            statut = statuts::echec;
        }
    }
    return statut;
}

// The group's file read, with at least one swimmer, and its folder made; nothing when the
// group cannot run, which has been told.
std::optional<Lot> ouvrirLot(const Demande &demande, Terminal &terminal)
{
    Lot lot;
    if (const Issue lu = lireFichierLot(demande.lot, lot); !lu.ok()) {
        terminal.erreur(lu.raison());
        return std::nullopt;
    }
    if (const Issue cree = creerDossier(demande.dossier); !cree.ok()) {
        terminal.erreur(QStringLiteral("le dossier « %1 » n'a pas pu être créé : %2").arg(chemin(demande.dossier), cree.raison()));
        return std::nullopt;
    }
    return lot;
}

// Without --oui a question stops its line, as Annuler would: the first one is told, with how
// to answer it.
void refuserQuestions(QList<NageurGroupe> &nageurs)
{
    for (NageurGroupe &nageur : nageurs) {
        if (nageur.refus.isEmpty() && !nageur.questions.isEmpty())
            nageur.refus = nageur.questions.constFirst() + QLatin1Char(' ') + reponseOui();
    }
}

// Nothing a check says goes unsaid: a refused line says why; a line written says how its
// questions were answered (--oui) and how an unusual time was read.
void direLigne(const NageurGroupe &nageur, Terminal &terminal)
{
    if (!nageur.refus.isEmpty()) {
        terminal.message(QStringLiteral("ligne %1 : %2").arg(nageur.numero).arg(nageur.refus));
        return;
    }
    for (const QString &question : nageur.questions)
        terminal.message(QStringLiteral("ligne %1 : %2 → répondu OK (--oui)").arg(nageur.numero).arg(question));
    if (!nageur.note.isEmpty())
        terminal.message(QStringLiteral("ligne %1 : temps « %2 » %3").arg(nageur.numero).arg(visible(nageur.temps), nageur.note));
}

int calculerLot(const Demande &demande, Terminal &terminal, const std::function<QImage()> &logo)
{
    const std::optional<Lot> lot = ouvrirLot(demande, terminal);
    if (!lot)
        return statuts::echec;

    const std::unique_ptr<QGuiApplication> application = applicationSansAffichage();
    QList<NageurGroupe> nageurs = preparerGroupe(*lot, demande.dossier, QLocale());
    if (!demande.oui)
        refuserQuestions(nageurs);
    int echecs = 0;
    bool sortieEnEchec = false;   // the list of files written could not all be told
    const auto avancer = [&](const NageurGroupe &nageur, bool groupe) {
        if (!groupe) {
            direLigne(nageur, terminal);
            echecs += nageur.refus.isEmpty() ? 0 : 1;
        }
        return true;
    };
    const auto ecrite = [&](const NageurGroupe &nageur, const FeuilleEcrite &feuille) {
        const QString cible = chemin(nageur.fichier);
        if (feuille.issue.ok()) {
            sortieEnEchec = !terminal.resultat((cible + QLatin1Char('\n')).toUtf8()) || sortieEnEchec;
            return;
        }
        if (feuille.issue.genre() == Issue::Genre::NomPris)
            terminal.message(QStringLiteral("ligne %1 : le fichier « %2 » existe déjà (--remplacer pour le remplacer)")
                                 .arg(nageur.numero)
                                 .arg(cible));
        else
            terminal.message(QStringLiteral("ligne %1 : le fichier « %2 » n'a pas pu être écrit : %3")
                                 .arg(nageur.numero)
                                 .arg(cible, feuille.issue.raison()));
        ++echecs;
    };
    OptionsGroupe options;
    options.remplacer = demande.remplacer;
    options.fichierGroupe = demande.pdf;
    options.modeGroupe = modeLigneCommande;
    const BilanGroupe bilan = ecrireGroupe(nageurs, logo(), options, avancer, ecrite);
    if (!bilan.groupe.ok()) {
        terminal.erreur(QStringLiteral("le fichier « %1 » n'a pas pu être écrit : %2").arg(chemin(demande.pdf), bilan.groupe.raison()));
        ++echecs;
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

    FluxStandard sortie(STDOUT_FILENO);
    FluxStandard erreurs(STDERR_FILENO);
    return executerCalcul(arguments, sortie, erreurs, logo);
}

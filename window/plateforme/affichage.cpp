#include "affichage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// One of the display options at argv[i]: its name without dashes, its value and the
// number of words it takes; no name when the word is something else. Without a value Qt
// skips the option (and the program's command line has refused it already).
struct OptionLue
{
    QByteArray nom;
    QByteArray valeur;
    int mots = 1;
};

OptionLue lireOption(int argc, char **argv, int i)
{
    QByteArray mot(argv[i]);
    if (!mot.startsWith('-'))
        return {};
    mot.remove(0, mot.startsWith("--") ? 2 : 1);
    const qsizetype egal = mot.indexOf('=');
    const QByteArray nom = egal < 0 ? mot : mot.left(egal);
    if (nom != "platform" && nom != "display" && nom != "platformpluginpath")
        return {};
    if (egal >= 0)
        return {nom, mot.mid(egal + 1), 1};
    if (i + 1 >= argc)
        return {};
    return {nom, QByteArray(argv[i + 1]), 2};
}

// Where Qt looks for platform plugins, as far as it can be known before the application
// object exists: a folder given on the command line replaces the one of the environment.
QStringList dossiersModules(const OptionsAffichage &options)
{
    QStringList dossiers;
    const QString specifique = options.dossierModules ? QString::fromLocal8Bit(*options.dossierModules)
                                                      : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!specifique.isEmpty())
        dossiers << specifique;
    const QStringList chemins = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &chemin : chemins)
        dossiers << chemin + u"/platforms"_s;
    dossiers << QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s;
    return dossiers;
}

// Plugin file names do not follow their keys ("wayland" is libqwayland-generic.so): the
// keys are read from each plugin's metadata, which does not load its code.
bool moduleInstalle(const QByteArray &nom, const OptionsAffichage &options)
{
    const QString cle = QString::fromLocal8Bit(nom);
    for (const QString &dossier : dossiersModules(options)) {
        const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files);
        for (const QFileInfo &fichier : fichiers) {
            if (!QLibrary::isLibrary(fichier.fileName()))
                continue;
            const QJsonObject donnees = QPluginLoader(fichier.absoluteFilePath()).metaData().value(u"MetaData"_s).toObject();
            const QJsonArray cles = donnees.value(u"Keys"_s).toArray();
            for (const QJsonValue &c : cles) {
                if (c.toString().compare(cle, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

std::shared_ptr<void> connexionX11(const QByteArray &display)
{
    std::shared_ptr<xcb_connection_t> connexion(xcb_connect(display.constData(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connexion.get()) != 0)
        return {};
    return connexion;
}

// A socket file can outlive its compositor: only a connection that is accepted counts.
bool waylandRepond(const QByteArray &affichage)
{
    // A compositor that starts us may hand over an already connected socket instead.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray chemin = affichage;
    if (!chemin.startsWith('/')) {
        const QByteArray dossier = qgetenv("XDG_RUNTIME_DIR");
        if (dossier.isEmpty())
            return false;
        chemin = dossier + '/' + affichage;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.constData(), static_cast<std::size_t>(chemin.size()));
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0)
        return false;
    const bool ok = ::connect(prise, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0;
    ::close(prise);
    return ok;
}

// The tries and the message, in the application's language once it has one; in French before.
struct Affichage
{
    Q_DECLARE_TR_FUNCTIONS(Affichage)
};

QString entreGuillemets(const QByteArray &texte)
{
    return Affichage::tr("« %1 »").arg(QString::fromLocal8Bit(texte));
}

// Empty when the entry's display answers, else what was tried, for the message.
QString essayer(const QByteArray &entree, const OptionsAffichage &options, std::shared_ptr<void> &connexion)
{
    const QByteArray nom = entree.split(':').constFirst();
    if (nom == "xcb") {
        // Qt's X11 plugin takes "-display" over DISPLAY.
        const QByteArray display = options.display ? *options.display : qgetenv("DISPLAY");
        if (!moduleInstalle(nom, options))
            return Affichage::tr("X11 (module Qt %1 absent)").arg(entreGuillemets(nom));
        if (display.isEmpty())
            return Affichage::tr("X11 (DISPLAY n'est pas défini)");
        connexion = connexionX11(display);
        return connexion ? QString() : Affichage::tr("X11 sur %1").arg(entreGuillemets(display));
    }
    if (nom.startsWith("wayland")) {
        QByteArray affichage = qgetenv("WAYLAND_DISPLAY");
        if (affichage.isEmpty())
            affichage = QByteArrayLiteral("wayland-0");
        if (!moduleInstalle(nom, options))
            return Affichage::tr("Wayland sur %1 (module Qt %2 absent)").arg(entreGuillemets(affichage), entreGuillemets(nom));
        return waylandRepond(affichage) ? QString() : Affichage::tr("Wayland sur %1").arg(entreGuillemets(affichage));
    }
    // The other platforms draw into memory, a framebuffer or a VNC client: asked for by
    // name, they are taken at their word once their plugin is there.
    return moduleInstalle(nom, options) ? QString() : Affichage::tr("plateforme Qt %1 (module absent)").arg(entreGuillemets(nom));
}

} // namespace

OptionsAffichage lireOptionsAffichage(int argc, char **argv)
{
    OptionsAffichage options;
    for (int i = 1; i < argc;) {
        const OptionLue option = lireOption(argc, argv, i);
        if (option.nom == "platform")
            options.plateforme = option.valeur;
        else if (option.nom == "display")
            options.display = option.valeur;
        else if (option.nom == "platformpluginpath")
            options.dossierModules = option.valeur;
        i += option.mots;
    }
    return options;
}

QList<QByteArray> plateformesATenter(const QByteArray &qtQpaPlatform, bool waylandDisplayDefini, const QByteArray &typeSession)
{
    QList<QByteArray> ordre;
    for (const QByteArray &entree : qtQpaPlatform.split(';')) {
        if (!entree.isEmpty())
            ordre << entree;
    }
    if (!ordre.isEmpty())
        return ordre;
    if (waylandDisplayDefini || typeSession == "wayland")
        ordre << QByteArrayLiteral("wayland");
    ordre << QByteArrayLiteral("xcb");
    return ordre;
}

ChoixAffichage choisirAffichage(int argc, char **argv)
{
    ChoixAffichage choix;
    const OptionsAffichage options = lireOptionsAffichage(argc, argv);
    // Qt reads the command line after the environment: "-platform" wins.
    const QByteArray demandees = options.plateforme ? *options.plateforme : qgetenv("QT_QPA_PLATFORM");
    const QList<QByteArray> entrees = plateformesATenter(demandees, qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
                                                         qgetenv("XDG_SESSION_TYPE"));
    for (const QByteArray &entree : entrees) {
        const QString echec = essayer(entree, options, choix.connexionEssai);
        if (echec.isEmpty()) {
            choix.plateforme = entree;
            return choix;
        }
        choix.essais << echec;
    }
    return choix;
}

QString messageSansAffichage(const QStringList &essais)
{
    return Affichage::tr("LANEPACEv1 : aucun affichage graphique n'est joignable (essayé : %1) ; "
                         "lancez l'outil depuis une session graphique.")
        .arg(essais.join(u", "_s));
}

ArgumentsQt::ArgumentsQt(int argc, char **argv, const QByteArray &plateforme)
{
    if (argc > 0)
        m_mots << QByteArray(argv[0]);
    if (!plateforme.isEmpty())
        m_mots << QByteArrayLiteral("-platform") << plateforme;
    for (int i = 1; i < argc;) {
        const OptionLue option = lireOption(argc, argv, i);
        if (option.nom.isEmpty())
            m_mots << QByteArray(argv[i]);
        else if (option.nom != "platform")
            m_mots << '-' + option.nom << option.valeur;
        i += option.mots;
    }
    for (QByteArray &mot : m_mots)
        m_argv << mot.data();
    m_argc = static_cast<int>(m_argv.size());
    m_argv << nullptr;
}

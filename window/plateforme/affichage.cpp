#include "affichage.h"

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

// Where Qt looks for platform plugins, as far as it can be known before the application
// object exists.
QStringList dossiersModules()
{
    QStringList dossiers;
    const QString specifique = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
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
bool moduleInstalle(const QByteArray &nom)
{
    const QString cle = QString::fromLocal8Bit(nom);
    for (const QString &dossier : dossiersModules()) {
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

std::shared_ptr<void> connexionX11()
{
    std::shared_ptr<xcb_connection_t> connexion(xcb_connect(nullptr, nullptr), xcb_disconnect);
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

QString entreGuillemets(const QByteArray &texte)
{
    return u"« "_s + QString::fromLocal8Bit(texte) + u" »"_s;
}

// Empty when the entry's display answers, else what was tried, for the message.
QString essayer(const QByteArray &entree, std::shared_ptr<void> &connexion)
{
    const QByteArray nom = entree.split(':').constFirst();
    if (nom == "xcb") {
        const QByteArray display = qgetenv("DISPLAY");
        if (!moduleInstalle(nom))
            return u"X11 (module Qt %1 absent)"_s.arg(entreGuillemets(nom));
        if (display.isEmpty())
            return u"X11 (DISPLAY n'est pas défini)"_s;
        connexion = connexionX11();
        return connexion ? QString() : u"X11 sur "_s + entreGuillemets(display);
    }
    if (nom.startsWith("wayland")) {
        QByteArray affichage = qgetenv("WAYLAND_DISPLAY");
        if (affichage.isEmpty())
            affichage = QByteArrayLiteral("wayland-0");
        const QString essai = u"Wayland sur "_s + entreGuillemets(affichage);
        if (!moduleInstalle(nom))
            return essai + u" (module Qt %1 absent)"_s.arg(entreGuillemets(nom));
        return waylandRepond(affichage) ? QString() : essai;
    }
    // The other platforms draw into memory, a framebuffer or a VNC client: asked for by
    // name, they are taken at their word once their plugin is there.
    return moduleInstalle(nom) ? QString() : u"plateforme Qt %1 (module absent)"_s.arg(entreGuillemets(nom));
}

} // namespace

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

ChoixAffichage choisirAffichage()
{
    ChoixAffichage choix;
    const QList<QByteArray> entrees = plateformesATenter(qgetenv("QT_QPA_PLATFORM"), qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
                                                         qgetenv("XDG_SESSION_TYPE"));
    for (const QByteArray &entree : entrees) {
        const QString echec = essayer(entree, choix.connexionEssai);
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
    return u"LANEPACEv1 : aucun affichage graphique n'est joignable (essayé : %1) ; "
           u"lancez l'outil depuis une session graphique."_s.arg(essais.join(u", "_s));
}

ArgumentsQt::ArgumentsQt(int argc, char **argv, const QByteArray &plateforme) : m_plateforme(plateforme)
{
    for (int i = 0; i < argc; ++i) {
        m_argv << argv[i];
        if (i == 0 && !m_plateforme.isEmpty())
            m_argv << m_option.data() << m_plateforme.data();
    }
    m_argc = static_cast<int>(m_argv.size());
    m_argv << nullptr;
}

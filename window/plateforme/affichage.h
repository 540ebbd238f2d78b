#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Qt aborts the whole process when no platform plugin can open its display. These tell,
// before the application object exists, which display answers, so that start-up can say
// in words that there is none instead.

// Qt's own command-line options that choose the display, read as Qt reads them ("-name
// value" or "--name value", the last one counting) and also in the "-name=value" form that
// the program's command line accepts, which Qt would not see: the platform list of
// "-platform", the X display of "-display", the plugin folder of "-platformpluginpath".
struct OptionsAffichage
{
    std::optional<QByteArray> plateforme;
    std::optional<QByteArray> display;
    std::optional<QByteArray> dossierModules;
};
OptionsAffichage lireOptionsAffichage(int argc, char **argv);

// The platform entries Qt would try ("name" or "name:arguments"), in its own order: the
// list given by "-platform", else the one in QT_QPA_PLATFORM when it is set; otherwise
// Wayland first when the session names a Wayland display, then X11, which Qt falls back to
// whether DISPLAY is set or not.
QList<QByteArray> plateformesATenter(const QByteArray &qtQpaPlatform, bool waylandDisplayDefini,
                                     const QByteArray &typeSession);

struct ChoixAffichage
{
    QByteArray plateforme;   // the first entry that answers, for Qt's "-platform"; empty if none
    QStringList essais;      // each display tried in vain, for the message (in French until a catalogue is installed)
    // The X11 connection of the check, to be let go once the application has its own: an X
    // server left without clients resets, and refuses connections while it does.
    std::shared_ptr<void> connexionEssai;
};

// Tries the entries of the command line and the environment in Qt's order; X11 and
// Wayland are really connected to, other platforms (offscreen, vnc ...) only need their
// plugin installed.
ChoixAffichage choisirAffichage(int argc, char **argv);

// The one line telling the user that no display answers, naming those tried, in the
// application's language.
QString messageSansAffichage(const QStringList &essais);

// argv for the application with "-platform <entry>" in place of the user's own platform
// options, so that Qt goes straight to the display that answered rather than trying (and
// complaining about) those before it, and with "-display" and "-platformpluginpath" in the
// two-word form Qt reads, so that Qt uses what was checked.
class ArgumentsQt
{
public:
    ArgumentsQt(int argc, char **argv, const QByteArray &plateforme);
    ArgumentsQt(const ArgumentsQt &) = delete;
    ArgumentsQt &operator=(const ArgumentsQt &) = delete;

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    QByteArrayList m_mots;   // owns the words m_argv points to
    QList<char *> m_argv;
    int m_argc = 0;
};

#include "dossier_execution.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// stat for the session's own directory (it may be a link), lstat for the folders we make
// in a directory that everybody can write to, where a link could point anywhere.
bool estPrive(const QString &chemin, bool suivreLien)
{
    const QByteArray natif = QFile::encodeName(chemin);
    struct stat etat{};
    const int resultat = suivreLien ? ::stat(natif.constData(), &etat) : ::lstat(natif.constData(), &etat);
    return resultat == 0 && S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() && (etat.st_mode & 07777) == 0700;
}

// Makes `chemin` a private folder of ours: created 0700 when missing, kept when it is a
// directory that we own (its mode put back to 0700), refused when it is anything else.
bool rendrePrive(const QString &chemin)
{
    const QByteArray natif = QFile::encodeName(chemin);
    if (::mkdir(natif.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat etat{};
    if (::lstat(natif.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid())
        return false;
    if ((etat.st_mode & 07777) != 0700 && ::chmod(natif.constData(), 0700) != 0)
        return false;
    return estPrive(chemin, false);
}

QString nomUtilisateur()
{
    const uid_t uid = ::geteuid();
    if (const passwd *compte = ::getpwuid(uid))
        return QFile::decodeName(compte->pw_name);
    return QString::number(uid);
}

} // namespace

bool dossierPrive(const QString &chemin)
{
    return !chemin.isEmpty() && estPrive(chemin, true);
}

QString dossierExecution()
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dossierPrive(session))
        return session;
    const QString temporaire = QDir::tempPath() + u"/runtime-"_s + nomUtilisateur();
    if (rendrePrive(temporaire))
        return temporaire;
    // Someone else holds that name in the temporary directory: the cache folder is ours.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        const QString dossier = cache + u"/lanepacev1"_s;
        if (rendrePrive(dossier))
            return dossier;
    }
    return {};
}

QString preparerDossierExecution()
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString dossier = dossierExecution();
    if (dossier.isEmpty() || dossier == session)
        return dossier;

    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty() && !wayland.startsWith('/') && !session.isEmpty())
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(session) + '/' + wayland);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier));
    return dossier;
}

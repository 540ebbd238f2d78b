#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A folder that refuses new files, as a user's read-only folder or full disk does. For a
// user, a folder of mode 0555. For root, whom modes do not stop (CI runs as root), a small
// tmpfs in a mount namespace of the calling thread's own, so that it goes away with the
// test whatever happens: remounted read-only, or filled up. indisponible() says why there
// is none when neither can be had.
class DossierRefusant
{
public:
    // `taille`: the tmpfs's room, as mount's size option writes it.
    explicit DossierRefusant(const QByteArray &taille = "64k") : m_options("size=" + taille + ",mode=0700")
    {
        if (!m_dossier.isValid()) {
            m_indisponible = QStringLiteral("no temporary folder");
            return;
        }
        if (::geteuid() != 0)
            return;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", chemin8().constData(), "tmpfs", 0, m_options.constData()) != 0)
            m_indisponible = QStringLiteral("cannot mount a small tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_tmpfs = true;
    }

    ~DossierRefusant()
    {
        // Writable again, so that the temporary folder can be removed.
        if (m_tmpfs)
            ::umount2(chemin8().constData(), MNT_DETACH);
        else
            ::chmod(chemin8().constData(), 0700);
    }

    QString chemin() const { return m_dossier.path(); }
    QString indisponible() const { return m_indisponible; }
    QString filePath(const QString &nom) const { return m_dossier.filePath(nom); }
    QStringList fichiers() const { return QDir(chemin()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // Read-only, or writable again.
    bool lectureSeule(bool oui)
    {
        if (m_tmpfs)
            return ::mount(nullptr, chemin8().constData(), nullptr, MS_REMOUNT | (oui ? MS_RDONLY : 0), m_options.constData()) == 0;
        return ::chmod(chemin8().constData(), oui ? 0555 : 0700) == 0;
    }

    // Why the folder cannot be filled up, or empty when it can.
    QString sansRemplissage() const
    {
        if (m_tmpfs)
            return {};
        return m_indisponible.isEmpty() ? QStringLiteral("a nearly full filesystem needs root, to mount a small tmpfs (CI runs as root)")
                                        : m_indisponible;
    }

    // Full but for `libre` bytes; only a filesystem of the test's own can be filled.
    QString remplir(qint64 libre)
    {
        if (const QString raison = sansRemplissage(); !raison.isEmpty())
            return raison;
        struct statvfs etat{};
        if (::statvfs(chemin8().constData(), &etat) != 0)
            return QStringLiteral("statvfs failed");
        const qint64 disponible = qint64(etat.f_bavail) * qint64(etat.f_bsize);
        QFile remplissage(filePath(QStringLiteral("remplissage")));
        if (disponible < libre || !remplissage.open(QIODevice::WriteOnly)
            || remplissage.write(QByteArray(disponible - libre, 'x')) != disponible - libre || !remplissage.flush())
            return QStringLiteral("cannot fill the small tmpfs");
        return {};
    }

private:
    QByteArray chemin8() const { return QFile::encodeName(m_dossier.path()); }

    QByteArray m_options;
    QTemporaryDir m_dossier;
    QString m_indisponible;
    bool m_tmpfs = false;
};

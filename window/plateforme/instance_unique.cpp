#include "instance_unique.h"

#include "dossier_execution.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The lock file, created when missing and never truncated before it is held. Close on
// exec: a browser or mail program started from the window must not keep the lock after
// the copy ends. -1 when there is nothing to lock.
int ouvrirVerrou(const QByteArray &chemin)
{
    for (int essai = 0; essai < 2; ++essai) {
        const int descripteur = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
        if (descripteur >= 0)
            return descripteur;
        switch (errno) {
        case EISDIR:
            // An empty directory in the way goes; a start racing us may remove it first
            // (ENOENT) or put the file there first, which we then open like any other.
            // Whatever a non-empty one holds is not ours to delete.
            if (::rmdir(chemin.constData()) != 0 && errno != ENOENT)
                return -1;
            break;
        case EACCES:
        case EROFS:
            // A file we may not write (its mode changed, a folder made read-only under a
            // copy that left it): the kernel lock needs only reading.
            return ::open(chemin.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        default:
            return -1;
        }
    }
    return -1;
}

// For whoever looks at the file: the holder's PID on one line. Nothing depends on it, so
// a failed write (read-only file, full disk) is left at that.
void inscrirePid(int descripteur)
{
    const QByteArray ligne = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(descripteur, 0) == 0) {
        [[maybe_unused]] const ssize_t ecrit = ::pwrite(descripteur, ligne.constData(), static_cast<std::size_t>(ligne.size()), 0);
    }
}

} // namespace

VerrouInstance::VerrouInstance(QString chemin) : m_chemin(std::move(chemin)) {}

VerrouInstance::~VerrouInstance()
{
    // Closing lets the kernel lock go; the file stays, for the next start to lock.
    if (m_descripteur >= 0)
        ::close(m_descripteur);
}

QString VerrouInstance::cheminParDefaut()
{
    const QString dossier = dossierExecution();
    return dossier.isEmpty() ? QString() : dossier + u"/lanepacev1.lock"_s;
}

bool VerrouInstance::autreCopieEnCours()
{
    if (tenu() || m_chemin.isEmpty())
        return false;
    const int descripteur = ouvrirVerrou(QFile::encodeName(m_chemin));
    // Nothing can be locked there, so nothing stops us.
    if (descripteur < 0)
        return false;
    // The kernel gives the lock to one open file at a time: of starts racing over the same
    // file, exactly one holds it, and a copy that died holds nothing.
    if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
        const bool tenuAilleurs = errno == EWOULDBLOCK;
        ::close(descripteur);
        // A file system that cannot lock at all stops nobody.
        return tenuAilleurs;
    }
    m_descripteur = descripteur;
    inscrirePid(m_descripteur);
    return false;
}

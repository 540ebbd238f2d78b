#include "instance_unique.h"

#include "dossier_execution.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <csignal>

#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The executable's file name, without the mark Linux adds once the file has been replaced
// (an update installed while the copy runs). Empty when the process is gone.
QString nomExecutable(qint64 pid)
{
    const QByteArray lien = "/proc/" + QByteArray::number(pid) + "/exe";
    QByteArray cible(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(lien.constData(), cible.data(), static_cast<std::size_t>(cible.size()));
    if (n <= 0)
        return {};
    cible.truncate(n);
    if (cible.endsWith(" (deleted)"))
        cible.chop(10);
    return QFileInfo(QFile::decodeName(cible)).fileName();
}

bool copieDeCeProgramme(qint64 pid)
{
    // After a restart the PID in a lock left behind may well be our own.
    if (pid == QCoreApplication::applicationPid())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString nous = nomExecutable(QCoreApplication::applicationPid());
    // Without /proc the program cannot be told: a live process is taken to be a copy.
    if (nous.isEmpty())
        return true;
    return nomExecutable(pid) == nous;
}

} // namespace

DecisionVerrou deciderVerrou(const EtatVerrou &etat)
{
    if (etat.verrouille || etat.copieVivante)
        return DecisionVerrou::autreCopie;
    if (!etat.dossier && !etat.lisible && qAbs(etat.ageMs) < delaiEcritureVerrouMs)
        return DecisionVerrou::patienter;
    return DecisionVerrou::reprendre;
}

EtatVerrou constaterVerrou(const QString &chemin)
{
    EtatVerrou etat;
    const QFileInfo info(chemin);
    etat.dossier = info.isDir();
    etat.ageMs = info.lastModified().msecsTo(QDateTime::currentDateTime());
    if (etat.dossier)
        return etat;

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return etat;
    // A copy takes the kernel lock before it writes a single byte, and the kernel drops
    // it when the copy dies: taken, it says "a live process holds this" whatever the
    // contents. Our own try is let go when the file is closed.
    etat.verrouille = ::flock(fichier.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    bool nombre = false;
    const qint64 pid = fichier.readLine(32).trimmed().toLongLong(&nombre);
    etat.lisible = nombre && pid > 0;
    etat.copieVivante = etat.lisible && copieDeCeProgramme(pid);
    return etat;
}

VerrouInstance::VerrouInstance(QString chemin) : m_chemin(std::move(chemin)) {}

VerrouInstance::~VerrouInstance() = default;

QString VerrouInstance::cheminParDefaut()
{
    const QString dossier = dossierExecution();
    return dossier.isEmpty() ? QString() : dossier + u"/lanepacev1.lock"_s;
}

bool VerrouInstance::tenu() const
{
    return m_verrou && m_verrou->isLocked();
}

bool VerrouInstance::autreCopieEnCours()
{
    if (tenu() || m_chemin.isEmpty())
        return false;
    m_verrou = std::make_unique<QLockFile>(m_chemin);
    // A running copy holds the lock however long it has run.
    m_verrou->setStaleLockTime(0);

    // Bounded: waiting out a lock being written takes about delaiEcritureVerrouMs.
    for (int essai = 0; essai < 100; ++essai) {
        if (m_verrou->tryLock(0))
            return false;
        // Unwritable folder, full disk ...: nothing can be locked, so nothing stops us.
        if (m_verrou->error() != QLockFile::LockFailedError)
            return false;
        switch (deciderVerrou(constaterVerrou(m_chemin))) {
        case DecisionVerrou::autreCopie:
            return true;
        case DecisionVerrou::patienter:
            QThread::msleep(20);
            break;
        case DecisionVerrou::reprendre:
            // Another start may have taken it over first: then it is the live copy.
            if (!enleverVerrouAbandonne())
                return deciderVerrou(constaterVerrou(m_chemin)) == DecisionVerrou::autreCopie;
            break;
        }
    }
    return false;
}

bool VerrouInstance::enleverVerrouAbandonne()
{
    // Only an empty directory goes: whatever a non-empty one holds is not ours to delete.
    if (QFileInfo(m_chemin).isDir())
        return QDir().rmdir(m_chemin);
    // Qt removes the file only if it can take the kernel lock, so never from a live holder.
    return m_verrou->removeStaleLockFile();
}

#include "instance_unique.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

VerrouInstance::VerrouInstance(QString chemin) : m_chemin(std::move(chemin)) {}

VerrouInstance::~VerrouInstance() = default;

QString VerrouInstance::cheminParDefaut()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return dossier + QStringLiteral("/lanepacev1.lock");
}

bool VerrouInstance::autreCopieEnCours()
{
    if (m_verrou && m_verrou->isLocked())
        return false;
    m_verrou = std::make_unique<QLockFile>(m_chemin);
    // A running copy holds the lock however long it has run; QLockFile still takes over
    // a lock whose owner process is gone, which is what a crash leaves behind.
    m_verrou->setStaleLockTime(0);
    if (m_verrou->tryLock(0))
        return false;
    // Only a lock held by a live copy says so; a directory we cannot write to does not
    // keep the user from working.
    return m_verrou->error() == QLockFile::LockFailedError;
}

#include "ecriture_verifiee.h"

#include <QFileDevice>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

SortieVerifiee::SortieVerifiee(QIODevice &cible) : m_cible(cible)
{
}

qint64 SortieVerifiee::readData(char *, qint64)
{
    return -1;
}

qint64 SortieVerifiee::writeData(const char *donnees, qint64 taille)
{
    if (!m_raison.isEmpty())
        return -1;
    const qint64 ecrits = m_cible.write(donnees, taille);
    if (ecrits == taille) {
        m_ecrits += ecrits;
        return taille;
    }
    if (ecrits < 0) {
        const QString raison = m_cible.errorString();
        echouer(raison.isEmpty() ? QStringLiteral("L'écriture a été refusée.") : raison);
    } else {
        m_ecrits += ecrits;
        echouer(QStringLiteral("Seuls %1 octets sur %2 ont pu être écrits.").arg(ecrits).arg(taille));
    }
    return -1;
}

bool SortieVerifiee::terminer()
{
    if (!m_raison.isEmpty())
        return false;
    auto *fichier = qobject_cast<QFileDevice *>(&m_cible);
    if (!fichier)
        return true;
    if (!fichier->flush())
        return echouer(fichier->errorString());
    const int descripteur = fichier->handle();
    if (descripteur < 0)
        return true;
    // EINVAL: a file that cannot be synced (a pipe, a special file); its bytes were taken.
    if (::fsync(descripteur) != 0 && errno != EINVAL)
        return echouer(qt_error_string(errno));
    struct stat etat{};
    if (::fstat(descripteur, &etat) != 0)
        return echouer(qt_error_string(errno));
    if (S_ISREG(etat.st_mode) && etat.st_size != m_ecrits)
        return echouer(QStringLiteral("Le fichier ne contient que %1 octets sur %2.").arg(qint64(etat.st_size)).arg(m_ecrits));
    return true;
}

bool SortieVerifiee::echouer(const QString &raison)
{
    if (m_raison.isEmpty())
        m_raison = raison;
    return false;
}

FichierComplet::FichierComplet(const QString &chemin) : m_fichier(chemin), m_sortie(m_fichier)
{
}

bool FichierComplet::ouvrir()
{
    if (!m_fichier.open(QIODevice::WriteOnly)) {
        m_raison = m_fichier.errorString();
        return false;
    }
    m_sortie.open(QIODevice::WriteOnly);
    return true;
}

bool FichierComplet::valider()
{
    if (!m_fichier.isOpen()) {
        m_raison = QStringLiteral("Le fichier n'est pas ouvert.");
        return false;
    }
    if (!m_sortie.terminer()) {
        m_raison = m_sortie.raison();
        // Drops the temporary file now: on a full disk its room is wanted back.
        m_fichier.cancelWriting();
        m_fichier.commit();
        return false;
    }
    if (!m_fichier.commit()) {
        m_raison = m_fichier.errorString();
        return false;
    }
    return true;
}

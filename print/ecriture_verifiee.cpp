#include "ecriture_verifiee.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString enPartie()
{
    return QStringLiteral("une partie du contenu n'a pas pu être écrite (disque plein ?)");
}

// The target's own reason, when it has one: a write the system refused says why, while a
// write taken in part leaves nothing but Qt's default wording.
QString raisonDe(const QIODevice &cible)
{
    const QString raison = cible.errorString();
    return raison.isEmpty() || raison == QFile().errorString() ? enPartie() : raison;
}

} // namespace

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
        echouer(raisonDe(m_cible));
    } else {
        m_ecrits += ecrits;
        echouer(enPartie());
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
        return echouer(raisonDe(*fichier));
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
        return echouer(enPartie());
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
        m_raison = QStringLiteral("le fichier n'a pas pu être ouvert");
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

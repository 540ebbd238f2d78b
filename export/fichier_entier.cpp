#include "fichier_entier.h"

#include <QSaveFile>

namespace {

// Hands every block on to the file and checks that all of it went: a write may take only
// the first part of a block with no error at all (the disk filled up in the middle of it),
// and a writer such as QPdfWriter never looks at what its writes answer.
class EcritureVerifiee : public QIODevice
{
public:
    explicit EcritureVerifiee(QSaveFile &fichier) : m_fichier(fichier) { open(QIODevice::WriteOnly); }

    bool entiere() const { return m_entiere; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *donnees, qint64 taille) override
    {
        if (m_entiere && m_fichier.write(donnees, taille) == taille)
            return taille;
        m_entiere = false;
        return -1;
    }

private:
    QSaveFile &m_fichier;
    bool m_entiere = true;
};

} // namespace

std::optional<QString> ecrireFichierEntier(const QString &chemin, const std::function<bool(QIODevice &)> &ecrire)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    EcritureVerifiee sortie(fichier);
    // The file's buffer is emptied here and looked at: commit() empties it too, but puts
    // the file in place even when that last write failed.
    const bool produit = ecrire(sortie);
    // A write refused outright carries the system's reason; a block taken in part, or a
    // buffer that cannot be emptied, comes with none.
    const bool refusee = fichier.error() != QFileDevice::NoError;
    const bool ecrit = !refusee && sortie.entiere() && fichier.flush() && fichier.error() == QFileDevice::NoError;
    if (!produit || !ecrit) {
        const QString raison = refusee ? fichier.errorString()
            : !ecrit ? QStringLiteral("une partie du contenu n'a pas pu être écrite (disque plein ?)")
                     : QStringLiteral("le contenu n'a pas pu être produit en entier");
        fichier.cancelWriting();
        return raison;
    }
    if (!fichier.commit())
        return fichier.errorString();
    return std::nullopt;
}

std::optional<QString> ecrireFichierEntier(const QString &chemin, const QByteArray &octets)
{
    return ecrireFichierEntier(chemin, [&octets](QIODevice &sortie) { return sortie.write(octets) == octets.size(); });
}

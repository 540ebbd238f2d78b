#include "fichier_entier.h"

#include <QSaveFile>

std::optional<QString> ecrireFichierEntier(const QString &chemin, const std::function<bool(QIODevice &)> &ecrire)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    if (!ecrire(fichier)) {
        const QString raison = fichier.error() != QFileDevice::NoError
            ? fichier.errorString()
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

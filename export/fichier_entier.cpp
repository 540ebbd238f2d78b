/*
 * Each path-based overload builds a FichierComplet for the path and mode and hands it to the
 * file-based overload, which opens it, runs the writer on its output, then validates it, stopping
 * at the first step that fails with that step's reason.
 */
#include "fichier_entier.h"

std::optional<QString> ecrireFichierEntier(const QString &chemin, const std::function<bool(QIODevice &)> &ecrire,
                                           ModeEcriture mode)
{
    FichierComplet fichier(chemin, mode);
    return ecrireFichierEntier(fichier, ecrire);
}

std::optional<QString> ecrireFichierEntier(FichierComplet &fichier, const std::function<bool(QIODevice &)> &ecrire)
{
    if (!fichier.ouvrir())
        return fichier.raison();
    if (!ecrire(fichier.sortie())) {
        // A writer that stopped because its device failed: the device's reason says more.
        const QString raison = fichier.sortie().raison();
        return raison.isEmpty() ? QStringLiteral("le contenu n'a pas pu être produit en entier") : raison;
    }
    // Reached only after the writer reported success.
    if (!fichier.valider())
        return fichier.raison();
    return std::nullopt;
}

std::optional<QString> ecrireFichierEntier(const QString &chemin, const QByteArray &octets, ModeEcriture mode)
{
    // A short write counts as a failure, so a partial file is never validated.
    return ecrireFichierEntier(
        chemin, [&octets](QIODevice &sortie) { return sortie.write(octets) == octets.size(); }, mode);
}

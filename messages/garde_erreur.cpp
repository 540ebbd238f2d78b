/*
 * Builds the error box from an ErreurOutil and turns any other standard exception into one, so
 * that garder() shows every failure the same way.
 */
#include "garde_erreur.h"

#include <QCoreApplication>

Boite boiteErreur(const ErreurOutil &erreur, const QString &titre)
{
    // QChar(10) is the line feed: division by zero shows "Erreur N° 11", then "Division par zéro"
    // on the next line.
    return Boite{QCoreApplication::translate("GardeErreur", "Erreur N° %1").arg(erreur.numero()) + QChar(10) + erreur.description(),
                 titre, Icone::Critique, Boutons::Ok, Reponse::Ok};
}

namespace garde_detail {

ErreurOutil commeErreurOutil(const std::exception &e)
{
    // Only bad_alloc gets memoireInsuffisante; every other exception becomes erreurInterne, worded
    // with its what() text.
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return ErreurOutil(erreurs::memoireInsuffisante, QCoreApplication::translate("ErreurOutil", "Mémoire insuffisante"));
    return ErreurOutil(erreurs::erreurInterne, QString::fromLocal8Bit(e.what()));
}

} // namespace garde_detail

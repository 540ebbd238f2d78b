/*
 * Throw helpers for three common failures: each raises ErreurOutil with its runtime number and a
 * translated wording, and none of them returns.
 */
#include "erreur.h"

#include <QCoreApplication>

namespace erreurs {

void depassementCapacite()
{
    throw ErreurOutil(depassement, QCoreApplication::translate("ErreurOutil", "Dépassement de capacité"));
}

void divisionNulle()
{
    throw ErreurOutil(divisionParZero, QCoreApplication::translate("ErreurOutil", "Division par zéro"));
}

void texteNonNumerique(const QString &texte)
{
    throw ErreurOutil(typeIncompatible, QCoreApplication::translate("ErreurOutil", "Type incompatible : « %1 »").arg(texte));
}

} // namespace erreurs

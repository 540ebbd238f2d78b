#include "erreur.h"

namespace erreurs {

void depassementCapacite()
{
    throw ErreurOutil(depassement, QStringLiteral("Dépassement de capacité"));
}

void divisionNulle()
{
    throw ErreurOutil(divisionParZero, QStringLiteral("Division par zéro"));
}

void texteNonNumerique(const QString &texte)
{
    throw ErreurOutil(typeIncompatible, QStringLiteral("Type incompatible : « %1 »").arg(texte));
}

} // namespace erreurs

#include "saisie_course.h"

#include "listes.h"

ListesCourse::ListesCourse()
    : distance(listes::distancesFixes().constFirst()), bassin(listes::longueursBassin.front()),
      heures(listes::heuresListe().constFirst()), minutes(listes::deuxChiffres(59).constFirst()),
      secondes(listes::deuxChiffres(59).constFirst()), centiemes(listes::deuxChiffres(99).constFirst()),
      pourcentage(listes::pourcentages().constFirst())
{
}

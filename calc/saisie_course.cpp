#include "saisie_course.h"

#include "listes.h"

namespace {

// The first item of each list, as a freshly started window shows them: read from the lists
// once, then only copied.
struct Depart
{
    QString distance;
    QString heures;
    QString minutes;
    QString secondes;
    QString centiemes;
    QString pourcentage;
};

const Depart &depart()
{
    static const Depart premiers{listes::distancesFixes().constFirst(), listes::heuresListe().constFirst(),
                                 listes::deuxChiffres(listes::dernieresMinutes).constFirst(),
                                 listes::deuxChiffres(listes::dernieresSecondes).constFirst(),
                                 listes::deuxChiffres(listes::derniersCentiemes).constFirst(), listes::pourcentages().constFirst()};
    return premiers;
}

} // namespace

ListesCourse::ListesCourse()
    : distance(depart().distance), bassin(listes::longueursBassin.front()), heures(depart().heures),
      minutes(depart().minutes), secondes(depart().secondes), centiemes(depart().centiemes),
      pourcentage(depart().pourcentage)
{
}

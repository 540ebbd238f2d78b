#include "calcul_course.h"

#include "nombres.h"
#include "temps.h"

void lireSaisie(SaisieCourse &saisie, const TextesSaisie &textes, bool avecDistance)
{
    if (avecDistance)
        saisie.distance = versEntier16(lireNombre(textes.distance));
    saisie.heures = versEntier16(lireNombre(textes.heures));
    saisie.minutes = versEntier16(lireNombre(textes.minutes));
    saisie.secondes = versEntier16(lireNombre(textes.secondes));
    saisie.centiemes = SecondesFixes::depuisDouble(lireNombre(textes.centiemes));
    saisie.pourcentage = versEntier16(lireNombre(textes.pourcentage));
}

ResultatCalcul calculCourse(SaisieCourse &saisie, const TextesSaisie &textes, const RepondreControle &repondre,
                            const QLocale &locale)
{
    ResultatCalcul resultat;
    lireSaisie(saisie, textes, true);
    // The messages name the distance as the list writes it ("12.50"), not as it was rounded.
    const QString echo = texteSaisie(saisie.heures, saisie.minutes, saisie.secondes, saisie.centiemes);
    for (const Controle &controle : controlesSaisie(saisie, echo, textes.distance)) {
        resultat.controles.append(controle);
        const Reponse reponse = repondre(controle);
        if (controle.arrete || reponse != Reponse::Ok) {
            resultat.arrete = true;
            return resultat;
        }
    }

    const SecondesFixes tc = tempsReference(saisie.heures, saisie.minutes, saisie.secondes, saisie.centiemes, locale);
    const SecondesFixes tx = tempsPourcentage(tc, saisie.pourcentage, locale);
    resultat.tempsCible = texteTemps(tx);
    resultat.tableau = tableauTemps(tc, tx, saisie.distance, locale);
    return resultat;
}

/*
 * Reads the lists' texts into the race record and turns it into results. calculCourse first fills
 * every field through lireSaisie, then puts each check from controlesSaisie to the caller's
 * `repondre`. Only when no check stops does it derive the reference time, the time at the
 * percentage, and the table from both.
 */
#include "calcul_course.h"

#include "nombres.h"
#include "temps.h"

void lireSaisie(SaisieCourse &saisie, const ListesCourse &listes, bool avecDistance)
{
    if (avecDistance)
        saisie.distance = versEntier16(lireNombre(listes.distance));
    saisie.heures = versEntier16(lireNombre(listes.heures));
    saisie.minutes = versEntier16(lireNombre(listes.minutes));
    saisie.secondes = versEntier16(lireNombre(listes.secondes));
    saisie.centiemes = SecondesFixes::depuisDouble(lireNombre(listes.centiemes));
    saisie.pourcentage = versEntier16(lireNombre(listes.pourcentage));
}

ResultatCalcul calculCourse(SaisieCourse &saisie, const ListesCourse &listes, const RepondreControle &repondre,
                            const QLocale &locale)
{
    ResultatCalcul resultat;
    lireSaisie(saisie, listes, true);
    // The messages name the distance as the list writes it ("12.50"), not as it was rounded.
    const QString echo = texteSaisie(saisie.heures, saisie.minutes, saisie.secondes, saisie.centiemes);
    for (const Controle &controle : controlesSaisie(saisie, echo, listes.distance)) {
        resultat.controles.append(controle);
        // Each check is passed to `repondre` before the stop test, so a check that stops whatever
        // the answer still reaches the caller, which can show its box; that answer changes
        // nothing.
        const Reponse reponse = repondre(controle);
        if (controle.arrete || reponse != Reponse::Ok) {
            resultat.arrete = true;
            return resultat;
        }
    }

    const SecondesFixes tc = tempsReference(saisie.heures, saisie.minutes, saisie.secondes, saisie.centiemes, locale);
    // The percentage is applied to the reference time, not to the raw fields, and the table
    // receives both times.
    const SecondesFixes tx = tempsPourcentage(tc, saisie.pourcentage, locale);
    resultat.tempsCible = texteTemps(tx);
    resultat.tableau = tableauTemps(tc, tx, saisie.distance, locale);
    return resultat;
}

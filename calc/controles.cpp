/*
 * Decides which of five plausibility checks a race input sets off, and builds the message box each
 * one carries. The speed checks compare the single-precision total time with two bounds that
 * bornesVitesse takes from a per-distance table of straight-line formulas. Check 3 can fire
 * together with check 4 or check 5.
 */
#include "controles.h"

#include "nombres.h"
#include "temps.h"

#include <QCoreApplication>

#include <array>

namespace {

// Each bound is linear in the distance d in metres: e = penteE·d + constanteE and f = penteF·d +
// constanteF.
struct PlageVitesse
{
    int de;
    int a;
    double penteE;
    double constanteE;
    double penteF;
    double constanteF;
};

// Whole-metre ranges; the first that holds the distance gives both bounds.
constexpr std::array plages{
    PlageVitesse{1, 50, 0.4226, 0.0, 1.8, 0.0},
    PlageVitesse{51, 100, 0.5122, -4.48, 0.5122, 134.78},
    PlageVitesse{101, 200, 0.5436, -7.62, 0.5436, 311.28},
    PlageVitesse{201, 400, 0.56955, -12.81, 0.56955, 642.18},
    PlageVitesse{401, 800, 0.575674, -15.26, 0.575674, 1279.46},
    PlageVitesse{801, 1500, 0.5783, -17.35, 0.5783, 2492.55},
};

QString titreCoherence()
{
    return titreBoite(QCoreApplication::translate("Controles", "Cohérence espace/temps"));
}

QString questionAfficher()
{
    return QCoreApplication::translate("Controles", "Voulez-vous quand même afficher les résultats ?");
}

Boite question(const QString &texte, const QString &titre)
{
    return Boite{texte, titre, Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
}

// `constat` says what is wrong with the time, the echo of the time and the distance in it.
Boite questionVitesse(const QString &constat)
{
    // Carriage returns break the box's text into lines: the finding, a blank line, the question,
    // then the bracketed caution.
    return question(constat + retourChariot + retourChariot + questionAfficher() + retourChariot
                        + QCoreApplication::translate("Controles", "[Les calculs seront peut-être incohérents au regard de "
                                                            "l'épreuve proposée qui sera certainement irréalisable]"),
                    titreCoherence());
}

Boite boiteSansTemps()
{
    return Boite{QCoreApplication::translate("Controles", "Vous n'avez pas proposé de temps !"),
                 titreBoite(QCoreApplication::translate("Controles", "Saisie des données")), Icone::Information, Boutons::Ok,
                 Reponse::Ok};
}

Boite boiteSousLaSeconde(const QString &texteDistance)
{
    return Boite{QCoreApplication::translate("Controles", "Pst ... Pst ...! un peu trop rapide pour un %1m, non ?").arg(texteDistance),
                 titreCoherence(), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite questionPourcentage()
{
    return question(QCoreApplication::translate("Controles", "Quel pourcentage !") + retourChariot + retourChariot
                        + questionAfficher() + retourChariot
                        + QCoreApplication::translate("Controles", "[L'épreuve proposée sera certainement irréalisable]"),
                    titreBoite(QCoreApplication::translate("Controles", "Pourcentage")));
}

} // namespace

// The first range holding the distance wins. For 100 m, e = 0.5122·100 − 4.48 = 46.74 s and f =
// 51.22 + 134.78 = 186 s. For 1500 m, e = 850.1 s and f = 3360 s.
BornesVitesse bornesVitesse(std::int16_t distance)
{
    for (const PlageVitesse &p : plages) {
        if (distance >= p.de && distance <= p.a) {
            // Computed in double and stored in single precision: the comparison is made on floats.
            return BornesVitesse{static_cast<float>(p.penteE * distance + p.constanteE),
                                 static_cast<float>(p.penteF * distance + p.constanteF)};
        }
    }
    // A distance outside 1 to 1500 gets both bounds at zero, so any positive time is above f and
    // check 5 fires.
    return BornesVitesse{};
}

float tempsSimple(const SaisieCourse &saisie)
{
    return static_cast<float>(tempsTotal(saisie.heures, saisie.minutes, saisie.secondes, saisie.centiemes));
}

QList<Controle> controlesSaisie(const SaisieCourse &saisie, const QString &echo, const QString &texteDistance)
{
    QList<Controle> controles;
    // Whole seconds from hours, minutes and seconds, with hundredths left out, so that checks 1
    // and 2 can tell no time apart from a time under a second.
    const std::int16_t secondesSansCentiemes = sommeEntiere(saisie.heures, saisie.minutes, saisie.secondes);

    if (SecondesFixes::depuisEntier(secondesSansCentiemes) + saisie.centiemes == SecondesFixes()) {
        controles.append({1, boiteSansTemps(), true});
        return controles;
    }
    // Reached only when the hundredths are not zero: 0:00:00,50 gives check 2.
    if (secondesSansCentiemes == 0) {
        controles.append({2, boiteSousLaSeconde(texteDistance), true});
        return controles;
    }
    // The test is strictly above, so 110 passes and 111 asks. The list goes on after it, so check
    // 4 or check 5 may follow.
    if (saisie.pourcentage > 110)
        controles.append({3, questionPourcentage(), false});

    const float g = tempsSimple(saisie);
    const BornesVitesse bornes = bornesVitesse(saisie.distance);
    // Both comparisons are strict, and e is below f in every range, so at most one of checks 4 and
    // 5 fires.
    if (g < bornes.e) {
        const QString constat = QCoreApplication::translate("Controles", "%1  ?   Pst ... Pst ...! un peu rapide pour un %2m, non ?");
        controles.append({4, questionVitesse(constat.arg(echo, texteDistance)), false});
    }
    if (g > bornes.f) {
        const QString constat = QCoreApplication::translate("Controles", "%1  ?   Pst ... Pst ...! un peu lent pour un %2m, non ?");
        controles.append({5, questionVitesse(constat.arg(echo, texteDistance)), false});
    }
    return controles;
}

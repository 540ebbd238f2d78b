/*
 * Builds a race's sheet from the lists' chosen texts: the pool's name and lengths, the checks'
 * outcome, the headings and, unless a check stopped it, one row per line of the calculated table.
 * contenuRapport and feuilleAffichee carry a sheet to and from the report's grid, whose first line
 * holds the headings, so a sheet can be rebuilt from what the window shows.
 */
#include "feuille.h"

#include "avertissement.h"
#include "listes.h"
#include "longueurs.h"
#include "nombres.h"
#include "saisie_course.h"
#include "tableau.h"

#include <algorithm>

namespace {

int positionBassin(int longueur)
{
    // Index of the length in longueursBassin, or -1 when it is not one; value(-1) below then gives
    // an empty pool name.
    const auto it = std::find(listes::longueursBassin.begin(), listes::longueursBassin.end(), longueur);
    return it == listes::longueursBassin.end() ? -1 : int(it - listes::longueursBassin.begin());
}

} // namespace

// Each list starts on its first entry, so a default sheet holds the lists as they first appear.
ListesCourse::ListesCourse()
    : distance(listes::distancesFixes().constFirst()), bassin(listes::longueursBassin.front()),
      heures(listes::heuresListe().constFirst()), minutes(listes::deuxChiffres(59).constFirst()),
      secondes(listes::deuxChiffres(59).constFirst()), centiemes(listes::deuxChiffres(99).constFirst()),
      pourcentage(listes::pourcentages().constFirst())
{
}

QString texteTempsReference(const ListesCourse &listes)
{
    // Texts 0, 01, 02 and 03 give "0 : 01 ' : 02 '' : 03".
    return listes.heures + QStringLiteral(" : ") + listes.minutes + QStringLiteral(" ' : ") + listes.secondes
           + QStringLiteral(" '' : ") + listes.centiemes;
}

FeuilleCourse feuilleCourse(const ListesCourse &listes, const RepondreControle &repondre, const QLocale &locale)
{
    FeuilleCourse feuille;
    feuille.listes = listes;
    const int position = positionBassin(listes.bassin);
    feuille.bassin = listes::bassins().value(position);
    feuille.longueurs = libelleLongueurs(listes.distance, position, locale).value_or(QString());

    SaisieCourse saisie;
    const TextesSaisie textes{listes.distance, listes.heures,    listes.minutes,
                              listes.secondes, listes.centiemes, listes.pourcentage};
    // calculCourse fills saisie, whose percentage is read back below for the headings.
    const ResultatCalcul resultat = calculCourse(saisie, textes, repondre, locale);
    feuille.controles = resultat.controles;
    feuille.arretee = resultat.arrete;

    // The headings are set even when a check stopped the calculation: a stopped sheet has its
    // heads but no rows and no target time.
    feuille.entetes[0] = enteteDistances();
    for (int colonne = 1; colonne < colonnesGrille; ++colonne)
        feuille.entetes[std::size_t(colonne)] = enteteResultats(colonne, saisie.pourcentage);
    if (feuille.arretee)
        return feuille;

    feuille.tempsCible = resultat.tempsCible;
    feuille.lignes.reserve(resultat.tableau.lignes);
    for (int r = 1; r <= resultat.tableau.lignes; ++r) {
        const auto &resultats = resultat.tableau.rangees.at(r - 1);
        // Row r gets its distance from its rank, then the four results of the calculated row r-1.
        feuille.lignes.append({texteDistanceRangee(r, locale), resultats[0], resultats[1], resultats[2], resultats[3]});
    }
    return feuille;
}

ContenuRapport contenuRapport(const FeuilleCourse &feuille)
{
    ContenuRapport contenu;
    contenu.distance = feuille.listes.distance;
    contenu.heures = feuille.listes.heures;
    contenu.minutes = feuille.listes.minutes;
    contenu.secondes = feuille.listes.secondes;
    contenu.centiemes = feuille.listes.centiemes;
    contenu.pourcentage = feuille.listes.pourcentage;
    contenu.bassin = feuille.bassin;
    contenu.longueurs = feuille.longueurs;
    contenu.tempsCible = feuille.tempsCible;
    contenu.avertissement = QString::fromUtf8(avertissementResultats);
    contenu.grille[0] = feuille.entetes;
    // The grid's first line holds the headings, so at most lignesGrille-1 rows are copied; any
    // rows past that are dropped.
    for (qsizetype r = 0; r < feuille.lignes.size() && r + 1 < lignesGrille; ++r)
        contenu.grille[std::size_t(r + 1)] = feuille.lignes.at(r);
    return contenu;
}

FeuilleCourse feuilleAffichee(const ContenuRapport &contenu, int nombreLignes)
{
    FeuilleCourse feuille;
    feuille.listes.distance = contenu.distance;
    const qsizetype bassin = listes::bassins().indexOf(contenu.bassin);
    // A pool name not in the list leaves the default length, while the name itself is still kept
    // below.
    if (bassin >= 0)
        feuille.listes.bassin = listes::longueursBassin.at(std::size_t(bassin));
    feuille.listes.heures = contenu.heures;
    feuille.listes.minutes = contenu.minutes;
    feuille.listes.secondes = contenu.secondes;
    feuille.listes.centiemes = contenu.centiemes;
    feuille.listes.pourcentage = contenu.pourcentage;
    feuille.bassin = contenu.bassin;
    feuille.longueurs = contenu.longueurs;
    feuille.tempsCible = contenu.tempsCible;
    feuille.entetes = contenu.grille[0];
    // A negative count gives no rows; a count above lignesGrille-1 gives every row the grid holds.
    const int lignes = std::clamp(nombreLignes, 0, lignesGrille - 1);
    feuille.lignes.reserve(lignes);
    for (int r = 1; r <= lignes; ++r)
        feuille.lignes.append(contenu.grille[std::size_t(r)]);
    return feuille;
}

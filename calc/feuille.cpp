/*
 * Builds the text sheet of a race. feuilleCourse runs calculCourse on a fresh SaisieCourse and
 * passes the same saisie and the result to feuilleCalculee. feuilleCalculee copies the lists, the
 * pool text, the lengths label, the fired checks and the column heads, then adds the target time
 * and one row per grid line unless a check stopped the calculation. positionBassin turns the pool
 * length into its index in listes::longueursBassin, which both the pool text and the lengths label
 * use.
 */
#include "feuille.h"

#include "listes.h"
#include "longueurs.h"

#include <algorithm>

namespace {

int positionBassin(int longueur)
{
    const auto it = std::find(listes::longueursBassin.begin(), listes::longueursBassin.end(), longueur);
    // A length that is not in the list gives -1.
    return it == listes::longueursBassin.end() ? -1 : int(it - listes::longueursBassin.begin());
}

} // namespace

QString texteTempsReference(const ListesCourse &listes)
{
    return listes.heures + QStringLiteral(" : ") + listes.minutes + QStringLiteral(" ' : ") + listes.secondes
           + QStringLiteral(" '' : ") + listes.centiemes;
}

FeuilleCourse feuilleCourse(const ListesCourse &listes, const RepondreControle &repondre, const QLocale &locale)
{
    SaisieCourse saisie;
    const ResultatCalcul resultat = calculCourse(saisie, listes, repondre, locale);
    return feuilleCalculee(listes, saisie, resultat, locale);
}

FeuilleCourse feuilleCalculee(const ListesCourse &listes, const SaisieCourse &saisie, const ResultatCalcul &resultat,
                              const QLocale &locale)
{
    FeuilleCourse feuille;
    feuille.listes = listes;
    const int position = positionBassin(listes.bassin);
    // QStringList::value(-1) gives an empty text, so an unknown pool leaves the pool text empty.
    feuille.bassin = listes::bassins().value(position);
    // With position -1, libelleLongueurs gives no caption, and the label becomes an empty text.
    feuille.longueurs = libelleLongueurs(listes.distance, position, locale).value_or(QString());
    feuille.controles = resultat.controles;
    feuille.arretee = resultat.arrete;

    // The heads are filled before the early return, so a stopped sheet still has them.
    feuille.entetes[0] = enteteDistances();
    for (int colonne = 1; colonne < colonnesGrille; ++colonne)
        feuille.entetes[std::size_t(colonne)] = enteteResultats(colonne, saisie.pourcentage);
    if (feuille.arretee)
        return feuille;

    feuille.tempsCible = resultat.tempsCible;
    feuille.lignes.reserve(resultat.tableau.lignes);
    // Row r takes its distance text from r and its four results from rangees[r - 1].
    for (int r = 1; r <= resultat.tableau.lignes; ++r) {
        const auto &resultats = resultat.tableau.rangees.at(r - 1);
        feuille.lignes.append({texteDistanceRangee(r, locale), resultats[0], resultats[1], resultats[2], resultats[3]});
    }
    return feuille;
}

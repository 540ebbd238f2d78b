/*
 * Looks up an event by id, taking the first match in file order, and joins a swimmer's two names
 * with one space.
 */
#include "competition.h"

#include <algorithm>

const Epreuve *epreuve(const Competition &competition, int id)
{
    const auto trouvee = std::ranges::find(competition.epreuves, id, &Epreuve::id);
    return trouvee == competition.epreuves.cend() ? nullptr : &*trouvee;
}

QString nomComplet(const Nageur &nageur)
{
    if (nageur.prenom.isEmpty() || nageur.nom.isEmpty())
        return nageur.prenom + nageur.nom;
    return nageur.prenom + u' ' + nageur.nom;
}

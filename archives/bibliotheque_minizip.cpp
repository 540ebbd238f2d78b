/*
 * Loads minizip once, in a function-local static initialised on first use, and resolves every
 * function named in the header's list.
 */
#include "bibliotheque_minizip.h"

#include "chargement_bibliotheque.h"

const BibliothequeMinizip *bibliothequeMinizip(QString *raison)
{
    static const BibliothequeChargee<BibliothequeMinizip> chargee = chargerBibliotheque<BibliothequeMinizip>(
        "libminizip.so.1", [](BibliothequeDynamique &bibliotheque, BibliothequeMinizip &table) {
// Each expansion yields one resolution followed by &&, so the list becomes a chain ending in true
// that stops at the first missing function.
#define LANEPACE_RESOUDRE(fonction) resoudre(bibliotheque, table.fonction, #fonction) &&
            return LANEPACE_FONCTIONS_MINIZIP(LANEPACE_RESOUDRE) true;
#undef LANEPACE_RESOUDRE
        });
    return chargee.table(raison);
}

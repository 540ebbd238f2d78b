#include "bibliotheque_cups.h"

#include "chargement_bibliotheque.h"

const BibliothequeCups *bibliothequeCups(QString *raison)
{
    // A job's connection may outlive any one task: the library stays loaded.
    static const BibliothequeChargee<BibliothequeCups> chargee = chargerBibliotheque<BibliothequeCups>(
        "libcups.so.2", [](BibliothequeDynamique &bibliotheque, BibliothequeCups &table) {
#define LANEPACE_RESOUDRE(fonction) resoudre(bibliotheque, table.fonction, #fonction) &&
            return LANEPACE_FONCTIONS_CUPS(LANEPACE_RESOUDRE) true;
#undef LANEPACE_RESOUDRE
        });
    return chargee.table(raison);
}

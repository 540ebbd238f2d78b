#include "bibliotheque_xlsx.h"

#include "chargement_bibliotheque.h"

const BibliothequeXlsx *bibliothequeXlsx(QString *raison)
{
    // Loaded once: loading it again for each workbook would cost what leaving it out of the
    // start saves.
    static const BibliothequeChargee<BibliothequeXlsx> chargee = chargerBibliotheque<BibliothequeXlsx>(
        "libxlsxwriter.so.4", [](BibliothequeDynamique &bibliotheque, BibliothequeXlsx &table) {
#define LANEPACE_RESOUDRE(fonction) resoudre(bibliotheque, table.fonction, #fonction) &&
            return LANEPACE_FONCTIONS_XLSX(LANEPACE_RESOUDRE) true;
#undef LANEPACE_RESOUDRE
        });
    return chargee.table(raison);
}

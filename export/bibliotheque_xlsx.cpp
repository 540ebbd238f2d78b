#include "bibliotheque_xlsx.h"

#include <QLibrary>

namespace {

struct Chargement
{
    BibliothequeXlsx fonctions;
    bool complete = false;
    QString raison;
};

Chargement charger()
{
    Chargement chargement;
    // The soname the program was built against: a libxlsxwriter of another ABI is not taken.
    QLibrary bibliotheque(QStringLiteral("xlsxwriter"), 4);
    if (!bibliotheque.load()) {
        chargement.raison = bibliotheque.errorString();
        return chargement;
    }
#define LANEPACE_RESOUDRE(fonction)                                                                                         \
    chargement.fonctions.fonction = reinterpret_cast<decltype(&::fonction)>(bibliotheque.resolve(#fonction));              \
    if (!chargement.fonctions.fonction) {                                                                                  \
        chargement.raison = bibliotheque.errorString();                                                                    \
        return chargement;                                                                                                 \
    }
    LANEPACE_FONCTIONS_XLSX(LANEPACE_RESOUDRE)
#undef LANEPACE_RESOUDRE
    // Never unloaded: loading it again for each workbook would cost what it saves.
    chargement.complete = true;
    return chargement;
}

} // namespace

const BibliothequeXlsx *bibliothequeXlsx(QString *raison)
{
    static const Chargement chargement = charger();
    if (!chargement.complete && raison)
        *raison = chargement.raison;
    return chargement.complete ? &chargement.fonctions : nullptr;
}

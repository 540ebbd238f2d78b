#include "bibliotheque_cups.h"

#include <QLibrary>

namespace {

struct Chargement
{
    BibliothequeCups fonctions;
    bool complete = false;
    QString raison;
};

Chargement charger()
{
    Chargement chargement;
    // The soname the program was built against: a libcups of another ABI is not taken.
    QLibrary bibliotheque(QStringLiteral("cups"), 2);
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
    LANEPACE_FONCTIONS_CUPS(LANEPACE_RESOUDRE)
#undef LANEPACE_RESOUDRE
    // Never unloaded: a job's connection may outlive any one task.
    chargement.complete = true;
    return chargement;
}

} // namespace

const BibliothequeCups *bibliothequeCups(QString *raison)
{
    static const Chargement chargement = charger();
    if (!chargement.complete && raison)
        *raison = chargement.raison;
    return chargement.complete ? &chargement.fonctions : nullptr;
}

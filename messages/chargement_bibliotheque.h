#pragma once

#include <QLibrary>
#include <QString>

// A library the program loads when a feature first needs it (libcups for a print,
// libxlsxwriter for a workbook, minizip for an archive), rather than at every start: its table of functions, filled
// once and kept for the program's life, or why it could not be.
template<typename Table>
struct BibliothequeChargee
{
    Table fonctions;
    bool complete = false;
    QString raison;

    // The table, or nullptr with `raisonDonnee` told why.
    const Table *table(QString *raisonDonnee) const
    {
        if (!complete && raisonDonnee)
            *raisonDonnee = raison;
        return complete ? &fonctions : nullptr;
    }
};

// One function of a table found in the library; false when it lacks it.
template<typename Fonction>
bool resoudre(QLibrary &bibliotheque, Fonction &fonction, const char *nom)
{
    fonction = reinterpret_cast<Fonction>(bibliotheque.resolve(nom));
    return fonction != nullptr;
}

// Loads the library by the soname the program was built against (a library of another ABI is
// not taken) and fills its table with `remplir(bibliotheque, table)`, which answers whether
// every function was found. Never unloaded: what was resolved stays valid.
template<typename Table, typename Remplir>
BibliothequeChargee<Table> chargerBibliotheque(const QString &nom, int version, Remplir &&remplir)
{
    BibliothequeChargee<Table> chargee;
    QLibrary bibliotheque(nom, version);
    if (!bibliotheque.load() || !remplir(bibliotheque, chargee.fonctions)) {
        chargee.raison = bibliotheque.errorString();
        return chargee;
    }
    chargee.complete = true;
    return chargee;
}

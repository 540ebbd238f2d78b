#pragma once

#include <QString>

#include <dlfcn.h>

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

// A library opened by the dynamic loader, which says in its own words why it could not be
// (no such file, a file that is no library of this machine, a library it needs missing) or
// which function a library lacks. QLibrary blurs both: it tries several file names and tells
// the last one's failure, and says nothing of a missing function.
class BibliothequeDynamique
{
public:
    // Every symbol bound at once: a library whose own needs cannot be met is refused here,
    // with the loader's reason, rather than ending the program at its first call.
    explicit BibliothequeDynamique(const char *fichier) : m_poignee(dlopen(fichier, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_poignee)
            noterErreur(fichier);
    }
    BibliothequeDynamique(const BibliothequeDynamique &) = delete;
    BibliothequeDynamique &operator=(const BibliothequeDynamique &) = delete;

    bool ouverte() const { return m_poignee != nullptr; }

    // The function `nom`, or nullptr with the reason noted.
    void *symbole(const char *nom)
    {
        if (!m_poignee)
            return nullptr;
        dlerror();
        void *adresse = dlsym(m_poignee, nom);
        if (!adresse)
            noterErreur(nom);
        return adresse;
    }

    // A library that did not give all it was asked for is let go; one that did is kept for
    // the program's life, so that what was resolved stays valid.
    void fermer()
    {
        if (m_poignee)
            dlclose(m_poignee);
        m_poignee = nullptr;
    }

    const QString &raison() const { return m_raison; }

private:
    // The loader's message, or at least the name that failed. dlerror is the calling thread's
    // own, and empty once read.
    void noterErreur(const char *nom)
    {
        const char *erreur = dlerror();
        if (m_raison.isEmpty())
            m_raison = QString::fromLocal8Bit(erreur ? erreur : nom);
    }

    void *m_poignee;
    QString m_raison;
};

// One function of a table found in the library; false when it lacks it.
template<typename Fonction>
bool resoudre(BibliothequeDynamique &bibliotheque, Fonction &fonction, const char *nom)
{
    fonction = reinterpret_cast<Fonction>(bibliotheque.symbole(nom));
    return fonction != nullptr;
}

// Loads the library by the file name of the ABI the program was built against (its soname,
// "libcups.so.2": a library of another ABI is not taken) and fills its table with
// `remplir(bibliotheque, table)`, which answers whether every function was found.
template<typename Table, typename Remplir>
BibliothequeChargee<Table> chargerBibliotheque(const char *fichier, Remplir &&remplir)
{
    BibliothequeChargee<Table> chargee;
    BibliothequeDynamique bibliotheque(fichier);
    if (!bibliotheque.ouverte() || !remplir(bibliotheque, chargee.fonctions)) {
        chargee.raison = bibliotheque.raison();
        bibliotheque.fermer();
        return chargee;
    }
    chargee.complete = true;
    return chargee;
}

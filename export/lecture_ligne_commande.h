#pragma once

#include "feuille.h"

#include <QString>
#include <QStringList>

// The program's command line, read once for both ways it runs: the window (Qt's own options,
// or none) and the terminal (--help, --version, a calculation, or a line refused).

// Exit statuses of the command line, whatever it asks.
namespace statuts {
inline constexpr int ok = 0;
inline constexpr int echec = 1;      // a file not read or not written (an answer to --help too), a squad line in error
inline constexpr int usage = 2;      // an option or a value refused
inline constexpr int controle = 3;   // a plausibility check stopped the calculation
} // namespace statuts

// How a calculation writes its table.
enum class FormatResultat { Texte, Csv, Json, Classeur };

struct FormatNomme
{
    const char *nom;
    FormatResultat format;
};
inline constexpr FormatNomme formatsResultat[] = {{"texte", FormatResultat::Texte},
                                                  {"csv", FormatResultat::Csv},
                                                  {"json", FormatResultat::Json},
                                                  {"xlsx", FormatResultat::Classeur}};

// A calculation as the command line asks for it: one race, or a squad when `lot` names its file.
struct DemandeCalcul
{
    ListesCourse course;
    bool oui = false;
    FormatResultat format = FormatResultat::Texte;
    bool formatDemande = false;
    QString sortie;
    QString pdf;
    QString lot;
    QString dossier;
    bool remplacer = false;
};

// Whether the calculation draws a PDF (the report, or a squad's sheets), which needs a
// QGuiApplication (applicationSansAffichage).
inline bool dessinePdf(const DemandeCalcul &demande)
{
    return !demande.pdf.isEmpty() || !demande.lot.isEmpty();
}

struct LigneCommande
{
    enum class Demande { Fenetre, Aide, Version, Calcul, Refus };
    Demande demande = Demande::Fenetre;
    QString commande;          // the program's name as typed, which its messages start with
    DemandeCalcul calcul;      // for Calcul
    QString refus;             // for Refus: what is wrong, in French
    bool renvoiAide = false;   // for Refus: outside a calculation, the message points to --help
};

// Reads the command line (the program's name first) with one parser that knows every option:
// the program's, a calculation's and Qt's own. --help and --version answer whatever comes with
// them; any calculation option makes the line a calculation, which knows none of Qt's options;
// otherwise the line opens the window.
LigneCommande lireLigneCommande(const QStringList &arguments);

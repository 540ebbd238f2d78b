#include "lot_ligne_commande.h"

#include "application_sans_affichage.h"
#include "groupe.h"
#include "valeurs_course.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(LigneCommande)
};

// The group's file read, with at least one swimmer, and its folder made, then which text the
// file was read as said; nothing when the group cannot run, which has been told.
std::optional<Lot> ouvrirLot(const DemandeCalcul &demande, Terminal &terminal)
{
    Lot lot;
    if (const Issue lu = lireFichierLot(demande.lot, lot); !lu.ok()) {
        terminal.erreur(lu.raison());
        return std::nullopt;
    }
    if (const Issue cree = creerDossier(demande.dossier); !cree.ok()) {
        terminal.erreur(
            Textes::tr("le dossier « %1 » n'a pas pu être créé : %2").arg(cheminCite(demande.dossier), cree.raison()));
        return std::nullopt;
    }
    terminal.message(texteEncodage(lot.encodage, cheminCite(demande.lot)));
    return lot;
}

// Without --oui a question stops its line, as Annuler would: the first one is told, with how
// to answer it.
void refuserQuestions(QList<NageurGroupe> &nageurs)
{
    for (NageurGroupe &nageur : nageurs) {
        if (nageur.refus.isEmpty() && !nageur.questions.isEmpty())
            nageur.refus = nageur.questions.constFirst() + QLatin1Char(' ') + reponseOui();
    }
}

// Nothing a check says goes unsaid: a refused line says why; a line written says how its
// questions were answered (--oui).
void direLigne(const NageurGroupe &nageur, Terminal &terminal)
{
    if (!nageur.refus.isEmpty()) {
        terminal.message(Textes::tr("%1 : %2").arg(ligneNommee(nageur), nageur.refus));
        return;
    }
    for (const QString &question : nageur.questions)
        terminal.message(Textes::tr("%1 : %2 → répondu OK (--oui)").arg(ligneNommee(nageur), question));
}

struct Compte
{
    int echecs = 0;
    bool sortieEnEchec = false;   // the list of files written could not all be told
};

// A sheet written is named on the output; one that could not be is told on the error stream.
void direFeuille(const NageurGroupe &nageur, const FeuilleEcrite &feuille, Terminal &terminal, Compte &compte)
{
    const QString cible = cheminCite(nageur.fichier);
    if (feuille.issue.ok()) {
        compte.sortieEnEchec = !terminal.resultat((cible + QLatin1Char('\n')).toUtf8()) || compte.sortieEnEchec;
        return;
    }
    if (feuille.issue.genre() == Issue::Genre::NomPris)
        terminal.message(Textes::tr("%1 : le fichier « %2 » existe déjà (--remplacer pour le remplacer)")
                             .arg(ligneNommee(nageur), cible));
    else
        terminal.message(Textes::tr("%1 : %2").arg(ligneNommee(nageur), fichierNonEcrit(nageur.fichier, feuille.issue.raison())));
    ++compte.echecs;
}

OptionsGroupe optionsGroupe(const DemandeCalcul &demande)
{
    OptionsGroupe options;
    options.locale = QLocale();
    options.remplacer = demande.remplacer;
    options.fichierGroupe = demande.pdf;
    options.modeGroupe = modeLigneCommande;
    return options;
}

} // namespace

int calculerLot(const DemandeCalcul &demande, Terminal &terminal, const std::function<QImage()> &logo)
{
    const std::optional<Lot> lot = ouvrirLot(demande, terminal);
    if (!lot)
        return statuts::echec;

    const std::unique_ptr<QGuiApplication> application = applicationSansAffichage();
    QList<NageurGroupe> nageurs = preparerGroupe(*lot, demande.dossier, QLocale());
    if (!demande.oui)
        refuserQuestions(nageurs);
    Compte compte;
    const auto avancer = [&](const NageurGroupe &nageur, bool groupe) {
        if (!groupe) {
            direLigne(nageur, terminal);
            compte.echecs += nageur.refus.isEmpty() ? 0 : 1;
        }
        return true;
    };
    const auto ecrite = [&](const NageurGroupe &nageur, const FeuilleEcrite &feuille) {
        direFeuille(nageur, feuille, terminal, compte);
    };
    const BilanGroupe bilan = ecrireGroupe(nageurs, logo(), optionsGroupe(demande), avancer, ecrite);
    if (bilan.disquePlein) {
        // Said once, rather than by each line that would have found no room either.
        const auto ecrites = std::count_if(bilan.feuilles.cbegin(), bilan.feuilles.cend(), [](const FeuilleEcrite &f) { return f.issue.ok(); });
        terminal.erreur(Textes::tr("le disque est plein, les lignes suivantes ne sont pas écrites ; feuilles écrites : %n", nullptr, int(ecrites)));
        ++compte.echecs;
    }
    if (!bilan.groupe.ok()) {
        terminal.erreur(fichierNonEcrit(demande.pdf, bilan.groupe.raison()));
        ++compte.echecs;
    }
    return compte.echecs == 0 && !compte.sortieEnEchec ? statuts::ok : statuts::echec;
}

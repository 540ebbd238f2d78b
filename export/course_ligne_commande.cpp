#include "course_ligne_commande.h"

#include "application_sans_affichage.h"
#include "classeur.h"
#include "ecritures.h"
#include "erreur.h"
#include "groupe.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

namespace {

// The sheet's bytes in the format asked for; the reason when they could not be made.
Issue donnees(const FeuilleCourse &feuille, FormatResultat format, QByteArray &octets)
{
    switch (format) {
    case FormatResultat::Texte:
        octets = texteAligne(feuille);
        break;
    case FormatResultat::Csv:
        octets = csv(feuille, notationCsvDuBureau());
        break;
    case FormatResultat::Json:
        octets = json(feuille);
        break;
    case FormatResultat::Classeur: {
        Classeur fichier = classeur(feuille, QDateTime::currentDateTime());
        if (fichier.octets.isEmpty())
            return Issue::echec(fichier.raison);
        octets = std::move(fichier.octets);
        break;
    }
    }
    return Issue::faite();
}

// The sheet once the checks are answered; the exit status when there is none.
std::optional<int> calculer(const DemandeCalcul &demande, Terminal &terminal, FeuilleCourse &feuille)
{
    // Checks 1 and 2 stop whatever the answer; a question is answered OK by --oui alone.
    const RepondreControle repondre = [&](const Controle &controle) {
        if (!controle.arrete && demande.oui)
            return Reponse::Ok;
        terminal.message(texteTerminal(controle.boite.texte));
        if (!controle.arrete)
            terminal.message(reponseOui());
        return controle.arrete ? Reponse::Ok : Reponse::Annuler;
    };
    try {
        feuille = feuilleCourse(demande.course, repondre, QLocale());
    } catch (const ErreurOutil &e) {
        terminal.erreur(erreurSurUneLigne(e));
        return statuts::echec;
    }
    if (feuille.arretee)
        return statuts::controle;
    return std::nullopt;
}

// The table to --sortie, else to the output unless a PDF alone was asked for.
int sortirTableau(const DemandeCalcul &demande, const FeuilleCourse &feuille, Terminal &terminal)
{
    QByteArray octets;
    if (const Issue faites = donnees(feuille, demande.format, octets); !faites.ok()) {
        // Only a workbook can fail here, and it always has a file to go to.
        terminal.erreur(fichierNonEcrit(demande.sortie, faites.raison()));
        return statuts::echec;
    }
    if (!demande.sortie.isEmpty()) {
        const auto ecrire = [&](QIODevice &fichier) {
            fichier.write(octets);
            return Issue::faite();
        };
        if (const Issue issue = ecrireFichier(demande.sortie, ecrire, modeLigneCommande); !issue.ok()) {
            terminal.erreur(fichierNonEcrit(demande.sortie, issue.raison()));
            return statuts::echec;
        }
    } else if (demande.pdf.isEmpty() || demande.formatDemande) {
        if (!terminal.resultat(octets))
            return statuts::echec;
    }
    return statuts::ok;
}

int sortirRapport(const DemandeCalcul &demande, const FeuilleCourse &feuille, Terminal &terminal,
                  const std::function<QImage()> &logo)
{
    const std::unique_ptr<QGuiApplication> application = applicationSansAffichage();
    if (const Issue issue = ecrireFeuille(demande.pdf, modeLigneCommande, feuille, logo()); !issue.ok()) {
        terminal.erreur(fichierNonEcrit(demande.pdf, issue.raison()));
        return statuts::echec;
    }
    return statuts::ok;
}

} // namespace

int calculerCourse(const DemandeCalcul &demande, Terminal &terminal, const std::function<QImage()> &logo)
{
    FeuilleCourse feuille;
    if (const std::optional<int> arret = calculer(demande, terminal, feuille))
        return *arret;
    int statut = sortirTableau(demande, feuille, terminal);
    if (dessinePdf(demande) && sortirRapport(demande, feuille, terminal, logo) != statuts::ok)
        statut = statuts::echec;
    return statut;
}

#include "commande_imprimer.h"

#include "attente.h"
#include "boite.h"
#include "boites_impression.h"
#include "bureau_impression.h"
#include "ecriture_verifiee.h"
#include "imprimante.h"
#include "imprimante_pdf.h"
#include "marqueur_impression.h"
#include "nombres.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>

namespace {

bool messageCache(const ContenuRapport &contenu)
{
    return lireNombre(contenu.distance) == 800 && lireNombre(contenu.heures) == 0 && lireNombre(contenu.minutes) == 49
           && lireNombre(contenu.secondes) == 21 && lireNombre(contenu.centiemes) == 20
           && lireNombre(contenu.pourcentage) == 143;
}

// Where the last report was saved: the user looks there first, and saves there again.
const QString cleDossierPdf = QStringLiteral("impression/dossierPdf");

QString fichierPropose(const QString &distance)
{
    QString dossier = QSettings().value(cleDossierPdf).toString();
    // A folder since removed, or a Documents folder that was never made, would leave the
    // dialog somewhere else.
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QDir::homePath();
    return dossier + QStringLiteral("/LANEPACEv1 - ") + distance + QStringLiteral(" m.pdf");
}

} // namespace

CommandeImprimer::CommandeImprimer(Dialogues &dialogues, MarqueurImpression &marqueur, ServiceImpression &service,
                                   BureauImpression &bureau, std::function<void()> ceder)
    : m_dialogues(dialogues), m_marqueur(marqueur), m_service(service), m_bureau(bureau), m_ceder(std::move(ceder))
{
}

void CommandeImprimer::executer(ContenuRapport contenu, std::int16_t nombreLignes, const QImage &logo)
{
    // A Print chosen from the menu during one of this command's yields would otherwise
    // rewrite the page request of the page being drawn.
    if (m_marqueur.impressionEnCours())
        return;
    m_marqueur.setImpressionEnCours(true);
    const auto fin = qScopeGuard([this] { m_marqueur.setImpressionEnCours(false); });
    m_ceder();

    if (messageCache(contenu))
        m_dialogues.afficher(boiteMessageCache());
    m_ceder();

    // Every list change and every reset empties this cell: it is filled exactly when the
    // grid holds a result.
    if (contenu.grille[1][1].isEmpty()) {
        m_dialogues.afficher(boiteRienAImprimer());
        return;
    }
    m_ceder();

    const Attendu<ListeFiles> attendu
        = attendre(m_service.lister(), m_service.delais().liste, m_bureau, QStringLiteral("Recherche des imprimantes…"));
    if (attendu.fin == FinAttente::Annulee)
        return;
    const ListeFiles &liste = attendu.resultat;
    if (attendu.fin == FinAttente::Depassee || !liste.repond) {
        proposerPdf(boiteServiceMuet(), contenu, nombreLignes, logo);
        return;
    }
    if (liste.files.isEmpty()) {
        proposerPdf(boiteSansImprimante(), contenu, nombreLignes, logo);
        return;
    }
    if (liste.parDefaut) {
        imprimerSurFile(contenu, nombreLignes, logo, *liste.parDefaut);
        return;
    }

    QStringList noms;
    for (const FileImpression &file : liste.files)
        noms << file.nom;
    const ChoixSortie choix = m_bureau.choisirSortie(texteSansDefaut(), noms);
    switch (choix.sortie) {
    case ChoixSortie::Sortie::Aucune:
        return;
    case ChoixSortie::Sortie::Pdf:
        enregistrerPdf(contenu, nombreLignes, logo);
        return;
    case ChoixSortie::Sortie::File:
        break;
    }
    const qsizetype choisie = noms.indexOf(choix.file);
    if (choisie >= 0)
        imprimerSurFile(contenu, nombreLignes, logo, liste.files[choisie]);
}

void CommandeImprimer::imprimerSurFile(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo,
                                       const FileImpression &file)
{
    const std::unique_ptr<Imprimante> imprimante = m_service.surface(file);
    const std::optional<QString> nom = imprimante->nomPeripherique();
    const std::optional<QString> port = nom ? imprimante->port() : std::nullopt;
    if (!nom || !port) {
        proposerPdf(boiteSansImprimante(), contenu, nombreLignes, logo);
        return;
    }
    if (m_dialogues.afficher(boiteQuestion(nombreLignes > lignesParPage, *nom, *port)) != Reponse::Ok)
        return;

    std::optional<int> pageMuette;
    int pages = 1;
    parcourirPages(contenu, nombreLignes, logo, *imprimante, [&](int numero, int total, bool dessinee) {
        // A page that failed has shown its own box; the next one is still attempted.
        if (!dessinee)
            return Suite::Continuer;
        const Attendu<Remise> attendu
            = attendre(m_service.remettre(*imprimante, file), m_service.delais().remise, m_bureau,
                       QStringLiteral("Envoi de la page %1 sur %2 à l'imprimante « %3 »…").arg(numero).arg(total).arg(*nom));
        // Cancelled: the page does not print (a job the service took meanwhile is
        // cancelled), and neither does any after it.
        if (attendu.fin == FinAttente::Annulee)
            return Suite::Arreter;
        const Remise remise = attendu.fin == FinAttente::Finie ? attendu.resultat : Remise{Remise::Issue::Interrompue, {}};
        switch (remise.issue) {
        case Remise::Issue::Acceptee:
            return Suite::Continuer;
        case Remise::Issue::Echec:
            m_dialogues.afficher(boiteRemiseRefusee(*nom, remise.raison));
            return Suite::Continuer;
        case Remise::Issue::SansReponse:
        case Remise::Issue::Interrompue:
            pageMuette = numero;
            pages = total;
            return Suite::Arreter;
        }
        return Suite::Arreter;
    });
    if (pageMuette)
        proposerPdf(boiteServiceMuet(*pageMuette, pages, *nom), contenu, nombreLignes, logo);
}

void CommandeImprimer::parcourirPages(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo,
                                      Imprimante &imprimante,
                                      const std::function<Suite(int numero, int total, bool dessinee)> &apres)
{
    // Each page after the window has painted what changed: a two-page report takes a while.
    for (const PageRapport &page : pagesRapport(nombreLignes)) {
        if (page.total > 1)
            m_ceder();
        demanderPage(contenu, page);
        if (apres(page.numero, page.total, imprimer(contenu, logo, imprimante, m_dialogues, m_ceder)) == Suite::Arreter)
            return;
    }
}

void CommandeImprimer::proposerPdf(const Boite &offre, ContenuRapport &contenu, std::int16_t nombreLignes,
                                   const QImage &logo)
{
    if (m_dialogues.afficher(offre) == Reponse::Ok)
        enregistrerPdf(contenu, nombreLignes, logo);
}

void CommandeImprimer::enregistrerPdf(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo)
{
    const QString chemin = m_bureau.fichierPdf(fichierPropose(contenu.distance));
    if (chemin.isEmpty())
        return;

    // Put in place only once every byte is on the disk: a report that fails half-way
    // leaves whatever file was there untouched, and nothing new.
    FichierComplet fichier(chemin);
    if (!fichier.ouvrir()) {
        m_dialogues.afficher(boiteFichierNonEcrit(chemin, fichier.raison()));
        return;
    }
    ImprimantePdf pdf(fichier.sortie());
    // One file for every page: after a failed page (its box shown) there is no whole
    // report to keep, and the file is not written.
    bool complet = true;
    parcourirPages(contenu, nombreLignes, logo, pdf, [&](int, int, bool dessinee) {
        complet = complet && dessinee;
        return dessinee ? Suite::Continuer : Suite::Arreter;
    });
    if (!complet)
        return;
    if (!pdf.terminer()) {
        m_dialogues.afficher(boiteFichierNonEcrit(chemin, QStringLiteral("Le fichier PDF n'a pas pu être terminé.")));
        return;
    }
    if (!fichier.valider()) {
        m_dialogues.afficher(boiteFichierNonEcrit(chemin, fichier.raison()));
        return;
    }
    QSettings().setValue(cleDossierPdf, QFileInfo(chemin).absolutePath());
    m_dialogues.afficher(boiteFichierEcrit(chemin));
}

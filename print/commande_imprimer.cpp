#include "commande_imprimer.h"

#include "attente.h"
#include "boite.h"
#include "boites_impression.h"
#include "bureau_impression.h"
#include "enregistrement.h"
#include "imprimante.h"
#include "marqueur_impression.h"
#include "nombres.h"

#include <QScopeGuard>

namespace {

bool messageCache(const ContenuRapport &contenu)
{
    return lireNombre(contenu.distance) == 800 && lireNombre(contenu.heures) == 0 && lireNombre(contenu.minutes) == 49
           && lireNombre(contenu.secondes) == 21 && lireNombre(contenu.centiemes) == 20
           && lireNombre(contenu.pourcentage) == 143;
}

QString nomRapport(const QString &distance)
{
    return QStringLiteral("LANEPACEv1 - ") + distance + QStringLiteral(" m.pdf");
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

    if (!grilleCalculee(contenu)) {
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
    if (liste.parDefaut)
        imprimerSurFile(contenu, nombreLignes, logo, *liste.parDefaut, true);
    else
        choisirFile(contenu, nombreLignes, logo, liste.files);
}

void CommandeImprimer::choisirFile(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo,
                                   const QList<FileImpression> &files)
{
    QStringList noms;
    for (const FileImpression &file : files)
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
        imprimerSurFile(contenu, nombreLignes, logo, files[choisie], false);
}

void CommandeImprimer::imprimerSurFile(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo,
                                       const FileImpression &file, bool parDefaut)
{
    const std::unique_ptr<Imprimante> imprimante = m_service.surface(file);
    const std::optional<QString> nom = imprimante->nomPeripherique();
    const std::optional<QString> port = nom ? imprimante->port() : std::nullopt;
    if (!nom || !port) {
        proposerPdf(boiteSansImprimante(), contenu, nombreLignes, logo);
        return;
    }
    if (m_dialogues.afficher(boiteQuestion(nombreLignes > lignesParPage, *nom, *port, parDefaut)) != Reponse::Ok)
        return;

    std::optional<int> pageMuette;
    int pages = 1;
    bool delaiDepasse = false;
    imprimerPages(contenu, nombreLignes, logo, *imprimante, m_dialogues, m_ceder, [&](int numero, int total, bool dessinee) {
        // A page that failed has shown its own box; the next one is still attempted.
        if (!dessinee)
            return SuitePages::Continuer;
        const Attendu<Remise> attendu
            = attendre(m_service.remettre(*imprimante, file), m_service.delais().remise, m_bureau,
                       QStringLiteral("Envoi de la page %1 sur %2 à l'imprimante « %3 »…").arg(numero).arg(total).arg(*nom));
        // Cancelled: the page does not print (a job the service took meanwhile is
        // cancelled), and neither does any after it.
        if (attendu.fin == FinAttente::Annulee)
            return SuitePages::Arreter;
        const Remise remise = attendu.fin == FinAttente::Finie ? attendu.resultat : Remise{Remise::Issue::Interrompue, {}};
        switch (remise.issue) {
        case Remise::Issue::Acceptee:
            return SuitePages::Continuer;
        case Remise::Issue::Echec:
            m_dialogues.afficher(boiteRemiseRefusee(*nom, remise.raison));
            return SuitePages::Continuer;
        case Remise::Issue::SansReponse:
        case Remise::Issue::Interrompue:
            pageMuette = numero;
            pages = total;
            // Interrupted and not cancelled (a cancel stopped above): the limit passed, on the
            // window's clock or the task's own.
            delaiDepasse = remise.issue == Remise::Issue::Interrompue;
            return SuitePages::Arreter;
        }
        return SuitePages::Arreter;
    });
    if (pageMuette)
        proposerPdf(boiteServiceMuet(*pageMuette, pages, *nom, delaiDepasse), contenu, nombreLignes, logo);
}

void CommandeImprimer::proposerPdf(const Boite &offre, ContenuRapport &contenu, std::int16_t nombreLignes,
                                   const QImage &logo)
{
    if (m_dialogues.afficher(offre) == Reponse::Ok)
        enregistrerPdf(contenu, nombreLignes, logo);
}

void CommandeImprimer::enregistrerPdf(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo)
{
    const QString chemin = m_bureau.fichierPdf(fichierPropose(nomRapport(contenu.distance)));
    if (!chemin.isEmpty())
        enregistrerRapport(m_dialogues, chemin, contenu, nombreLignes, logo, m_ceder);
}

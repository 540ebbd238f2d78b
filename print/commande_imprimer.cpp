/*
 * Runs the Print command. It refuses a second Print while one is under way, shows the hidden
 * message, and checks that the grid is computed. It then lists the print queues in a background
 * task while the window waits. Depending on the answer, it prints on the default queue, lets the
 * user choose a queue, or offers a PDF. Each page is written as a PDF job file and handed to the
 * service by another waited task. Failures appear in garder()'s error box, a silent service leads
 * to the PDF offer, and m_ceder lets the window repaint between steps.
 */
#include "commande_imprimer.h"

#include "boite.h"
#include "boites_impression.h"
#include "bureau_impression.h"
#include "enregistrement.h"
#include "garde_erreur.h"
#include "marqueur_impression.h"
#include "nombres.h"
#include "pdf_rapport.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// The hidden message needs all six fields to match exactly; one differing value and nothing is
// shown.
bool messageCache(const ListesCourse &listes)
{
    return lireNombre(listes.distance) == 800 && lireNombre(listes.heures) == 0 && lireNombre(listes.minutes) == 49
           && lireNombre(listes.secondes) == 21 && lireNombre(listes.centiemes) == 20
           && lireNombre(listes.pourcentage) == 143;
}

} // namespace

// Keeps references only, so every object passed in must outlive this command.
CommandeImprimer::CommandeImprimer(Dialogues &dialogues, MarqueurImpression &marqueur, ServiceImpression &service,
                                   BureauImpression &bureau, std::function<void()> ceder)
    : m_dialogues(dialogues), m_marqueur(marqueur), m_service(service), m_bureau(bureau), m_ceder(std::move(ceder))
{
}

void CommandeImprimer::executer(const FeuilleCourse &feuille, const QImage &logo)
{
    // A Print chosen from the menu during one of this command's yields would otherwise
    // start a second report inside this one.
    if (m_marqueur.impressionEnCours())
        return;
    // The scope guard clears the flag on every way out: each early return and any exception.
    m_marqueur.setImpressionEnCours(true);
    const auto fin = qScopeGuard([this] { m_marqueur.setImpressionEnCours(false); });
    // While the window repaints here, the user may pick Print again; the check above turns that
    // away.
    m_ceder();

    if (messageCache(feuille.listes))
        m_dialogues.afficher(boiteMessageCache());
    m_ceder();

    // Without a computed grid the command stops after its box, before any queue is asked for.
    if (!grilleCalculee(feuille)) {
        m_dialogues.afficher(boiteRienAImprimer());
        return;
    }
    m_ceder();

    const Attendu<ListeFiles> attendu =
        m_taches.attendre(m_service.lister(), m_service.delais().liste, m_bureau,
                          QCoreApplication::translate("CommandeImprimer", "Recherche des imprimantes…"));
    // A cancel by the user ends quietly, with no box and no PDF offer.
    if (attendu.fin == FinAttente::Annulee)
        return;
    const ListeFiles &liste = attendu.resultat;
    // The checks run in order. First, a late or silent service gets the PDF offer. Next, an empty
    // list is taken as no printer. Next, a default queue is printed on. Only otherwise does the
    // user choose.
    if (attendu.fin == FinAttente::Depassee || !liste.repond)
        proposerPdf(boiteServiceMuet(), feuille, logo);
    else if (liste.files.isEmpty())
        proposerPdf(boiteSansImprimante(), feuille, logo);
    else if (liste.parDefaut)
        imprimerSurFile(feuille, logo, *liste.parDefaut, true);
    else
        choisirFile(feuille, logo, liste.files);
}

void CommandeImprimer::choisirFile(const FeuilleCourse &feuille, const QImage &logo, const QList<FileImpression> &files)
{
    QStringList noms;
    for (const FileImpression &file : files)
        noms << file.nom;
    // Giving up prints nothing; choosing the PDF saves at once, with no printing question.
    const ChoixSortie choix = m_bureau.choisirSortie(texteSansDefaut(), noms);
    switch (choix.sortie) {
    case ChoixSortie::Sortie::Aucune:
        return;
    case ChoixSortie::Sortie::Pdf:
        enregistrerPdf(feuille, logo);
        return;
    case ChoixSortie::Sortie::File:
        break;
    }
    // The chosen name is looked up in noms, which is built in the same order as files. A duplicate
    // name selects its first queue, and a name not in the list prints nothing.
    const qsizetype choisie = noms.indexOf(choix.file);
    if (choisie >= 0)
        imprimerSurFile(feuille, logo, files[choisie], false);
}

void CommandeImprimer::imprimerSurFile(const FeuilleCourse &feuille, const QImage &logo, const FileImpression &file,
                                       bool parDefaut)
{
    // A queue that cannot be named to the user is no printer to ask about.
    if (file.nom.isEmpty() || file.port.isEmpty()) {
        proposerPdf(boiteSansImprimante(), feuille, logo);
        return;
    }
    const std::vector<DemandePage> pages = pagesRapport(feuille.lignes.size());
    // Any answer other than OK stops before any page is drawn.
    if (m_dialogues.afficher(boiteQuestion(pages.size() > 1, file.nom, file.port, parDefaut)) != Reponse::Ok)
        return;

    for (DemandePage page : pages) {
        // Each page after the window has painted what changed: a two-page report takes a while.
        if (page.total > 1)
            m_ceder();
        // Each page is stamped with the time just before it is drawn, so the two pages of a report
        // may differ.
        page.dateHeure = QDateTime::currentDateTime();
        const SuitePages suite = imprimerPage(feuille, page, logo, file);
        // A page that went unanswered offers the whole report as PDF; the loop then stops unless
        // the suite says to go on.
        if (suite.muette)
            proposerPdf(boiteServiceMuet(suite.muette->numero, suite.muette->total, file.nom, suite.muette->delaiDepasse),
                        feuille, logo);
        if (!suite.continuer)
            return;
    }
}

CommandeImprimer::SuitePages CommandeImprimer::imprimerPage(const FeuilleCourse &feuille, const DemandePage &page,
                                                            const QImage &logo, const FileImpression &file)
{
    SuitePages suite;
    // Any ErreurOutil thrown while writing the job file or handing it over is shown under the
    // printer error title, and the loop goes on to the next page.
    garder(m_dialogues, titreErreurImprimante(), [&] {
        std::shared_ptr<const FichierTravail> travail = ecrireTravail(m_service.dossierTravaux(), [&](QIODevice &sortie) {
            // The queue's own margins are used when it reports them; otherwise margesImprimables
            // is used.
            PdfRapport pdf(sortie, file.marges.value_or(margesImprimables));
            pdf.ajouterPage(feuille, page, logo, m_ceder);
            return pdf.terminer();
        });
        // The job file's shared pointer moves into the task, so the file lasts for as long as the
        // task may still use it.
        suite = remettre(std::move(travail), page, file);
    });
    return suite;
}

CommandeImprimer::SuitePages CommandeImprimer::remettre(std::shared_ptr<const FichierTravail> travail, const DemandePage &page,
                                                        const FileImpression &file)
{
    const Attendu<Issue> attendu = m_taches.attendre(
        m_service.remettre(std::move(travail), file), m_service.delais().remise, m_bureau,
        QCoreApplication::translate("CommandeImprimer", "Envoi de la page %1 sur %2 à l'imprimante « %3 »…")
            .arg(page.numero)
            .arg(page.total)
            .arg(file.nom));
    // Cancelled: the page does not print (a job the service took meanwhile is cancelled), and
    // neither does any after it.
    if (attendu.fin == FinAttente::Annulee)
        return SuitePages{false, std::nullopt};
    // A wait that ran past the window's limit is treated as abandoned, which leads to the
    // late-service box below.
    const Issue remise = attendu.fin == FinAttente::Finie ? attendu.resultat : Issue::abandonnee();
    switch (remise.genre()) {
    // A taken name counts as handed over; printing goes on with the next page.
    case Issue::Genre::Faite:
    case Issue::Genre::NomPris:
        return SuitePages{};
    case Issue::Genre::Echec:
    case Issue::Genre::PlusDePlace:
        // A refusal or a full disk becomes a printer error carrying the service's reason. garder()
        // catches it in imprimerPage.
        throw ErreurOutil(erreurImprimante,
                          QCoreApplication::translate("CommandeImprimer", "L'imprimante « %1 » n'a pas accepté le document : %2")
                              .arg(file.nom, remise.raison()));
    case Issue::Genre::SansReponse:
    // delaiDepasse is true only for Abandonnee, so only a passed time limit adds "it may still
    // print"; a broken connection does not.
    case Issue::Genre::Abandonnee:
        break;
    }
    // Stopped and not cancelled (a cancel ended above): the limit passed, on the window's
    // clock or the task's own; or the connection broke.
    return SuitePages{false, PageMuette{page.numero, page.total, remise.genre() == Issue::Genre::Abandonnee}};
}

void CommandeImprimer::proposerPdf(const Boite &offre, const FeuilleCourse &feuille, const QImage &logo)
{
    // Only OK saves; any other answer drops the report.
    if (m_dialogues.afficher(offre) == Reponse::Ok)
        enregistrerPdf(feuille, logo);
}

void CommandeImprimer::enregistrerPdf(const FeuilleCourse &feuille, const QImage &logo)
{
    // The proposed name comes from the race fields with the "pdf" extension. An empty path means
    // the user gave up.
    const QString chemin = m_bureau.fichierPdf(fichierPropose(nomFichierCourse(feuille.listes, QStringLiteral("pdf"))));
    if (!chemin.isEmpty())
        enregistrerRapport(m_dialogues, chemin, feuille, logo, m_ceder);
}

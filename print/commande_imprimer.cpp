#include "commande_imprimer.h"

#include "boite.h"
#include "imprimante.h"
#include "imprimante_pdf.h"
#include "imprimante_systeme.h"
#include "lanepace_version.h"
#include "nombres.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {

const QString titreImpression = QStringLiteral("LANEPACEv1 - Impression");

bool messageCache(const ContenuRapport &contenu)
{
    return lireNombre(contenu.distance) == 800 && lireNombre(contenu.heures) == 0 && lireNombre(contenu.minutes) == 49
           && lireNombre(contenu.secondes) == 21 && lireNombre(contenu.centiemes) == 20
           && lireNombre(contenu.pourcentage) == 143;
}

Boite boiteMessageCache()
{
    return Boite{QStringLiteral("Bravo, vous avez trouvé le message caché:") + retourChariot + retourChariot
                     + ligneVersion(),
                 QStringLiteral("LANEPACEv1 - Copyright"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite boiteRienAImprimer()
{
    return Boite{QStringLiteral("Il n'y a aucunes données à imprimer !"), titreImpression, Icone::Information,
                 Boutons::Ok, Reponse::Ok};
}

Boite boiteQuestion(bool deuxPages, const QString &nom, const QString &port)
{
    const QString pages = deuxPages ? QStringLiteral("Impression des Pages 1/2 et 2/2.")
                                    : QStringLiteral("Impression de la Page 1/1.");
    return Boite{pages + retourChariot + retourChariot + QStringLiteral("Imprimante par défaut: ") + nom
                     + retourChariot + QStringLiteral("Port: ") + port,
                 titreImpression, Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteSansImprimante()
{
    return Boite{QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.") + retourChariot + retourChariot
                     + QStringLiteral("Voulez-vous enregistrer le rapport dans un fichier PDF ?"),
                 titreImpression, Icone::Information, Boutons::OkAnnuler, Reponse::Ok};
}

Boite boiteFichierNonEcrit(const QString &chemin, const QString &raison)
{
    return Boite{QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier :") + retourChariot
                     + QDir::toNativeSeparators(chemin) + retourChariot + retourChariot + raison,
                 titreImpression, Icone::Critique, Boutons::Ok, Reponse::Ok};
}

QString fichierPropose(const QString &distance)
{
    // A Documents folder that was never made would leave the dialog somewhere else.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QDir::homePath();
    return dossier + QStringLiteral("/LANEPACEv1 - ") + distance + QStringLiteral(" m.pdf");
}

} // namespace

QString ligneVersion()
{
    return QLatin1String(lanepace::nomProduit) + QStringLiteral(" - ") + QLatin1String(lanepace::anneesVersions);
}

std::unique_ptr<Imprimante> FabriqueImprimanteSysteme::imprimanteParDefaut()
{
    return std::make_unique<ImprimanteSysteme>();
}

ChoixFichierDialogue::ChoixFichierDialogue(QWidget *parent) : m_parent(parent)
{
}

void ChoixFichierDialogue::setParent(QWidget *parent)
{
    m_parent = parent;
}

QString ChoixFichierDialogue::fichierPdf(const QString &propose)
{
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("LANEPACEv1 - Enregistrer le rapport"), propose,
                                        QStringLiteral("Documents PDF (*.pdf)"));
}

CommandeImprimer::CommandeImprimer(Dialogues &dialogues, MarqueurImpression &marqueur, FabriqueImprimante &fabrique,
                                   ChoixFichier &choixFichier, std::function<void()> ceder)
    : m_dialogues(dialogues), m_marqueur(marqueur), m_fabrique(fabrique), m_choixFichier(choixFichier),
      m_ceder(std::move(ceder))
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

    const std::unique_ptr<Imprimante> imprimante = m_fabrique.imprimanteParDefaut();
    const std::optional<QString> nom = imprimante->nomPeripherique();
    const std::optional<QString> port = nom ? imprimante->port() : std::nullopt;
    if (!nom || !port) {
        enregistrerPdf(contenu, nombreLignes, logo);
        return;
    }
    if (m_dialogues.afficher(boiteQuestion(nombreLignes > lignesParPage, *nom, *port)) != Reponse::Ok)
        return;
    // A failed page has shown its own box; the next one is still attempted.
    imprimerPages(contenu, nombreLignes, logo, *imprimante, false);
}

bool CommandeImprimer::imprimerPages(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo,
                                     Imprimante &imprimante, bool arretSurEchec)
{
    const auto page = [&](int decalage, int lignes, int numero, int total) {
        contenu.decalagePage = std::int16_t(decalage);
        contenu.lignesPage = std::int16_t(lignes);
        contenu.numeroPage = std::int16_t(numero);
        contenu.nombrePages = std::int16_t(total);
        contenu.dateHeure = QDateTime::currentDateTime();
        return imprimer(contenu, logo, imprimante, m_dialogues, m_ceder);
    };

    if (nombreLignes <= lignesParPage)
        return page(0, nombreLignes, 1, 1);

    m_ceder();
    const bool premiere = page(0, lignesParPage, 1, 2);
    if (!premiere && arretSurEchec)
        return false;
    m_ceder();
    const bool seconde = page(lignesParPage, nombreLignes - lignesParPage, 2, 2);
    return premiere && seconde;
}

void CommandeImprimer::enregistrerPdf(ContenuRapport &contenu, std::int16_t nombreLignes, const QImage &logo)
{
    if (m_dialogues.afficher(boiteSansImprimante()) != Reponse::Ok)
        return;
    const QString chemin = m_choixFichier.fichierPdf(fichierPropose(contenu.distance));
    if (chemin.isEmpty())
        return;

    // Written beside the target and renamed over it only once complete: a report that
    // fails half-way leaves whatever file was there untouched.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        m_dialogues.afficher(boiteFichierNonEcrit(chemin, fichier.errorString()));
        return;
    }
    ImprimantePdf pdf(fichier);
    // One file for every page: after a failed page (its box shown) there is no whole
    // report to keep, and the file is not written.
    if (!imprimerPages(contenu, nombreLignes, logo, pdf, true))
        return;
    if (!pdf.terminer() || !fichier.commit())
        m_dialogues.afficher(boiteFichierNonEcrit(chemin, fichier.errorString()));
}

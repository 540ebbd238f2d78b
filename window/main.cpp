#include "affichage.h"
#include "boites_qt.h"
#include "commande_imprimer.h"
#include "courrier_bureau.h"
#include "dossier_execution.h"
#include "fenetre_principale.h"
#include "instance_unique.h"
#include "lanepace_version.h"
#include "service_cups.h"
#include "ligne_commande.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const std::optional<int> statut = traiterLigneCommande(argc, argv))
        return *statut;

    // Qt aborts when its platform cannot open the display: find one that answers first.
    ChoixAffichage affichage = choisirAffichage();
    if (affichage.plateforme.isEmpty()) {
        std::fprintf(stderr, "%s\n", messageSansAffichage(affichage.essais).toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    preparerDossierExecution();

    ArgumentsQt arguments(argc, argv, affichage.plateforme);
    QApplication application(arguments.argc(), arguments.argv());
    affichage.connexionEssai.reset();
    QApplication::setApplicationName(QLatin1String(lanepace::nomApplication));
    QApplication::setApplicationVersion(QLatin1String(lanepace::versionProjet));
    QApplication::setOrganizationName(QLatin1String(lanepace::nomApplication));
    QApplication::setStyle(QStringLiteral("Fusion"));
    chargerTraductionQt();

    VerrouInstance instance;
    BoitesQt boites;
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur);
    ServiceCups imprimantes;
    BureauImpressionDialogue bureauImpression;
    FenetrePrincipale fenetre(Plateforme{boites, instance, ouvreur, courrier, imprimantes, bureauImpression});
    boites.setParent(&fenetre);
    bureauImpression.setParent(&fenetre);
    if (!fenetre.demarrer())
        return EXIT_SUCCESS;

    fenetre.show();
    return QApplication::exec();
}

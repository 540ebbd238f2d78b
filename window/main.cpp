#include "affichage.h"
#include "boites_qt.h"
#include "bureau_impression_qt.h"
#include "courrier_bureau.h"
#include "dossier_execution.h"
#include "fenetre_principale.h"
#include "images.h"
#include "travaux.h"
#include "instance_unique.h"
#include "lanepace_version.h"
#include "ligne_commande_course.h"
#include "ligne_commande.h"
#include "rapport.h"
#include "service_cups.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // A calculation asked on the command line is answered on the terminal, with no display.
    if (const std::optional<int> statut = calculEnLigneDeCommande(argc, argv, &logoRapport))
        return *statut;
    if (const std::optional<int> statut = traiterLigneCommande(argc, argv))
        return *statut;

    // Qt aborts when its platform cannot open the display: find one that answers first.
    ChoixAffichage affichage = choisirAffichage(argc, argv);
    if (affichage.plateforme.isEmpty()) {
        std::fprintf(stderr, "%s\n", messageSansAffichage(affichage.essais).toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    // Private to the user: the print jobs are drawn there, where a crash cannot strand one
    // in a shared folder.
    const QString dossierPrive = preparerDossierExecution();

    ArgumentsQt arguments(argc, argv, affichage.plateforme);
    QApplication application(arguments.argc(), arguments.argv());
    affichage.connexionEssai.reset();
    QApplication::setApplicationName(QLatin1String(lanepace::nomApplication));
    QApplication::setApplicationVersion(QLatin1String(lanepace::versionProjet));
    QApplication::setOrganizationName(QLatin1String(lanepace::nomApplication));
    QApplication::setStyle(QStringLiteral("Fusion"));
    chargerTraductionQt();
    substituerPoliceFenetre();
    substituerPoliceRapport();

    VerrouInstance instance;
    BoitesQt boites;
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur);
    ServiceCups imprimantes(dossierPrive);
    BureauImpressionQt bureauImpression;
    FenetrePrincipale fenetre(Plateforme{boites, instance, ouvreur, courrier, imprimantes, bureauImpression});
    boites.setParent(&fenetre);
    bureauImpression.setParent(&fenetre);
    if (!fenetre.demarrer())
        return EXIT_SUCCESS;
    // Only now is this copy known to be the only one: a job file still there was left by
    // a run that ended before handing it over.
    nettoyerTravaux(dossierPrive);

    fenetre.show();
    return QApplication::exec();
}

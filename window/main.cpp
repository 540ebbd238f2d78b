#include "boites_qt.h"
#include "courrier_bureau.h"
#include "fenetre_principale.h"
#include "instance_unique.h"
#include "lanepace_version.h"
#include "ligne_commande.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const std::optional<int> statut = traiterLigneCommande(argc, argv))
        return *statut;

    // Without any display there is no window to open: say so rather than let Qt abort.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("LANEPACEv1 : aucun affichage disponible (DISPLAY n'est pas défini) ; "
                   "lancez l'outil depuis une session graphique.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(lanepace::nomApplication));
    QApplication::setApplicationVersion(QLatin1String(lanepace::versionProjet));
    QApplication::setOrganizationName(QLatin1String(lanepace::nomApplication));
    QApplication::setStyle(QStringLiteral("Fusion"));
    chargerTraductionQt();

    VerrouInstance instance;
    BoitesQt boites;
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur);
    FenetrePrincipale fenetre(Plateforme{boites, instance, ouvreur, courrier});
    boites.setParent(&fenetre);
    if (!fenetre.demarrer())
        return EXIT_SUCCESS;

    fenetre.show();
    return QApplication::exec();
}

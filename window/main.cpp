#include "affichage.h"
#include "boites_qt.h"
#include "bureau_impression_qt.h"
#include "courrier_bureau.h"
#include "dossier_execution.h"
#include "fenetre_principale.h"
#include "images.h"
#include "instance_unique.h"
#include "langue.h"
#include "lanepace_version.h"
#include "ligne_commande.h"
#include "rapport.h"
#include "service_cups.h"

#include <QApplication>
#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// What the window and the report expect of the application: its names (which its settings
// are kept under), its style, its language (Qt's own French texts, or the program's English
// ones) and the substituted fonts.
void preparerApplication()
{
    QApplication::setApplicationName(QLatin1String(lanepace::nomApplication));
    QApplication::setApplicationVersion(QLatin1String(lanepace::versionProjet));
    QApplication::setOrganizationName(QLatin1String(lanepace::nomApplication));
    QApplication::setStyle(QStringLiteral("Fusion"));
    installerTraductions(langueDuBureau());
    substituerPoliceFenetre();
    substituerPoliceRapport();
}

// The window with the platform's services, until it closes; at once when another copy runs.
int executerFenetre(const QString &dossierPrive)
{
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
    // Only now is this copy known to be the only one.
    imprimantes.prendreDossierTravaux();

    fenetre.show();
    return QApplication::exec();
}

// Says that no display answers, in the desktop's language. Qt translates only through a
// running application: in English one is made for the message and the tries are made again to
// be described in it; should a display answer meanwhile, the first tries are reported.
int signalerSansAffichage(int argc, char *argv[], QStringList essais)
{
    int argcApplication = argc;   // the application keeps a reference to it
    std::unique_ptr<QCoreApplication> application;
    if (langueDuBureau() == Langue::Anglais) {
        application = std::make_unique<QCoreApplication>(argcApplication, argv);
        std::setlocale(LC_NUMERIC, "C");
        installerTraductions(Langue::Anglais);
        if (const ChoixAffichage encore = choisirAffichage(argc, argv); encore.plateforme.isEmpty())
            essais = encore.essais;
    }
    std::fprintf(stderr, "%s\n", messageSansAffichage(essais).toLocal8Bit().constData());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version, a calculation or a line refused is answered on the terminal, before
    // any display, lock or window.
    if (const std::optional<int> statut = repondreLigneCommande(argc, argv, &logoRapport))
        return *statut;

    // Qt aborts when its platform cannot open the display: find one that answers first.
    ChoixAffichage affichage = choisirAffichage(argc, argv);
    if (affichage.plateforme.isEmpty())
        return signalerSansAffichage(argc, argv, affichage.essais);
    // Private to the user: the print jobs are drawn there, where a crash cannot strand one
    // in a shared folder.
    const QString dossierPrive = preparerDossierExecution();

    ArgumentsQt arguments(argc, argv, affichage.plateforme);
    QApplication application(arguments.argc(), arguments.argv());
    // Qt has set the C library's locale from the desktop's: numbers the C library writes or
    // reads (a workbook's, through libxlsxwriter's printf) keep the C notation, as Qt's own
    // documentation asks. The window's numbers go through QLocale and follow the desktop.
    std::setlocale(LC_NUMERIC, "C");
    affichage.connexionEssai.reset();
    preparerApplication();
    return executerFenetre(dossierPrive);
}

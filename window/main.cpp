#include "affichage.h"
#include "boites_qt.h"
#include "dossier_execution.h"
#include "form1.h"
#include "instance_unique.h"
#include "lanepace_version.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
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
    Form1 fenetre(boites, instance);
    boites.setParent(&fenetre);
    if (!fenetre.Form_Load())
        return EXIT_SUCCESS;

    fenetre.show();
    return QApplication::exec();
}

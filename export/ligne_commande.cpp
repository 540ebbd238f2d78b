#include "ligne_commande.h"

#include "aide_ligne_commande.h"
#include "application_sans_affichage.h"
#include "course_ligne_commande.h"
#include "langue.h"
#include "lot_ligne_commande.h"
#include "terminal.h"

#include <QCoreApplication>

#include <clocale>
#include <memory>

#include <unistd.h>

namespace {

// The answer to --help or --version counts only once it is written.
int repondre(Terminal &terminal, const QString &texte)
{
    return terminal.reponse(texte.toUtf8()) ? statuts::ok : statuts::echec;
}

int refuser(const LigneCommande &ligne, Terminal &terminal)
{
    terminal.erreur(ligne.refus);
    if (ligne.renvoiAide)
        terminal.message(QCoreApplication::translate("LigneCommande", "Essayez « %1 --help » pour en savoir plus.")
                             .arg(ligne.commande));
    return statuts::usage;
}

// Qt translates only through the translators of a running application, and the command line
// has none: in French it needs none, its texts being written in French. In English it gets the
// cheapest that will do, a QCoreApplication, unless a PDF is to be drawn, which needs the
// offscreen QGuiApplication anyway (an application cannot change its kind later).
std::unique_ptr<QCoreApplication> applicationAnglaise(const LigneCommande &ligne)
{
    std::unique_ptr<QCoreApplication> application;
    if (ligne.demande == LigneCommande::Demande::Calcul && dessinePdf(ligne.calcul)) {
        application = applicationSansAffichage();
    } else {
        static int argc = 1;
        static char nom[] = "lanepacev1";
        static char *argv[] = {nom, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Qt's application sets the C library's locale from the environment; numbers the C
    // library writes or reads (libxlsxwriter's, through printf) keep the C notation, as Qt
    // asks of a program that uses them. Qt's own go through QLocale and are not touched.
    std::setlocale(LC_NUMERIC, "C");
    installerTraductions(Langue::Anglais);
    return application;
}

} // namespace

std::optional<int> repondreLigneCommande(const QStringList &arguments, QIODevice &sortie, QIODevice &erreurs,
                                         const std::function<QImage()> &logo)
{
    const LigneCommande ligne = lireLigneCommande(arguments);
    Terminal terminal(sortie, erreurs, ligne.commande);
    switch (ligne.demande) {
    case LigneCommande::Demande::Fenetre:
        break;
    case LigneCommande::Demande::Aide:
        return repondre(terminal, texteAide(ligne.commande));
    case LigneCommande::Demande::Version:
        return repondre(terminal, texteVersion());
    case LigneCommande::Demande::Refus:
        return refuser(ligne, terminal);
    case LigneCommande::Demande::Calcul:
        return ligne.calcul.lot.isEmpty() ? calculerCourse(ligne.calcul, terminal, logo)
                                          : calculerLot(ligne.calcul, terminal, logo);
    }
    return std::nullopt;
}

std::optional<int> repondreLigneCommande(int argc, char *argv[], const std::function<QImage()> &logo)
{
    // The coach's usual start, from the menu or the desktop: nothing to read.
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    FluxStandard sortie(STDOUT_FILENO);
    FluxStandard erreurs(STDERR_FILENO);
    if (langueDuBureau() == Langue::Francais)
        return repondreLigneCommande(arguments, sortie, erreurs, logo);
    // Read once untranslated to know which application the answer needs, then again, whole,
    // with the catalogue installed. The window installs its own.
    const LigneCommande ligne = lireLigneCommande(arguments);
    if (ligne.demande == LigneCommande::Demande::Fenetre)
        return std::nullopt;
    const std::unique_ptr<QCoreApplication> application = applicationAnglaise(ligne);
    return repondreLigneCommande(arguments, sortie, erreurs, logo);
}

#include "ligne_commande.h"

#include "aide_ligne_commande.h"
#include "course_ligne_commande.h"
#include "lot_ligne_commande.h"
#include "terminal.h"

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
        terminal.message(QStringLiteral("Essayez « %1 --help » pour en savoir plus.").arg(ligne.commande));
    return statuts::usage;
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
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    FluxStandard sortie(STDOUT_FILENO);
    FluxStandard erreurs(STDERR_FILENO);
    return repondreLigneCommande(arguments, sortie, erreurs, logo);
}

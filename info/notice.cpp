#include "notice.h"

#include "lanepace_version.h"

#include <QStringList>

Boite boiteNotice()
{
    // Eighteen lines; the empty ones (5, 14 and 17) set the groups apart.
    const QStringList lignes{
        QString::fromUtf8(lanepace::nomProduit) + QStringLiteral(" - ")
            + QString::fromUtf8(lanepace::descriptionProgramme),
        QStringLiteral("Ce logiciel est protégé par la loi relative au droit d'auteur et par les"),
        QStringLiteral("conventions internationales ; toute personne ne respectant pas ces dispositions"),
        QStringLiteral("se rend coupable du délit de contrefaçon, passible des peines prévues par la loi."),
        QString(),
        QStringLiteral("Ce logiciel est fourni sans aucune garantie, de quelque nature que ce soit."),
        QStringLiteral("L'auteur ne pourra être tenu pour responsable d'aucun dommage, incident"),
        QStringLiteral("ou accident subi par l'utilisateur ou par des tiers et résultant"),
        QStringLiteral("directement ou indirectement de l'utilisation de ce logiciel,"),
        QStringLiteral("y compris la perte de données ou toute perte financière,"),
        QStringLiteral("ni de l'impossibilité de l'utiliser, même s'il a été averti"),
        QStringLiteral("de l'éventualité de tels dommages."),
        QStringLiteral("En tout état de cause, la responsabilité de l'auteur ne saurait être engagée."),
        QString(),
        QStringLiteral("L'utilisation de ce programme vaut acceptation des clauses ci-dessus,"),
        QStringLiteral("qui ne peuvent en aucun cas être modifiées."),
        QString(),
        QStringLiteral("L'auteur de LANEPACEv1"),
    };
    return Boite{lignes.join(retourChariot), titreBoite(u"CONTRAT DE LICENCE UTILISATEUR FINAL"),
                 Icone::Information, Boutons::Ok, Reponse::Ok};
}

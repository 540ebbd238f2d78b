#include "notice.h"

#include "lanepace_version.h"

#include <QCoreApplication>
#include <QStringList>

#include <string_view>

namespace {

// The program's description comes from the build; its catalogue entry holds the same words.
constexpr const char *description = QT_TRANSLATE_NOOP("Notice", "Calculs de Temps en Natation");
static_assert(std::string_view(description) == std::string_view(lanepace::descriptionProgramme));

} // namespace

Boite boiteNotice()
{
    // Four paragraphs, each translated whole with its own line breaks: the product and the law,
    // the warranty, the acceptance, the signature; an empty line sets them apart.
    const QStringList paragraphes{
        QString::fromUtf8(lanepace::nomProduit) + QStringLiteral(" - ") + QCoreApplication::translate("Notice", description)
            + QLatin1Char('\n')
            + QCoreApplication::translate("Notice",
                                          "Ce logiciel est protégé par la loi relative au droit d'auteur et par les\n"
                                          "conventions internationales ; toute personne ne respectant pas ces dispositions\n"
                                          "se rend coupable du délit de contrefaçon, passible des peines prévues par la loi."),
        QCoreApplication::translate("Notice",
                                    "Ce logiciel est fourni sans aucune garantie, de quelque nature que ce soit.\n"
                                    "L'auteur ne pourra être tenu pour responsable d'aucun dommage, incident\n"
                                    "ou accident subi par l'utilisateur ou par des tiers et résultant\n"
                                    "directement ou indirectement de l'utilisation de ce logiciel,\n"
                                    "y compris la perte de données ou toute perte financière,\n"
                                    "ni de l'impossibilité de l'utiliser, même s'il a été averti\n"
                                    "de l'éventualité de tels dommages.\n"
                                    "En tout état de cause, la responsabilité de l'auteur ne saurait être engagée."),
        QCoreApplication::translate("Notice",
                                    "L'utilisation de ce programme vaut acceptation des clauses ci-dessus,\n"
                                    "qui ne peuvent en aucun cas être modifiées."),
        QCoreApplication::translate("Notice", "L'auteur de LANEPACEv1"),
    };
    // The box breaks its lines at a carriage return only.
    QString texte = paragraphes.join(QStringLiteral("\n\n"));
    texte.replace(QLatin1Char('\n'), retourChariot);
    return Boite{texte, titreBoite(QCoreApplication::translate("Notice", "CONTRAT DE LICENCE UTILISATEUR FINAL")),
                 Icone::Information, Boutons::Ok, Reponse::Ok};
}

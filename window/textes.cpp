#include "textes.h"

namespace textes {

QString titreCadreTemps(const QString &distance)
{
    return QStringLiteral("TEMPS au ") + distance + QStringLiteral(" m (100%)");
}

Boite informationGrille()
{
    return Boite{QStringLiteral("Rentrer des données cohérentes.") + retourChariot + retourChariot
                     + QStringLiteral("Attention aux anomalies statistiques.") + retourChariot + retourChariot
                     + QStringLiteral("Toutes les incohérences et anomalies statistiques ne sont pas taitées et/ou signalées !"),
                 titreBoite(u"Information"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite questionInitialiser()
{
    return Boite{QStringLiteral("Effacer toutes les données et/ou initialiser."), titreBoite(u"Initialisation"),
                 Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
}

Boite questionQuitter()
{
    return Boite{QStringLiteral("Quitter LANEPACEv1 !"), titreBoite(u"Quitter la session"), Icone::Information,
                 Boutons::OkAnnuler, Reponse::Annuler};
}

} // namespace textes

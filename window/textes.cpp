/*
 * Builds the window's translatable texts under the translation context TextesFenetre: the error
 * title, the time frame caption with the distance filled in, and three message boxes. Box titles
 * go through titreBoite before use.
 */
#include "textes.h"

#include <QCoreApplication>

namespace {

// Exists only to give tr() the context name TextesFenetre, under which these strings are looked up
// in the translation files.
struct TextesFenetre
{
    Q_DECLARE_TR_FUNCTIONS(TextesFenetre)
};

} // namespace

namespace textes {

QString titreErreur()
{
    return titreBoite(TextesFenetre::tr("ERREUR"));
}

QString titreCadreTemps(const QString &distance)
{
    return TextesFenetre::tr("TEMPS au %1 m (100%)").arg(distance);
}

Boite informationGrille()
{
    // The three sentences are separated by two line breaks each, leaving a blank line between
    // them.
    return Boite{TextesFenetre::tr("Rentrer des données cohérentes.") + retourChariot + retourChariot
                     + TextesFenetre::tr("Attention aux anomalies statistiques.") + retourChariot + retourChariot
                     + TextesFenetre::tr("Toutes les incohérences et anomalies statistiques ne sont pas taitées et/ou signalées !"),
                 titreBoite(TextesFenetre::tr("Information")), Icone::Information, Boutons::Ok, Reponse::Ok};
}

Boite questionInitialiser()
{
    // Both questions use Reponse::Annuler as the final value, where the information box uses
    // Reponse::Ok.
    return Boite{TextesFenetre::tr("Effacer toutes les données et/ou initialiser."), titreBoite(TextesFenetre::tr("Initialisation")),
                 Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
}

Boite questionQuitter()
{
    return Boite{TextesFenetre::tr("Quitter LANEPACEv1 !"), titreBoite(TextesFenetre::tr("Quitter la session")), Icone::Information,
                 Boutons::OkAnnuler, Reponse::Annuler};
}

} // namespace textes

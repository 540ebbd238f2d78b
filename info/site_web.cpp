#include "site_web.h"

#include "contact.h"
#include "garde_erreur.h"
#include "hors_impression.h"

QUrl adresseSiteWeb()
{
    return QUrl(QString::fromUtf8(contact::adresseSiteWeb), QUrl::StrictMode);
}

Boite boiteSiteNonOuvert()
{
    QString texte = QCoreApplication::translate("SiteWeb", "Aucun navigateur n'a pu ouvrir le site web.\n"
                                                           "Son adresse : %1")
                        .arg(QString::fromUtf8(contact::adresseSiteWeb));
    texte.replace(QLatin1Char('\n'), retourChariot);
    return Boite{texte, titreErreurNavigateur(), Icone::Critique, Boutons::Ok, Reponse::Ok};
}

void ouvrirSiteWeb(OuvreurAdresses &ouvreur, Dialogues &dialogues, bool impressionEnCours)
{
    horsImpression(impressionEnCours, [&] {
        garder(dialogues, titreErreurNavigateur(), [&] {
            // The desktop answers only whether it could start handing the address over:
            // what the browser does with it next is the browser's.
            if (!ouvreur.ouvrir(adresseSiteWeb()))
                dialogues.afficher(boiteSiteNonOuvert());
        });
    });
}

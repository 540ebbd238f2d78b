#include "site_web.h"

#include "contact.h"
#include "garde_erreur.h"
#include "hors_impression.h"

QUrl adresseSiteWeb()
{
    return QUrl(QString::fromUtf8(contact::adresseSiteWeb), QUrl::StrictMode);
}

void ouvrirSiteWeb(OuvreurAdresses &ouvreur, Dialogues &dialogues, bool impressionEnCours)
{
    horsImpression(impressionEnCours, [&] {
        garder(dialogues, titreErreurNavigateur(), [&] {
            // Whether a browser took the address is the desktop's business: its answer is
            // deliberately not looked at.
            ouvreur.ouvrir(adresseSiteWeb());
        });
    });
}

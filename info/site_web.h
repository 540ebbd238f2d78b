#pragma once

#include "boite.h"
#include "ouvreur.h"

#include <QCoreApplication>
#include <QString>

inline QString titreErreurNavigateur()
{
    return titreBoite(QCoreApplication::translate("SiteWeb", "ERREUR/Navigateur"));
}

// The author's web address as an URL (the same text the window shows in its label).
QUrl adresseSiteWeb();

// No browser could be given the address: the address, to type in one.
Boite boiteSiteNonOuvert();

// Opens the author's web site in the user's browser. Does nothing while a print is in
// progress; an address the desktop could not hand to a browser shows boiteSiteNonOuvert; any
// other failure shows the error box under titreErreurNavigateur.
void ouvrirSiteWeb(OuvreurAdresses &ouvreur, Dialogues &dialogues, bool impressionEnCours);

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

// Opens the author's web site in the user's browser. Does nothing while a print is in
// progress; a browser that is missing or refuses the address goes unreported; any other
// failure shows the error box under titreErreurNavigateur.
void ouvrirSiteWeb(OuvreurAdresses &ouvreur, Dialogues &dialogues, bool impressionEnCours);

#pragma once

#include "boite.h"

#include <QString>

// The boxes of the Print command.
Boite boiteMessageCache();
Boite boiteRienAImprimer();
// `parDefaut`: the queue is the default one; otherwise the user chose it for this print.
Boite boiteQuestion(bool deuxPages, const QString &nom, const QString &port, bool parDefaut = true);
Boite boiteSansImprimante();
// The print service could not be reached, or did not answer in time: while listing its
// queues, or while taking page `page` of `pages` for `file`. Both offer the PDF. When the
// time limit passed (`delaiDepasse`), the service may have the page and print it once it
// resumes: the box says so.
Boite boiteServiceMuet();
Boite boiteServiceMuet(int page, int pages, const QString &file, bool delaiDepasse = false);
// What a saved file holds and which command saved it, as its boxes name and title them:
// the report offered by Print, the report of "Enregistrer en PDF…", the table of "Exporter
// le tableau…".
enum class Document { Rapport, RapportEnregistre, Tableau };
Boite boiteFichierNonEcrit(const QString &chemin, const QString &raison, Document document = Document::Rapport);
// Where the file went, so that the user finds it.
Boite boiteFichierEcrit(const QString &chemin, Document document = Document::Rapport);
// The title of the printer's error box, which a page that could not be drawn, written or
// handed over shows with its error number (garder()).
QString titreErreurImprimante();

// What the choice of a queue says when none is the default.
QString texteSansDefaut();

// The product's releases and years, shown as the hidden message's last line.
QString ligneVersion();

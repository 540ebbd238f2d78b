#pragma once

#include "boite.h"

class ErreurOutil;

#include <QString>

// The boxes of the Print command.
Boite boiteMessageCache();
Boite boiteRienAImprimer();
Boite boiteQuestion(bool deuxPages, const QString &nom, const QString &port);
Boite boiteSansImprimante();
// The print service could not be reached, or did not answer in time: while listing its
// queues, or while taking page `page` of `pages` for `file`. Both offer the PDF.
Boite boiteServiceMuet();
Boite boiteServiceMuet(int page, int pages, const QString &file);
// What a saved file holds, as its boxes name it.
enum class Document { Rapport, Tableau };
Boite boiteFichierNonEcrit(const QString &chemin, const QString &raison, Document document = Document::Rapport);
// Where the file went, so that the user finds it.
Boite boiteFichierEcrit(const QString &chemin, Document document = Document::Rapport);
// The printer's error box, for a page that could not be drawn or sent.
Boite boiteErreurImprimante(const ErreurOutil &erreur);
// The printer's error box for a page that `file` did not take.
Boite boiteRemiseRefusee(const QString &file, const QString &raison);

// What the choice of a queue says when none is the default.
QString texteSansDefaut();

// The product's releases and years, shown as the hidden message's last line.
QString ligneVersion();

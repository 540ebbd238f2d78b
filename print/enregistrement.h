#pragma once

#include "boites_impression.h"

#include <QString>

#include <functional>

class Dialogues;
class QImage;
class QIODevice;
struct ContenuRapport;

// The files the user saves from the window (the report as PDF, the table for a
// spreadsheet): where they are proposed, and how one is put in place and told about.

// `nom` in the folder the last file was saved in, so that the user finds the earlier
// ones there and saves beside them; Documents, or home, before any was saved.
QString fichierPropose(const QString &nom);

// The folder to propose from now on, where the user just wrote files.
void retenirDossier(const QString &dossier);

// Writes `chemin` through `ecrire` whole or not at all (FichierComplet), then tells the
// user: the critical box naming the file and the reason, or the box naming the saved file,
// whose folder is proposed from then on. `ecrire` answers false when it must stop, with
// `raison` for the box, or with `raison` left empty when it has shown its own box. False
// when the file was not put in place.
bool enregistrer(Dialogues &dialogues, const QString &chemin, Document document,
                 const std::function<bool(QIODevice &sortie, QString &raison)> &ecrire);

// The whole report, its pages as printing lays them out, saved as one PDF file; `document`
// says which command saved it.
bool enregistrerRapport(Dialogues &dialogues, const QString &chemin, ContenuRapport &contenu, int nombreLignes,
                        const QImage &logo, const std::function<void()> &ceder, Document document = Document::Rapport);

#pragma once

#include "boites_impression.h"
#include "issue.h"

#include <QString>

#include <functional>

class Dialogues;
class QImage;
class QIODevice;
struct FeuilleCourse;
struct ListesCourse;

// The files the user saves from the window (the report as PDF, the table for a
// spreadsheet): where they are proposed, and how one is put in place and told about.

// `nom` in the folder the last file was saved in, so that the user finds the earlier
// ones there and saves beside them; Documents, or home, before any was saved.
QString fichierPropose(const QString &nom);

// The folder to propose from now on, where the user just wrote files.
void retenirDossier(const QString &dossier);

// The name a race's file is proposed under: its distance and percentage as the lists show
// them, so that the files of several races saved in one folder are told apart.
QString nomFichierCourse(const ListesCourse &listes, const QString &extension);

// Writes `chemin` whole or not at all through `ecrire` (ecrireFichier()), then tells the
// user: the critical box naming the file and the reason, or the box naming the saved file,
// whose folder is proposed from then on. False when the file was not put in place. An
// ErreurOutil that `ecrire` raises goes on to the caller, with nothing written or told.
bool enregistrer(Dialogues &dialogues, const QString &chemin, Document document,
                 const std::function<Issue(QIODevice &sortie)> &ecrire);

// The whole report of `feuille`, its pages as printing lays them out, saved as one PDF file;
// `document` says which command saved it. A page that cannot be drawn shows the printer's
// error box, and nothing is written.
bool enregistrerRapport(Dialogues &dialogues, const QString &chemin, const FeuilleCourse &feuille, const QImage &logo,
                        const std::function<void()> &ceder, Document document = Document::Rapport);

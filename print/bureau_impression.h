#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Which way the report goes when no queue is the default one.
struct ChoixSortie
{
    enum class Sortie { Aucune, File, Pdf };
    Sortie sortie = Sortie::Aucune;   // Aucune: the user gave up
    QString file;                     // the queue chosen, for Sortie::File
};

// The files the table is exported as: a workbook for a coach's spreadsheet, offered first,
// and a CSV file for scripts.
enum class FormatTableau { Classeur, Csv };

// Where the user chose to export the table, and the type of file chosen in the dialog.
struct FichierTableau
{
    QString chemin;   // empty when the user gave up
    FormatTableau format = FormatTableau::Classeur;
};

// The desktop's print dialogs, besides message boxes.
class BureauImpression
{
public:
    virtual ~BureauImpression() = default;

    // Where to save the report as PDF, starting from a proposed path. Empty when the
    // user gives up.
    virtual QString fichierPdf(const QString &propose) = 0;
    // Where to export the table, the same way, and as which type: a workbook (proposed
    // first) or CSV. A name typed without extension gets the chosen type's.
    virtual FichierTableau fichierTableau(const QString &propose) = 0;
    // Says `texte` (lines broken by carriage returns) and lets the user take one of
    // `files` for this print, or the PDF.
    virtual ChoixSortie choisirSortie(const QString &texte, const QStringList &files) = 0;

    // Shows, until finAttente(), that printing is under way (`texte` says what is awaited)
    // with a way to stop it, which calls `annuler`; never after finAttente(). The window
    // stays usable meanwhile.
    virtual void debutAttente(const QString &texte, std::function<void()> annuler) = 0;
    virtual void finAttente() = 0;

    // A squad file to read (CSV), starting from a proposed folder; then the folder to
    // write its sheets in, starting from a proposed one, which may be a new name the user
    // typed (the squad makes it). Empty when the user gives up.
    virtual QString fichierGroupe(const QString &dossierPropose) = 0;
    virtual QString dossierFeuilles(const QString &dossierPropose) = 0;

    // Shows, until finProgression(), work of `total` steps going on with a way to stop it,
    // which calls `annuler`; never after finProgression(). The window stays usable.
    virtual void debutProgression(int total, std::function<void()> annuler) = 0;
    // `fait` steps done; `texte` says what is being done now.
    virtual void progression(int fait, const QString &texte) = 0;
    virtual void finProgression() = 0;
};

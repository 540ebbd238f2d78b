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

// The desktop's print dialogs, besides message boxes.
class BureauImpression
{
public:
    virtual ~BureauImpression() = default;

    // Where to save the report as PDF, starting from a proposed path. Empty when the
    // user gives up.
    virtual QString fichierPdf(const QString &propose) = 0;
    // Where to save the table for a spreadsheet (CSV), the same way.
    virtual QString fichierCsv(const QString &propose) = 0;
    // Says `texte` (lines broken by carriage returns) and lets the user take one of
    // `files` for this print, or the PDF.
    virtual ChoixSortie choisirSortie(const QString &texte, const QStringList &files) = 0;

    // Shows, until finAttente(), that printing is under way (`texte` says what is awaited)
    // with a way to stop it, which calls `annuler`; never after finAttente(). The window
    // stays usable meanwhile.
    virtual void debutAttente(const QString &texte, std::function<void()> annuler) = 0;
    virtual void finAttente() = 0;
};

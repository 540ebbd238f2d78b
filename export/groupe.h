#pragma once

#include "ecriture_verifiee.h"
#include "feuille.h"
#include "issue.h"
#include "lot.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// A squad's sheets, whoever asks for them: the command line and the window read a squad
// file into swimmers, ask about them in their own way, then have their sheets written.

// One swimmer's line, read and checked: the race to write, or why there is none. The sheet
// itself is calculated again when it is drawn and let go once drawn: a squad of any length
// holds one sheet per file being drawn, not one per swimmer.
struct NageurGroupe
{
    int numero = 0;          // the line in the file, the head line being 1
    QString nom;             // as the file gives it
    QString distance;        // the distance list's text
    QString pourcentage;     // the percentage list's text
    QString fichier;         // the sheet's path in the folder; empty when refused before
    ListesCourse listes;     // the race's inputs, as its checks found them
    QStringList questions;   // what those questions asked, one line each
    QString refus;           // why no sheet can be written: a value, a check that stops, a name
};

// How every message about a swimmer's line begins: "ligne 5, Inès Roy", or "ligne 5" alone
// for a line too broken to give a name.
QString ligneNommee(const NageurGroupe &nageur);

// Far above any club's squad (a line is some forty bytes): a file past it is not a squad,
// and reading it would only fill the memory.
inline constexpr qint64 tailleMaxLot = 10'000'000;

// The squad file at `chemin` read into `lot`, with at least one swimmer; otherwise why not,
// naming the file, in words for the user. Only a regular file of at most tailleMaxLot bytes
// is read; a folder, a device or a FIFO is refused at once, without waiting on it.
Issue lireFichierLot(const QString &chemin, Lot &lot);

// Every line of `lot`, in order, checked (its race calculated, every question answered OK and
// kept), with its sheet named "<nom> - <distance> m à <pourcentage> %.pdf" in `dossier`. A line
// whose file an earlier line already names is refused.
QList<NageurGroupe> preparerGroupe(const Lot &lot, const QString &dossier, const QLocale &locale);

// The name of a sheet's file in `dossier`, or of the whole group's file beside them. A sheet's
// names its race as the window proposes a report's, so that one swimmer at two paces gets
// two sheets.
QString fichierFeuille(const QString &dossier, const QString &nom, const QString &distance, const QString &pourcentage);
QString fichierGroupe(const QString &dossier, const QString &fichierLot);

// What became of one sheet: written, kept because a file had its name (NomPris), or not
// written and why.
struct FeuilleEcrite
{
    int numero = 0;
    Issue issue;
};

struct BilanGroupe
{
    QList<FeuilleEcrite> feuilles;   // in the order written, up to a cancel
    bool annule = false;             // stopped before the last sheet: no group file
    // Stopped at the sheet (the last of `feuilles`) for which the disk had no room: the lines
    // after it are not written, nor the group's file.
    bool disquePlein = false;
    // The group's file, when one was asked for and the run was not stopped: written, kept
    // because a file had its name (NomPris), or not written and why.
    Issue groupe;
};

struct OptionsGroupe
{
    QLocale locale;              // the sheets' numbers, as preparerGroupe() checked them
    bool remplacer = false;      // an existing sheet (or group file) may be replaced
    QString fichierGroupe;       // every sheet in one more file; none when empty
    ModeEcriture modeGroupe{ModeEcriture::Nom::Dossier, false, false};
    // Raised from elsewhere to stop: looked at again once a file is drawn, so that a file
    // finished after the user cancelled is not put in place.
    std::shared_ptr<const std::atomic<bool>> arret;
};

// Writes the sheet of each swimmer not refused, each in its file, put in place only when
// whole and never through a link planted in the folder (an existing file is not even drawn
// unless it may be replaced); then, when asked, every one of them in the group's file, in
// the same order, each sheet starting a page. `avancer` is told of each swimmer in turn,
// the refused ones included, before its sheet is drawn (`groupe`: into the group's file),
// and answers false to stop: the sheets already written stay, the one in hand and the
// group's file are not written. `ecrite` learns what became of each sheet as it happens.
// The sheets come first on a full disk: the group's file lets go of its room for a sheet
// that lacks it, and the first sheet that still finds none stops the run (disquePlein).
// Runs on any thread: it draws on its own devices and shows nothing.
BilanGroupe ecrireGroupe(const QList<NageurGroupe> &nageurs, const QImage &logo, const OptionsGroupe &options,
                         const std::function<bool(const NageurGroupe &nageur, bool groupe)> &avancer,
                         const std::function<void(const NageurGroupe &nageur, const FeuilleEcrite &ecrite)> &ecrite = {});

// One sheet's report into the file at `chemin`, met as `mode` says and put in place only when
// whole; the reason, for the user, when not. `abandonner`, asked once the sheet is drawn, may
// still keep it from being put in place (the answer is then Abandonnee).
Issue ecrireFeuille(const QString &chemin, ModeEcriture mode, const FeuilleCourse &feuille, const QImage &logo,
                    const QString &nageur = {}, const std::function<bool()> &abandonner = {});

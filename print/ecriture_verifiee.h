#pragma once

#include "issue.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// A device that hands every byte on to `cible` and keeps count. A write that the target
// takes only in part, or refuses, is kept with its reason, and every later write is
// refused. terminer() then pushes the last bytes through and checks them: QPdfWriter
// reports success whatever its device did, and QSaveFile loses the error of the final
// flush (a full disk shows only there), so neither can be trusted to say a file is whole.
// A write refused outright gives the system's reason; bytes taken only in part, for which
// Qt has no reason but its "Unknown error", one of the program's own.
class SortieVerifiee : public QIODevice
{
public:
    explicit SortieVerifiee(QIODevice &cible);

    // Everything written reaches the target: for a file, flushed, synced to the disk and
    // its size compared with the bytes written; the reason when any is missing.
    Issue terminer();
    // Why a write was refused; empty while every byte was taken.
    QString raison() const { return m_raison; }
    qint64 octetsEcrits() const { return m_ecrits; }

protected:
    qint64 readData(char *donnees, qint64 taille) override;
    qint64 writeData(const char *donnees, qint64 taille) override;

private:
    Issue echouer(const QString &raison);

    QIODevice &m_cible;
    qint64 m_ecrits = 0;
    QString m_raison;
};

// What the system says of a failed call (an errno value), in the user's words and the
// program's language. The few that Qt's own catalogue words are worded alike in each
// language, so that the window says the same as Qt does.
QString raisonSysteme(int erreur);

// How a file meets what is already at its name.
struct ModeEcriture
{
    enum class Nom {
        // A name the user gave: a symbolic link leads to the file to write, as a shell's
        // redirection does; a terminal, a character device or a pipe is written to directly
        // (replacing /dev/null with a file, or a pipe its reader waits on, would be wrong);
        // /dev/stdout and /dev/fd/N write through the descriptor the program already holds.
        Utilisateur,
        // A name this program made in a folder: whatever entry is at it (a file, a link, a
        // pipe) is replaced as an entry, never followed or written through, so that nothing
        // planted in the folder can send the bytes elsewhere.
        Dossier,
    };
    Nom nom = Nom::Utilisateur;
    // False: an existing entry is never replaced, even by another run that checked it at
    // the same moment; the file goes in place only under a free name.
    bool remplacer = true;
    // A pipe no program reads yet is waited for, as a shell does; otherwise it is refused
    // at once (the window must not hang on it).
    bool attendreLecteur = false;
};

// Writes the file at `chemin` whole or not at all. A regular file, or a new name, is written
// into a temporary file in its folder, which takes its place only once every byte is on the
// disk; until then, and after any failure, the name is untouched (an older file of that name
// included) and nothing new is left in its folder. Where the file system allows, that file has
// no name until then (O_TMPFILE), so that not even a run killed outright leaves one; elsewhere
// it is named for its run (see temporaires.h). A device or a pipe (see ModeEcriture) is written
// to directly, its errors reported.
//
// `ecrire` puts the content on the device it is given and answers how that went. Any answer
// but Issue::faite() keeps the file from being put in place: an abandon is answered as it is;
// a failure gives the device's own reason when the device refused bytes, else the writer's
// (a generic one when it has none). An exception `ecrire` raises leaves nothing either and
// goes on to the caller. The answer is NomPris when the mode forbids replacing and an entry
// took the name meanwhile, PlusDePlace when the disk or the quota was full. Should a named
// temporary file stay against every effort (its folder made read-only meanwhile), the reason
// names it.
Issue ecrireFichier(const QString &chemin, const std::function<Issue(QIODevice &sortie)> &ecrire, ModeEcriture mode = {});

// Whether the device ecrireFichier() handed a writer has refused bytes already: a writer of a
// long file stops there, rather than drawing the rest for nothing while its temporary file
// holds on to the room that is left.
bool sortieRefusee(const QIODevice &sortie);

// Whether two names given by the user reach the same file: the same device and inode once
// links are followed, or for names where nothing is yet, the same place once resolved.
bool memeFichier(const QString &premier, const QString &second);

// Makes `dossier` and every missing folder above it; the reason when one cannot be made.
Issue creerDossier(const QString &dossier);

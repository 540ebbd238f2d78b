#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

// A device that hands every byte on to `cible` and keeps count. A write that the target
// takes only in part, or refuses, is kept with its reason, and every later write is
// refused. terminer() then pushes the last bytes through and checks them: QPdfWriter
// reports success whatever its device did, and QSaveFile loses the error of the final
// flush (a full disk shows only there), so neither can be trusted to say a file is whole.
// A write refused outright gives the system's reason; bytes taken only in part, for which
// Qt has no reason but its English "Unknown error", a French one.
class SortieVerifiee : public QIODevice
{
public:
    explicit SortieVerifiee(QIODevice &cible);

    // Everything written reaches the target: for a file, flushed, synced to the disk and
    // its size compared with the bytes written. False, with raison(), when any is missing.
    bool terminer();
    QString raison() const { return m_raison; }
    qint64 octetsEcrits() const { return m_ecrits; }

protected:
    qint64 readData(char *donnees, qint64 taille) override;
    qint64 writeData(const char *donnees, qint64 taille) override;

private:
    bool echouer(const QString &raison);

    QIODevice &m_cible;
    qint64 m_ecrits = 0;
    QString m_raison;
};

// What the system says of a failed call (an errno value), in the user's words. The few that
// Qt's own French catalogue words are worded alike, so that the window says the same as before.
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

class DescripteurEcrit;

// A file written whole or not at all. A regular file, or a new name, is written into a
// temporary file beside it, which takes its place only once every byte is on the disk;
// until then, and after any failure, the name is untouched (an older file of that name
// included) and nothing new is left in its folder. A device or a pipe (see ModeEcriture) is
// written to directly, its errors reported.
class FichierComplet
{
public:
    explicit FichierComplet(const QString &chemin, ModeEcriture mode = {});
    ~FichierComplet();
    FichierComplet(const FichierComplet &) = delete;
    FichierComplet &operator=(const FichierComplet &) = delete;

    bool ouvrir();
    // Where the content is written, once open; its raison() tells of a write that failed.
    SortieVerifiee &sortie() { return *m_sortie; }
    bool valider();
    // Why ouvrir() or valider() failed, in words for the user.
    QString raison() const { return m_raison; }
    // valider() failed because an entry took the name meanwhile and may not be replaced.
    bool existeDeja() const { return m_existeDeja; }

private:
    bool echouer(const QString &raison);
    bool ouvrirDirect(const QByteArray &chemin, bool tube);
    bool ouvrirTemporaire(const QByteArray &chemin, bool garderDroits, unsigned droits);
    bool mettreEnPlace();
    void jeterTemporaire();

    QString m_chemin;
    ModeEcriture m_mode;
    int m_descripteur = -1;
    QByteArray m_cible;        // the name the temporary file takes; empty for a direct write
    QByteArray m_temporaire;   // the temporary file, until it is in place or thrown away
    std::unique_ptr<DescripteurEcrit> m_peripherique;
    std::unique_ptr<SortieVerifiee> m_sortie;
    QString m_raison;
    bool m_existeDeja = false;
};

// Whether two names given by the user reach the same file: the same device and inode once
// links are followed, or for names where nothing is yet, the same place once resolved.
bool memeFichier(const QString &premier, const QString &second);

// Makes `dossier` and every missing folder above it; the reason when one cannot be made.
std::optional<QString> creerDossier(const QString &dossier);

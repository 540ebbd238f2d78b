#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>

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

// A file written whole or not at all: the content goes through a SortieVerifiee into a
// temporary file beside `chemin`, which takes the place of `chemin` only once every byte
// is on the disk. Until then, and after any failure, `chemin` is untouched (an older file
// of that name included) and nothing new is left in its folder.
class FichierComplet
{
public:
    explicit FichierComplet(const QString &chemin);

    bool ouvrir();
    // Where the content is written, once open; its raison() tells of a write that failed.
    SortieVerifiee &sortie() { return m_sortie; }
    bool valider();
    // Why ouvrir() or valider() failed, in words for the user.
    QString raison() const { return m_raison; }

private:
    QSaveFile m_fichier;
    SortieVerifiee m_sortie;
    QString m_raison;
};

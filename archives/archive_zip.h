#pragma once

#include "issue.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Zip archives read through minizip, the zip library the workbook's writer (libxlsxwriter)
// already brings: the same library serves both, so that neither takes the other's functions
// for its own in one process. It is loaded with the first archive; when it cannot be, the
// archive's ouverture() says so.

class MembreZip;

// An archive read from a device the caller opened, able to seek: a zip's directory is at
// its end. The directory is read whole at once.
class ArchiveZip
{
public:
    struct Membre
    {
        QByteArray nom;          // as stored: an archive does not always say how its names are encoded
        quint64 taille = 0;      // inflated, as the directory declares it
        bool chiffre = false;
    };

    explicit ArchiveZip(QIODevice &source);
    ~ArchiveZip();
    ArchiveZip(const ArchiveZip &) = delete;
    ArchiveZip &operator=(const ArchiveZip &) = delete;

    // Done when the directory was read whole; otherwise why not, and there is no member.
    const Issue &ouverture() const { return m_ouverture; }
    // In the directory's order, folders included (their names end with "/").
    const QList<Membre> &membres() const { return m_membres; }

    // The member at `place`, to be read as it inflates; none, with the reason in `issue`, when
    // it cannot be (encrypted, damaged). One member at a time, while the archive lives.
    std::unique_ptr<MembreZip> ouvrir(qsizetype place, Issue &issue);

private:
    void *m_zip = nullptr;
    Issue m_ouverture;
    QList<Membre> m_membres;
    QList<std::pair<quint64, quint64>> m_places;   // each member's place in the directory, for minizip
};

// A member's bytes, inflated as they are read: a sequential device that ends at the size the
// directory declares, whatever the compressed data would give.
class MembreZip : public QIODevice
{
public:
    ~MembreZip() override;

    bool isSequential() const override { return true; }

    // Reads what is left, then closes the member: done when it inflated to the size the
    // directory declares and its CRC-32 is the one the archive recorded; otherwise "un fichier
    // de l'archive est abîmé". Only a member read to its end can be checked, hence the reading
    // of the rest.
    Issue terminer();

protected:
    qint64 readData(char *donnees, qint64 taille) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    friend class ArchiveZip;
    MembreZip(void *zip, quint64 taille);

    void *m_zip;
    quint64 m_taille;
    quint64 m_lus = 0;
    bool m_ouvert = true;
    bool m_abime = false;
};

// The members of a zip archive (a workbook is one), read from its bytes: each name with its
// content. Nothing when the archive is not whole: a directory or a member cut short, a member
// that does not inflate to its size or whose CRC-32 differs, an encrypted member, one of more
// than 64 MB.
std::optional<QHash<QString, QByteArray>> lireArchiveZip(const QByteArray &octets);

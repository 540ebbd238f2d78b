#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

#include <utility>

// Zip archives made for the tests by minizip's own writer, into a private folder, then read
// back as bytes. Member names are written as UTF-8 bytes without the UTF-8 flag.
class ArchiveEcrite
{
public:
    ArchiveEcrite() : m_chemin(m_dossier.filePath(QStringLiteral("archive.zip")))
    {
        m_zip = zipOpen64(QFile::encodeName(m_chemin).constData(), APPEND_STATUS_CREATE);
        if (!m_zip)
            qFatal("archive not created");
    }
    ~ArchiveEcrite()
    {
        if (m_zip)
            zipClose(m_zip, nullptr);
    }

    // A member to be written by ecrire(): deflated (Z_DEFLATED, at `niveau`) or stored (0);
    // encrypted when a password is given, which needs the content's CRC-32 beforehand.
    void commencer(const QString &nom, int methode = Z_DEFLATED, int niveau = 6, const char *motDePasse = nullptr,
                   uLong crc = 0)
    {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip3_64(m_zip, nom.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, methode,
                                    methode == 0 ? 0 : niveau, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                    motDePasse, crc, 0)
            != ZIP_OK)
            qFatal("member not opened");
    }
    void ecrire(const QByteArray &octets)
    {
        if (zipWriteInFileInZip(m_zip, octets.constData(), unsigned(octets.size())) != ZIP_OK)
            qFatal("member not written");
    }
    void finir()
    {
        if (zipCloseFileInZip(m_zip) != ZIP_OK)
            qFatal("member not closed");
    }

    void ajouter(const QString &nom, const QByteArray &contenu, int methode = Z_DEFLATED, const char *motDePasse = nullptr)
    {
        const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(contenu.constData()), uInt(contenu.size()));
        commencer(nom, methode, 6, motDePasse, crc);
        ecrire(contenu);
        finir();
    }

    QByteArray octets()
    {
        if (m_zip && zipClose(m_zip, nullptr) != ZIP_OK)
            qFatal("archive not closed");
        m_zip = nullptr;
        QFile f(m_chemin);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("archive not read back");
        return f.readAll();
    }

private:
    QTemporaryDir m_dossier;
    QString m_chemin;
    zipFile m_zip = nullptr;
};

// The archive of `membres`, all written the same way.
inline QByteArray archiveZip(const QList<std::pair<QString, QByteArray>> &membres, int methode = Z_DEFLATED,
                             const char *motDePasse = nullptr)
{
    ArchiveEcrite archive;
    for (const auto &[nom, contenu] : membres)
        archive.ajouter(nom, contenu, methode, motDePasse);
    return archive.octets();
}

/*
 * Reads zip archives with minizip straight from a caller's QIODevice, through callbacks that hand
 * minizip the device itself as its stream. ArchiveZip's constructor walks the central directory
 * once and records each entry's name, inflated size, encryption flag and directory position; on
 * any error it empties both lists, so ouverture() reports failure with no member. ouvrir() jumps
 * back to a recorded position and opens that entry as a MembreZip, which inflates as it is read
 * and shares the archive's handle and its current-file state. terminer() drains and closes the
 * member, accepting it only when minizip's close succeeds and the bytes read equal the declared
 * size. lireArchiveZip chains these steps over an in-memory buffer and rejects the whole archive
 * at the first failure.
 */
#include "archive_zip.h"

#include "bibliotheque_minizip.h"

#include <QBuffer>
#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Exists only to give these free functions a translation context named ArchiveZip.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveZip)
};

// Used both when the directory cannot be read and when ouvrir is given a place out of range.
QString archiveAbimee()
{
    return Textes::tr("l'archive est incomplète ou abîmée");
}

QString membreAbime()
{
    return Textes::tr("un fichier de l'archive est abîmé");
}

// minizip reads through these functions, whose "file" is the caller's device: the archive is
// read in place, whatever device holds it, and the device stays the caller's to close.
voidpf ouvrirSource(voidpf, const void *source, int)
{
    // The pointer passed to unzOpen2_64 is the QIODevice. Returning it unchanged makes it the
    // stream every other callback receives. The mode is ignored, so the device must already be
    // open for reading.
    return const_cast<void *>(source);
}

uLong lireSource(voidpf, voidpf source, void *donnees, uLong taille)
{
    const qint64 lus = static_cast<QIODevice *>(source)->read(static_cast<char *>(donnees), qint64(taille));
    // A failed read (-1) is reported as zero bytes, which minizip sees as a short read.
    return lus < 0 ? 0 : uLong(lus);
}

uLong ecrireSource(voidpf, voidpf, const void *, uLong)
{
    // Zero bytes written: these callbacks never write to the device.
    return 0;
}

ZPOS64_T positionSource(voidpf, voidpf source)
{
    return ZPOS64_T(static_cast<QIODevice *>(source)->pos());
}

long deplacerSource(voidpf, voidpf source, ZPOS64_T decalage, int origine)
{
    // QIODevice::seek takes only absolute offsets, so the origin is turned into a base. For
    // example, SEEK_END with offset 0 on a 1000-byte buffer seeks to 1000, and SEEK_SET keeps base
    // 0.
    auto *device = static_cast<QIODevice *>(source);
    qint64 base = 0;
    if (origine == ZLIB_FILEFUNC_SEEK_CUR)
        base = device->pos();
    else if (origine == ZLIB_FILEFUNC_SEEK_END)
        base = device->size();
    return device->seek(base + qint64(decalage)) ? 0 : -1;
}

int fermerSource(voidpf, voidpf)
{
    // Does nothing, so unzClose leaves the device open.
    return 0;
}

int erreurSource(voidpf, voidpf)
{
    // Always reports no error; failures surface through short reads and seek results.
    return 0;
}

// The handle is kept as void* in the class, so this casts it back for each minizip call.
unzFile zip(void *z)
{
    return static_cast<unzFile>(z);
}

// Only called once an archive is open, which the table made possible.
const BibliothequeMinizip &minizip()
{
    return *bibliothequeMinizip();
}

} // namespace

ArchiveZip::ArchiveZip(QIODevice &source)
{
    QString raison;
    // When the library is missing, m_zip stays null and the lists stay empty.
    if (!bibliothequeMinizip(&raison)) {
        m_ouverture = Issue::echec(Textes::tr("la bibliothèque minizip n'a pas pu être chargée (%1)").arg(raison));
        return;
    }
    // The fields are open, read, write, tell, seek, close, error and opaque; opaque is null
    // because the device travels as the stream.
    zlib_filefunc64_def fonctions{ouvrirSource, lireSource, ecrireSource, positionSource,
                                  deplacerSource, fermerSource, erreurSource, nullptr};
    m_zip = minizip().unzOpen2_64(&source, &fonctions);
    if (!m_zip) {
        m_ouverture = Issue::echec(archiveAbimee());
        return;
    }
    // The walk continues while the state is UNZ_OK. Only UNZ_END_OF_LIST_OF_FILE after the last
    // entry ends it as a success.
    int etat = minizip().unzGoToFirstFile(zip(m_zip));
    for (; etat == UNZ_OK; etat = minizip().unzGoToNextFile(zip(m_zip))) {
        unz_file_info64 info{};
        unz64_file_pos place{};
        // The first call passes no buffers, only to learn the name's length; the position is what
        // ouvrir will seek back to.
        if (minizip().unzGetCurrentFileInfo64(zip(m_zip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
            || minizip().unzGetFilePos64(zip(m_zip), &place) != UNZ_OK)
            break;
        Membre membre;
        // The buffer is sized exactly to the name, and the second call fills it.
        membre.nom.resize(qsizetype(info.size_filename));
        minizip().unzGetCurrentFileInfo64(zip(m_zip), &info, membre.nom.data(), uLong(membre.nom.size()), nullptr, 0,
                                          nullptr, 0);
        membre.taille = info.uncompressed_size;
        constexpr uLong chiffre = 1;
        // Bit 0 of the general-purpose flag marks an encrypted entry.
        membre.chiffre = info.flag & chiffre;
        m_membres.append(std::move(membre));
        // Parallel to m_membres: the same index names the same entry in both lists.
        m_places.append({place.pos_in_zip_directory, place.num_of_file});
    }
    if (etat != UNZ_END_OF_LIST_OF_FILE) {
        // A partial list is never exposed after a failed opening.
        m_membres.clear();
        m_places.clear();
        m_ouverture = Issue::echec(archiveAbimee());
    }
}

ArchiveZip::~ArchiveZip()
{
    // Only when opening succeeded; with no library m_zip is null, so minizip() is never reached.
    if (m_zip)
        minizip().unzClose(zip(m_zip));
}

std::unique_ptr<MembreZip> ArchiveZip::ouvrir(qsizetype place, Issue &issue)
{
    // Set to done first, so every return path leaves issue meaningful.
    issue = Issue::faite();
    if (place < 0 || place >= m_membres.size()) {
        issue = Issue::echec(archiveAbimee());
        return nullptr;
    }
    if (m_membres.at(place).chiffre) {
        issue = Issue::echec(Textes::tr("un fichier de l'archive est chiffré"));
        return nullptr;
    }
    const unz64_file_pos position{m_places.at(place).first, m_places.at(place).second};
    // Either failing, the seek or the opening for inflation, counts as a damaged member.
    if (minizip().unzGoToFilePos64(zip(m_zip), &position) != UNZ_OK || minizip().unzOpenCurrentFile(zip(m_zip)) != UNZ_OK) {
        issue = Issue::echec(membreAbime());
        return nullptr;
    }
    // The MembreZip borrows the handle without owning it, so the archive must outlive it.
    return std::unique_ptr<MembreZip>(new MembreZip(m_zip, m_membres.at(place).taille));
}

MembreZip::MembreZip(void *zip, quint64 taille) : m_zip(zip), m_taille(taille)
{
    // Unbuffered, so each read goes straight to readData instead of filling a buffer ahead.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

MembreZip::~MembreZip()
{
    if (m_ouvert)
        minizip().unzCloseCurrentFile(zip(m_zip));
}

qint64 MembreZip::readData(char *donnees, qint64 taille)
{
    if (!m_ouvert || m_abime)
        return -1;
    // minizip takes an unsigned count and returns an int, so a request is capped at INT_MAX bytes.
    const int lus = minizip().unzReadCurrentFile(zip(m_zip), donnees, unsigned(std::min<qint64>(taille, INT_MAX)));
    if (lus < 0) {
        // Latched: every later read fails too, and terminer reports the member damaged.
        m_abime = true;
        return -1;
    }
    m_lus += quint64(lus);
    return lus;
}

Issue MembreZip::terminer()
{
    char tampon[1 << 14];
    // Drains 16 KiB at a time until read returns 0 at the end, or -1 on error or once closed.
    while (read(tampon, sizeof tampon) > 0) {
    }
    // minizip compares the CRC-32 when a member read to its declared size is closed; a deflate
    // stream that ends before that size is a member cut short, which it does not check.
    const bool ferme = m_ouvert && minizip().unzCloseCurrentFile(zip(m_zip)) == UNZ_OK;
    // For example, a member declared as 5000 bytes that inflates to 4096 fails even though minizip
    // closed it without error.
    const bool entier = ferme && !m_abime && m_lus == m_taille;
    // Cleared before close() so that the destructor does not close the current file a second time.
    m_ouvert = false;
    close();
    return entier ? Issue::faite() : Issue::echec(membreAbime());
}

namespace {

// A workbook's parts are a few hundred kilobytes at most; anything larger is no workbook of
// ours, and must not make the reader allocate it.
constexpr quint64 tailleMaximale = 64u << 20;

} // namespace

std::optional<QHash<QString, QByteArray>> lireArchiveZip(const QByteArray &octets)
{
    // The buffer is declared before the archive, so it is destroyed after it and outlives every
    // read.
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    ArchiveZip archive(tampon);
    if (!archive.ouverture().ok())
        return std::nullopt;
    QHash<QString, QByteArray> contenus;
    for (qsizetype i = 0; i < archive.membres().size(); ++i) {
        const ArchiveZip::Membre &membre = archive.membres().at(i);
        // A member declaring more than the limit rejects the whole archive before anything is
        // inflated.
        if (membre.taille > tailleMaximale)
            return std::nullopt;
        Issue ouvert;
        const std::unique_ptr<MembreZip> lecture = archive.ouvrir(i, ouvert);
        if (!lecture)
            return std::nullopt;
        // readAll stops when readData returns 0 or -1; a read error is caught by terminer, not
        // here.
        QByteArray contenu = lecture->readAll();
        if (!lecture->terminer().ok())
            return std::nullopt;
        // Names are decoded as UTF-8. A duplicate name replaces the earlier content, and folder
        // entries are inserted too, under their name ending in "/".
        contenus.insert(QString::fromUtf8(membre.nom), std::move(contenu));
    }
    return contenus;
}

/*
 * Reads a zip archive held entirely in memory through its central directory. The end record is
 * found by scanning back from the last bytes, and it gives the number of entries and where they
 * start. Each entry leads to its member's local header and data, which are copied when stored or
 * inflated when deflated, and then checked against the CRC-32 in the directory. Every read goes
 * through a Lecteur that checks its bounds first. A single failed check on any member rejects the
 * whole archive.
 */
#include "archive_zip.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint32_t signatureFin = 0x06054b50;        // end of central directory
constexpr std::uint32_t signatureRepertoire = 0x02014b50;  // a central directory entry
constexpr std::uint32_t signatureLocale = 0x04034b50;      // a member's local header
// Sizes of the fixed parts of each record. A name, extra field and comment of variable length
// follow them.
constexpr qsizetype tailleFin = 22;
constexpr qsizetype tailleRepertoire = 46;
constexpr qsizetype tailleLocale = 30;
// A workbook's parts are a few hundred kilobytes at most; anything larger is no workbook of
// ours, and must not make the reader allocate it.
constexpr std::uint32_t tailleMaximale = 64u << 20;

// Little-endian fields, read only inside the bytes.
class Lecteur
{
public:
    // Holds a reference: the bytes must outlive the Lecteur.
    explicit Lecteur(const QByteArray &octets) : m_octets(octets) {}

    bool contient(qsizetype position, qsizetype taille) const
    {
        // Written as a subtraction rather than position + taille, so that large values read from
        // the archive cannot overflow the sum.
        return position >= 0 && taille >= 0 && position <= m_octets.size() && taille <= m_octets.size() - position;
    }

    // The first byte is the least significant: the bytes 01 02 with taille 2 give 0x0201. Callers
    // check contient() before calling.
    std::uint32_t entier(qsizetype position, int taille) const
    {
        std::uint32_t valeur = 0;
        for (int i = taille - 1; i >= 0; --i)
            valeur = (valeur << 8) | static_cast<unsigned char>(m_octets.at(position + i));
        return valeur;
    }

    const QByteArray &octets() const { return m_octets; }

private:
    const QByteArray &m_octets;
};

std::optional<QByteArray> inflater(const char *donnees, std::uint32_t taille, std::uint32_t tailleDecompressee)
{
    // The buffer has exactly the declared size. Since avail_out is set to it, inflate cannot write
    // past the buffer.
    QByteArray sortie(qsizetype(tailleDecompressee), Qt::Uninitialized);
    z_stream flux{};
    // Negative window bits: a raw deflate stream, as zip members hold, with no zlib header.
    if (inflateInit2(&flux, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    flux.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(donnees));
    flux.avail_in = taille;
    flux.next_out = reinterpret_cast<Bytef *>(sortie.data());
    flux.avail_out = tailleDecompressee;
    const int resultat = inflate(&flux, Z_FINISH);
    // The member is whole only if the stream ends within the buffer and fills it exactly. A stream
    // that would need more room does not reach Z_STREAM_END in this single Z_FINISH call.
    const bool entier = resultat == Z_STREAM_END && flux.total_out == tailleDecompressee;
    inflateEnd(&flux);
    if (!entier)
        return std::nullopt;
    return sortie;
}

// One member, from its central directory entry at `entree`; its name and content, or
// nothing when it is not whole.
std::optional<std::pair<QString, QByteArray>> lireMembre(const Lecteur &lecteur, qsizetype entree)
{
    if (!lecteur.contient(entree, tailleRepertoire) || lecteur.entier(entree, 4) != signatureRepertoire)
        return std::nullopt;
    const std::uint32_t drapeaux = lecteur.entier(entree + 8, 2);
    const std::uint32_t methode = lecteur.entier(entree + 10, 2);
    const std::uint32_t crc = lecteur.entier(entree + 16, 4);
    const std::uint32_t tailleCompressee = lecteur.entier(entree + 20, 4);
    const std::uint32_t tailleDecompressee = lecteur.entier(entree + 24, 4);
    const qsizetype longueurNom = lecteur.entier(entree + 28, 2);
    const qsizetype local = lecteur.entier(entree + 42, 4);
    constexpr std::uint32_t chiffre = 1;
    // Bit 0 of the flags marks an encrypted member, which cannot be read here.
    if ((drapeaux & chiffre) || tailleDecompressee > tailleMaximale || !lecteur.contient(entree + tailleRepertoire, longueurNom))
        return std::nullopt;
    // The name is decoded as UTF-8 whatever the flags say.
    const QString nom = QString::fromUtf8(lecteur.octets().constData() + entree + tailleRepertoire, longueurNom);

    if (!lecteur.contient(local, tailleLocale) || lecteur.entier(local, 4) != signatureLocale)
        return std::nullopt;
    // The data follows the local header's own name and extra field, whose lengths may differ from
    // those in the directory.
    const qsizetype debut = local + tailleLocale + lecteur.entier(local + 26, 2) + lecteur.entier(local + 28, 2);
    if (!lecteur.contient(debut, tailleCompressee))
        return std::nullopt;
    const char *donnees = lecteur.octets().constData() + debut;

    std::optional<QByteArray> contenu;
    // A stored member is accepted only when both sizes agree. Any other method leaves contenu
    // empty.
    if (methode == 0 && tailleCompressee == tailleDecompressee)
        contenu = QByteArray(donnees, tailleCompressee);
    else if (methode == Z_DEFLATED)
        contenu = inflater(donnees, tailleCompressee, tailleDecompressee);
    if (!contenu)
        return std::nullopt;
    // crc32(0, nullptr, 0) gives zlib's initial value for the checksum.
    const uLong calcule = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(contenu->constData()), uInt(contenu->size()));
    if (calcule != crc)
        return std::nullopt;
    return std::pair{nom, *contenu};
}

} // namespace

std::optional<QHash<QString, QByteArray>> lireArchiveZip(const QByteArray &octets)
{
    const Lecteur lecteur(octets);
    // The end record closes the archive; a comment after it may hold at most 65535 bytes.
    qsizetype fin = octets.size() - tailleFin;
    // The end record sits within 65535 bytes of comment from the end. An archive shorter than 22
    // bytes gives a negative fin, so the loop never runs and the archive is refused.
    const qsizetype limite = std::max<qsizetype>(0, fin - std::numeric_limits<std::uint16_t>::max());
    // Scanning backwards finds the last signature first.
    while (fin >= limite && !(lecteur.contient(fin, tailleFin) && lecteur.entier(fin, 4) == signatureFin))
        --fin;
    if (fin < limite)
        return std::nullopt;
    // These fields hold the total number of entries and the offset of the first entry. With zero
    // entries, the result is an empty table.
    const std::uint32_t membres = lecteur.entier(fin + 10, 2);
    qsizetype entree = lecteur.entier(fin + 16, 4);

    QHash<QString, QByteArray> contenus;
    for (std::uint32_t i = 0; i < membres; ++i) {
        std::optional<std::pair<QString, QByteArray>> membre = lireMembre(lecteur, entree);
        if (!membre)
            return std::nullopt;
        // lireMembre has already checked that the 46 fixed bytes of this entry lie inside the
        // archive, so these three lengths are read within bounds.
        entree += tailleRepertoire + lecteur.entier(entree + 28, 2) + lecteur.entier(entree + 30, 2) + lecteur.entier(entree + 32, 2);
        // QHash::insert replaces an existing key, so when two members share a name, the later one
        // is kept.
        contenus.insert(membre->first, std::move(membre->second));
    }
    return contenus;
}

#include "lecture_competition.h"

#include "archive_zip.h"
#include "lecteur_lenex.h"
#include "texte_visible.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <memory>

namespace {

struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(LectureCompetition)
};

// The bytes of a file or of an archive's member, as the XML reader asks for them, up to the
// bound and no further; a raised stop ends them too. Past the bound the reader sees a read
// error, and fin() says which end it was.
class SourceBornee : public QIODevice
{
public:
    enum class Fin { Aucune, Depassement, Abandon, Lecture };

    SourceBornee(QIODevice &source, const std::atomic<bool> *arret) : m_source(source), m_arret(arret)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    Fin fin() const { return m_fin; }

    // Whether the bytes begin as an XML document does, with "<" once a byte-order mark and
    // blanks are passed (UTF-16 ones too): otherwise they are no XML at all, whatever the
    // XML reader makes of them.
    bool commeXml() const
    {
        QByteArrayView debut(m_debut);
        if (debut.startsWith("\xEF\xBB\xBF"))
            debut = debut.sliced(3);
        else if (debut.startsWith("\xFF\xFE") || debut.startsWith("\xFE\xFF"))
            return true;
        debut = debut.trimmed();
        return !debut.isEmpty() && debut.front() == '<';
    }

protected:
    qint64 readData(char *donnees, qint64 taille) override
    {
        if (m_fin != Fin::Aucune)
            return -1;
        if (m_arret && m_arret->load()) {
            m_fin = Fin::Abandon;
            return -1;
        }
        // One byte past the bound is asked for, to know that there is more.
        const qint64 lus = m_source.read(donnees, std::min(taille, lectureCompetition::octetsMaximum + 1 - m_lus));
        if (lus < 0) {
            m_fin = Fin::Lecture;
            return -1;
        }
        if (m_debut.size() < tailleDebut)
            m_debut.append(donnees, std::min(lus, tailleDebut - m_debut.size()));
        m_lus += lus;
        if (m_lus > lectureCompetition::octetsMaximum) {
            m_fin = Fin::Depassement;
            return -1;
        }
        return lus;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_source;
    const std::atomic<bool> *m_arret;
    Fin m_fin = Fin::Aucune;
    qint64 m_lus = 0;
    static constexpr qsizetype tailleDebut = 64;
    QByteArray m_debut;
};

QString tropGrand()
{
    return Textes::tr("plus de %1 Mo de données : ce n'est pas le fichier d'une compétition")
        .arg(lectureCompetition::octetsMaximum >> 20);
}

// The XML reader decodes what it reads ahead, so that the place where the bytes stopped
// following the encoding is not known: the reason says which encoding they did not follow.
QString raisonEncodage(const LecteurLenex &lecteur)
{
    if (lecteur.encodage().isEmpty())
        return Textes::tr("le fichier ne déclare pas d'encodage et n'est pas écrit en UTF-8");
    return Textes::tr("le fichier n'est pas écrit dans l'encodage qu'il déclare, %1").arg(visible(lecteur.encodage()));
}

// Why the XML could not be read, in words for the user.
QString raisonXml(const LecteurLenex &lecteur, const SourceBornee &octets)
{
    const QXmlStreamReader &xml = lecteur.xml();
    if (xml.error() == QXmlStreamReader::CustomError)
        return xml.errorString();
    if (!octets.commeXml())
        return Textes::tr("ce n'est pas un fichier Lenex : ni une archive .lxf, ni un document XML");
    // The XML reader says so in its own words only: the same words, in the same language.
    // They are Qt's, from Qt's catalogue: named through variables, lupdate leaves them there.
    static constexpr const char *contexteQt = "QXmlStream";
    static constexpr const char *encodageFaux = "Encountered incorrectly encoded content.";
    if (xml.errorString() == QCoreApplication::translate(contexteQt, encodageFaux))
        return raisonEncodage(lecteur);
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return Textes::tr("le fichier est coupé avant sa fin (ligne %1)").arg(xml.lineNumber());
    // Qt's words quote the character it stopped at, which may be a control character.
    return Textes::tr("XML incorrect ligne %1, colonne %2 : %3")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(visible(xml.errorString()));
}

// The Lenex document from `octets`, to its end; `fichier` is filled only when it is read whole.
Issue lireDocument(SourceBornee &octets, FichierCompetition &fichier)
{
    LecteurLenex lecteur(&octets);
    FichierCompetition document;
    const bool lu = lecteur.lire(document);
    switch (octets.fin()) {
    case SourceBornee::Fin::Abandon:
        return Issue::abandonnee();
    case SourceBornee::Fin::Depassement:
        return Issue::echec(tropGrand());
    case SourceBornee::Fin::Lecture:
        return Issue::echec(Textes::tr("le fichier n'a pas pu être lu en entier"));
    case SourceBornee::Fin::Aucune:
        break;
    }
    if (!lu)
        return Issue::echec(raisonXml(lecteur, octets));
    fichier = std::move(document);
    return Issue::faite();
}

// The archive's one .lef: its only file, or else its only file named so, whatever the
// encoding of the other names; none, with the reason, when there is no such file.
Issue choisirMembre(const ArchiveZip &archive, qsizetype &choisi)
{
    QList<qsizetype> fichiers;   // places in the archive, folders left out
    QList<qsizetype> lef;
    for (qsizetype place = 0; place < archive.membres().size(); ++place) {
        const QByteArray &nom = archive.membres().at(place).nom;
        if (nom.endsWith('/'))
            continue;
        fichiers << place;
        if (nom.toLower().endsWith(".lef"))
            lef << place;
    }
    if (fichiers.size() != 1 && lef.size() > 1)
        return Issue::echec(Textes::tr("l'archive contient plusieurs fichiers .lef"));
    if (fichiers.size() != 1 && lef.isEmpty())
        return Issue::echec(Textes::tr("l'archive ne contient aucun fichier .lef"));
    choisi = fichiers.size() == 1 ? fichiers.constFirst() : lef.constFirst();
    return Issue::faite();
}

Issue lireMembre(ArchiveZip &archive, qsizetype place, FichierCompetition &fichier, const std::atomic<bool> *arret)
{
    // The directory's word is taken first: a member declared larger than the bound is not
    // even opened, and minizip inflates none past what it declares.
    if (archive.membres().at(place).taille > quint64(lectureCompetition::octetsMaximum))
        return Issue::echec(tropGrand());
    Issue ouvert;
    const std::unique_ptr<MembreZip> membre = archive.ouvrir(place, ouvert);
    if (!membre)
        return ouvert;
    SourceBornee octets(*membre, arret);
    FichierCompetition lu;
    if (const Issue document = lireDocument(octets, lu); !document.ok())
        return document;
    if (const Issue entier = membre->terminer(); !entier.ok())
        return entier;
    fichier = std::move(lu);
    return Issue::faite();
}

Issue lireArchive(QIODevice &source, FichierCompetition &fichier, const std::atomic<bool> *arret)
{
    // The archive's directory is at its end: a source that cannot seek is held in memory first.
    QBuffer enMemoire;
    QIODevice *archive = &source;
    if (source.isSequential()) {
        QByteArray octets;
        char tampon[1 << 16];
        for (qint64 lus = 0; (lus = source.read(tampon, sizeof tampon)) > 0;) {
            if (octets.size() + lus > lectureCompetition::octetsMaximum)
                return Issue::echec(tropGrand());
            if (arret && arret->load())
                return Issue::abandonnee();
            octets.append(tampon, lus);
        }
        enMemoire.setData(octets);
        enMemoire.open(QIODevice::ReadOnly);
        archive = &enMemoire;
    }
    ArchiveZip zip(*archive);
    if (!zip.ouverture().ok())
        return zip.ouverture();
    qsizetype place = 0;
    if (const Issue choix = choisirMembre(zip, place); !choix.ok())
        return choix;
    return lireMembre(zip, place, fichier, arret);
}

bool estArchive(QIODevice &source)
{
    // A member's local header, or the end of an empty archive.
    const QByteArray debut = source.peek(4);
    return debut == QByteArrayLiteral("PK\x03\x04") || debut == QByteArrayLiteral("PK\x05\x06");
}

} // namespace

Issue lireCompetition(QIODevice &source, const QString &nom, FichierCompetition &fichier, const std::atomic<bool> *arret)
{
    Issue lu;
    if (estArchive(source)) {
        lu = lireArchive(source, fichier, arret);
    } else {
        SourceBornee octets(source, arret);
        lu = lireDocument(octets, fichier);
    }
    if (lu.genre() != Issue::Genre::Echec)
        return lu;
    return Issue::echec(Textes::tr("« %1 » : %2").arg(visible(QDir::toNativeSeparators(nom)), lu.raison()));
}

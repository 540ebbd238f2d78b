#include "ecriture_verifiee.h"

#include "temporaires.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString enPartie()
{
    return QCoreApplication::translate("EcritureVerifiee", "une partie du contenu n'a pas pu être écrite (disque plein ?)");
}

// The target's own reason, when it has one: a write the system refused says why, while a
// write taken in part leaves nothing but Qt's default wording.
QString raisonDe(const QIODevice &cible)
{
    const QString raison = cible.errorString();
    return raison.isEmpty() || raison == QFile().errorString() ? enPartie() : raison;
}

QString affiche(const QByteArray &chemin)
{
    return QDir::toNativeSeparators(QFile::decodeName(chemin));
}

QByteArray dossierDe(const QByteArray &chemin)
{
    const qsizetype barre = chemin.lastIndexOf('/');
    return barre <= 0 ? QByteArray("/") : chemin.left(barre);
}

QByteArray absolu(const QString &chemin)
{
    return QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
}

// The descriptor a name stands for, when it is one of the names of the program's own open
// descriptors: writing through it keeps what the shell set up (a file's offset, a pipe).
std::optional<int> descripteurNomme(const QByteArray &chemin)
{
    if (chemin == "/dev/stdout")
        return STDOUT_FILENO;
    if (chemin == "/dev/stderr")
        return STDERR_FILENO;
    const QByteArray prefixes[] = {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                   "/proc/" + QByteArray::number(::getpid()) + "/fd/"};
    for (const QByteArray &prefixe : prefixes) {
        if (!chemin.startsWith(prefixe))
            continue;
        bool nombre = false;
        const int descripteur = chemin.mid(prefixe.size()).toInt(&nombre);
        if (nombre && descripteur >= 0 && chemin.mid(prefixe.size()).front() != '+')
            return descripteur;
    }
    return std::nullopt;
}

// Where a name the user gave leads once its links are followed: one of the program's
// descriptors, or the path of what is at the end (maybe nothing yet). Followed one link at
// a time, so that a link to /dev/stdout is seen before the kernel turns it into a pipe's name.
struct Destination
{
    int descripteur = -1;
    QByteArray chemin;
    int erreur = 0;
};

Destination destinationDe(QByteArray chemin)
{
    for (int liens = 0; liens < 40; ++liens) {
        if (const std::optional<int> descripteur = descripteurNomme(QDir::cleanPath(QFile::decodeName(chemin)).toLocal8Bit()))
            return Destination{*descripteur, {}, 0};
        struct stat etat{};
        if (::lstat(chemin.constData(), &etat) != 0 || !S_ISLNK(etat.st_mode))
            return Destination{-1, chemin, 0};
        char lien[PATH_MAX];
        const ssize_t taille = ::readlink(chemin.constData(), lien, sizeof lien);
        // No longer a link: another program replaced it meanwhile, looked at again.
        if (taille < 0 && errno == EINVAL)
            continue;
        if (taille < 0)
            return Destination{-1, {}, errno};
        const QByteArray cible(lien, taille);
        chemin = cible.startsWith('/') ? cible : dossierDe(chemin) + '/' + cible;
    }
    return Destination{-1, {}, ELOOP};
}

// A write on a pipe whose reader has gone raises SIGPIPE, which would end the program (and
// the window, with the user's work); the write's EPIPE says the same, and is told as any
// other failure. Blocked for this thread during the write, and a signal it raised consumed.
class SansSigpipe
{
public:
    SansSigpipe()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t enAttente;
        sigpending(&enAttente);
        m_dejaEnAttente = sigismember(&enAttente, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_avant);
    }
    ~SansSigpipe()
    {
        if (!m_dejaEnAttente) {
            sigset_t enAttente;
            sigpending(&enAttente);
            if (sigismember(&enAttente, SIGPIPE) == 1) {
                const timespec aucune{};
                sigtimedwait(&m_pipe, nullptr, &aucune);
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_avant, nullptr);
    }
    SansSigpipe(const SansSigpipe &) = delete;
    SansSigpipe &operator=(const SansSigpipe &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_avant;
    bool m_dejaEnAttente = false;
};

// The bytes of a file on its descriptor, gathered in blocks: QPdfWriter writes a page in
// thousands of small pieces. A refused write keeps the system's reason as errorString().
class DescripteurEcrit : public QIODevice
{
public:
    explicit DescripteurEcrit(int descripteur) : m_descripteur(descripteur) { open(QIODevice::WriteOnly); }

    bool vider()
    {
        if (m_echec)
            return false;
        const SansSigpipe sansSigpipe;
        qsizetype fait = 0;
        while (fait < m_tampon.size()) {
            const ssize_t n = ::write(m_descripteur, m_tampon.constData() + fait, size_t(m_tampon.size() - fait));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // No error but no byte either: the device takes no more.
                m_erreur = n < 0 ? errno : 0;
                setErrorString(n < 0 ? raisonSysteme(errno) : enPartie());
                m_echec = true;
                return false;
            }
            fait += n;
        }
        m_tampon.clear();
        return true;
    }
    // The errno of the write refused, 0 while none was.
    int erreur() const { return m_erreur; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *donnees, qint64 taille) override
    {
        if (m_echec)
            return -1;
        m_tampon.append(donnees, taille);
        if (m_tampon.size() >= tailleBloc && !vider())
            return -1;
        return taille;
    }

private:
    static constexpr qsizetype tailleBloc = 64 * 1024;
    int m_descripteur;
    QByteArray m_tampon;
    bool m_echec = false;
    int m_erreur = 0;
};

} // namespace

namespace {

// The reasons the window and the command line give for the system's errors, in the
// program's language whatever the system's own.
struct RaisonSysteme
{
    int erreur;
    const char *raison;
};
constexpr RaisonSysteme raisonsSysteme[] = {
    {EACCES, QT_TRANSLATE_NOOP("EcritureVerifiee", "Autorisation refusée")},
    {EPERM, QT_TRANSLATE_NOOP("EcritureVerifiee", "Autorisation refusée")},
    {ENOENT, QT_TRANSLATE_NOOP("EcritureVerifiee", "Aucun fichier ou dossier")},
    {ENOSPC, QT_TRANSLATE_NOOP("EcritureVerifiee", "Aucun espace disponible sur le disque")},
    {EMFILE, QT_TRANSLATE_NOOP("EcritureVerifiee", "Trop de fichiers ouverts simultanément")},
    {ENFILE, QT_TRANSLATE_NOOP("EcritureVerifiee", "Trop de fichiers ouverts simultanément")},
    {EDQUOT, QT_TRANSLATE_NOOP("EcritureVerifiee", "Quota d'espace disque dépassé")},
    {EROFS, QT_TRANSLATE_NOOP("EcritureVerifiee", "Système de fichiers en lecture seule")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("EcritureVerifiee", "Nom de fichier trop long")},
    {ENOTDIR, QT_TRANSLATE_NOOP("EcritureVerifiee", "Un élément du chemin n'est pas un dossier")},
    {EISDIR, QT_TRANSLATE_NOOP("EcritureVerifiee", "C'est un dossier")},
    {EFBIG, QT_TRANSLATE_NOOP("EcritureVerifiee", "Fichier trop volumineux")},
    {EIO, QT_TRANSLATE_NOOP("EcritureVerifiee", "Erreur d'entrée-sortie du périphérique")},
    {ELOOP, QT_TRANSLATE_NOOP("EcritureVerifiee", "Trop de liens symboliques à suivre")},
    {EPIPE, QT_TRANSLATE_NOOP("EcritureVerifiee", "Le programme qui lisait s'est arrêté")},
    {EEXIST, QT_TRANSLATE_NOOP("EcritureVerifiee", "Le fichier existe déjà")},
    {EBUSY, QT_TRANSLATE_NOOP("EcritureVerifiee", "Fichier ou périphérique occupé")},
    {ETXTBSY, QT_TRANSLATE_NOOP("EcritureVerifiee", "Fichier ou périphérique occupé")},
    {ENXIO, QT_TRANSLATE_NOOP("EcritureVerifiee", "Périphérique absent")},
    {ENODEV, QT_TRANSLATE_NOOP("EcritureVerifiee", "Périphérique absent")},
    {EBADF, QT_TRANSLATE_NOOP("EcritureVerifiee", "Descripteur de fichier non ouvert")},
};

} // namespace

QString raisonSysteme(int erreur)
{
    for (const RaisonSysteme &r : raisonsSysteme) {
        if (r.erreur == erreur)
            return QCoreApplication::translate("EcritureVerifiee", r.raison);
    }
    return QCoreApplication::translate("EcritureVerifiee", "Erreur du système n° %1 (%2)")
        .arg(erreur)
        .arg(QString::fromLocal8Bit(std::strerror(erreur)));
}

SortieVerifiee::SortieVerifiee(QIODevice &cible) : m_cible(cible)
{
}

qint64 SortieVerifiee::readData(char *, qint64)
{
    return -1;
}

qint64 SortieVerifiee::writeData(const char *donnees, qint64 taille)
{
    if (!m_raison.isEmpty())
        return -1;
    const qint64 ecrits = m_cible.write(donnees, taille);
    if (ecrits == taille) {
        m_ecrits += ecrits;
        return taille;
    }
    if (ecrits < 0) {
        echouer(raisonDe(m_cible));
    } else {
        m_ecrits += ecrits;
        echouer(enPartie());
    }
    return -1;
}

Issue SortieVerifiee::terminer()
{
    if (!m_raison.isEmpty())
        return Issue::echec(m_raison);
    auto *fichier = qobject_cast<QFileDevice *>(&m_cible);
    if (!fichier)
        return Issue::faite();
    if (!fichier->flush())
        return echouer(raisonDe(*fichier));
    const int descripteur = fichier->handle();
    if (descripteur < 0)
        return Issue::faite();
    // EINVAL: a file that cannot be synced (a pipe, a special file); its bytes were taken.
    if (::fsync(descripteur) != 0 && errno != EINVAL)
        return echouer(raisonSysteme(errno));
    struct stat etat{};
    if (::fstat(descripteur, &etat) != 0)
        return echouer(raisonSysteme(errno));
    if (S_ISREG(etat.st_mode) && etat.st_size != m_ecrits)
        return echouer(enPartie());
    return Issue::faite();
}

Issue SortieVerifiee::echouer(const QString &raison)
{
    if (m_raison.isEmpty())
        m_raison = raison;
    return Issue::echec(m_raison);
}

namespace {

// A failed call's errno as an outcome: a full disk or quota is told apart, so that a run of
// many files can stop at the first one that finds no room.
Issue echecSysteme(int erreur)
{
    const QString raison = raisonSysteme(erreur);
    return erreur == ENOSPC || erreur == EDQUOT ? Issue::plusDePlace(raison) : Issue::echec(raison);
}

// The same outcome with more words after its reason.
Issue completee(const Issue &issue, const QString &suite)
{
    if (suite.isEmpty())
        return issue;
    const QString raison = issue.raison().isEmpty() ? suite
                                                    : QCoreApplication::translate("EcritureVerifiee", "%1 ; %2").arg(issue.raison(), suite);
    switch (issue.genre()) {
    case Issue::Genre::PlusDePlace:
        return Issue::plusDePlace(raison);
    case Issue::Genre::NomPris:
        return Issue::nomPris(raison);
    case Issue::Genre::Faite:
    case Issue::Genre::Echec:
    case Issue::Genre::SansReponse:
    case Issue::Genre::Abandonnee:
        break;
    }
    return Issue::echec(raison);
}

// A file opened with O_TMPFILE gets its name through /proc/self/fd, whose link linkat()
// follows (the descriptor's own AT_EMPTY_PATH needs a capability a user lacks). Without /proc
// such a file could not be named at all, so the named temporary file is used instead.
bool fichiersAnonymesNommables()
{
    static const bool oui = ::access("/proc/self/fd", X_OK) == 0;
    return oui;
}

// How the content waits for its name.
enum class Attente {
    Aucune,    // written directly to the user's device or pipe
    Anonyme,   // a file of the target's folder with no name yet (O_TMPFILE): nothing to leave behind
    Nommee,    // a temporary file of its own name in the target's folder
};

// A file written whole or not at all (see ecrireFichier()): opened on a file beside its name,
// or on the device or pipe itself, and put in place by valider().
class FichierComplet
{
public:
    FichierComplet(const QString &chemin, ModeEcriture mode) : m_chemin(chemin), m_mode(mode) {}
    ~FichierComplet();
    FichierComplet(const FichierComplet &) = delete;
    FichierComplet &operator=(const FichierComplet &) = delete;

    Issue ouvrir();
    // Where the content is written, once open; its raison() tells of a write that failed.
    SortieVerifiee &sortie() { return *m_sortie; }
    Issue valider();
    // The writer answered `contenu` instead of done: nothing is put in place, and the answer
    // says what is left, should a temporary file stay.
    Issue abandonner(const Issue &contenu);

private:
    Issue ouvrirNomUtilisateur(const QByteArray &nom);
    Issue ouvrirNom(const QByteArray &cible, bool &devenuLien);
    Issue ouvrirDirect(const QByteArray &chemin, bool tube);
    Issue ouvrirTemporaire(const QByteArray &chemin, bool garderDroits, unsigned droits);
    Issue ouvrirTemporaireNomme(const QByteArray &dossier);
    Issue echecPeripherique(const QString &raison) const;
    Issue verifierTemporaire();
    Issue nommerAnonyme(int descripteur);
    Issue renommer();
    void fermer();
    // Drops the temporary file; the words for the user when it could not be removed.
    QString jeterTemporaire();

    QString m_chemin;
    ModeEcriture m_mode;
    int m_descripteur = -1;
    QByteArray m_cible;          // the name the content takes; empty for a direct write
    Attente m_attente = Attente::Aucune;
    QByteArray m_temporaire;     // the named temporary file, until it is in place or thrown away
    int m_inscription = -1;      // its place among those a signal removes
    std::unique_ptr<DescripteurEcrit> m_peripherique;
    std::unique_ptr<SortieVerifiee> m_sortie;
};

FichierComplet::~FichierComplet()
{
    fermer();
    jeterTemporaire();
}

void FichierComplet::fermer()
{
    m_sortie.reset();
    m_peripherique.reset();
    if (m_descripteur >= 0)
        ::close(std::exchange(m_descripteur, -1));
}

Issue FichierComplet::ouvrir()
{
    const QByteArray nom = absolu(m_chemin);
    const Issue ouvert = m_mode.nom == ModeEcriture::Nom::Utilisateur ? ouvrirNomUtilisateur(nom) : [&] {
        bool devenuLien = false;
        return ouvrirNom(nom, devenuLien);
    }();
    if (!ouvert.ok())
        return ouvert;
    m_peripherique = std::make_unique<DescripteurEcrit>(m_descripteur);
    m_sortie = std::make_unique<SortieVerifiee>(*m_peripherique);
    m_sortie->open(QIODevice::WriteOnly);
    return Issue::faite();
}

// A name the user gave leads where its links lead. Another program may swap the name between
// a link and a file while it is looked at: it is then followed again, from the start.
Issue FichierComplet::ouvrirNomUtilisateur(const QByteArray &nom)
{
    constexpr int essais = 20;
    for (int essai = 0; essai < essais; ++essai) {
        const Destination destination = destinationDe(nom);
        if (destination.erreur != 0)
            return Issue::echec(raisonSysteme(destination.erreur));
        if (destination.descripteur >= 0) {
            m_descripteur = ::fcntl(destination.descripteur, F_DUPFD_CLOEXEC, 0);
            return m_descripteur < 0 ? echecSysteme(errno) : Issue::faite();
        }
        bool devenuLien = false;
        const Issue ouvert = ouvrirNom(destination.chemin, devenuLien);
        if (!devenuLien)
            return ouvert;
    }
    return Issue::echec(QCoreApplication::translate("EcritureVerifiee",
                                                    "« %1 » change sans cesse d'un lien symbolique à un fichier ; il n'est pas écrit")
                            .arg(affiche(nom)));
}

// `cible` as it is met: a folder refused, a device or a pipe of the user's written to, any
// other name written beside itself. A name of the user's that has become a link since its
// links were followed is not written: `devenuLien` says so, for them to be followed again.
Issue FichierComplet::ouvrirNom(const QByteArray &cible, bool &devenuLien)
{
    struct stat etat{};
    const bool existe = ::lstat(cible.constData(), &etat) == 0;
    if (!existe && errno != ENOENT)
        return Issue::echec(raisonSysteme(errno));
    if (existe && S_ISDIR(etat.st_mode))
        return Issue::echec(raisonSysteme(EISDIR));
    if (existe && S_ISLNK(etat.st_mode) && m_mode.nom == ModeEcriture::Nom::Utilisateur) {
        devenuLien = true;
        return Issue::faite();
    }
    const bool special = existe && !S_ISREG(etat.st_mode) && !S_ISLNK(etat.st_mode);
    if (special && m_mode.nom == ModeEcriture::Nom::Utilisateur) {
        if (S_ISBLK(etat.st_mode))
            return Issue::echec(
                QCoreApplication::translate("EcritureVerifiee", "« %1 » est un disque, qui n'est pas écrit").arg(affiche(cible)));
        return ouvrirDirect(cible, S_ISFIFO(etat.st_mode));
    }
    return ouvrirTemporaire(cible, existe && S_ISREG(etat.st_mode), etat.st_mode & 07777);
}

Issue FichierComplet::ouvrirDirect(const QByteArray &chemin, bool tube)
{
    constexpr int drapeaux = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    // Without a reader, a pipe's opening would wait for one: asked without waiting first.
    m_descripteur = ::open(chemin.constData(), drapeaux | (tube ? O_NONBLOCK : 0));
    if (m_descripteur < 0 && tube && errno == ENXIO) {
        if (!m_mode.attendreLecteur)
            return Issue::echec(
                QCoreApplication::translate("EcritureVerifiee", "aucun programme ne lit le tube « %1 »").arg(affiche(chemin)));
        m_descripteur = ::open(chemin.constData(), drapeaux);
    } else if (m_descripteur >= 0 && tube) {
        ::fcntl(m_descripteur, F_SETFL, ::fcntl(m_descripteur, F_GETFL) & ~O_NONBLOCK);
    }
    if (m_descripteur < 0)
        return echecSysteme(errno);
    // Replaced by a regular file since it was looked at: that one is written whole too.
    struct stat etat{};
    if (::fstat(m_descripteur, &etat) == 0 && S_ISREG(etat.st_mode)) {
        ::close(std::exchange(m_descripteur, -1));
        return ouvrirTemporaire(chemin, true, etat.st_mode & 07777);
    }
    return Issue::faite();
}

// The content waits in the target's folder, so that taking the name is one link or rename:
// in a file with no name at all where the file system allows, which nothing can leave behind
// (a signal, a crash, a folder made read-only), else in a named one. Made with 0666 so that
// the umask gives it the rights a new file gets; a file replaced keeps who may read it.
Issue FichierComplet::ouvrirTemporaire(const QByteArray &chemin, bool garderDroits, unsigned droits)
{
    const QByteArray dossier = dossierDe(chemin);
    nettoyerTemporairesAbandonnes(dossier);
    m_cible = chemin;
    const auto garder = [&] {
        if (garderDroits)
            ::fchmod(m_descripteur, droits);
        return Issue::faite();
    };
    if (fichiersAnonymesNommables()) {
        m_descripteur = ::open(dossier.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_descripteur >= 0) {
            m_attente = Attente::Anonyme;
            return garder();
        }
        // A file system without such files (FUSE, vfat, an old kernel) says so in one of
        // these ways; anything else is the folder's own refusal.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return echecSysteme(errno);
    }
    if (const Issue ouvert = ouvrirTemporaireNomme(dossier); !ouvert.ok())
        return ouvert;
    return garder();
}

Issue FichierComplet::ouvrirTemporaireNomme(const QByteArray &dossier)
{
    for (int essai = 0; essai < 100; ++essai) {
        const QByteArray temporaire = nomTemporaire(dossier);
        // Known to the signal handler before it exists, so that no moment is left uncovered.
        const int inscription = inscrireTemporaire(temporaire);
        m_descripteur = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_descripteur >= 0) {
            m_attente = Attente::Nommee;
            m_temporaire = temporaire;
            m_inscription = inscription;
            return Issue::faite();
        }
        const int erreur = errno;
        retirerTemporaire(inscription);
        if (erreur != EEXIST)
            return echecSysteme(erreur);
    }
    return echecSysteme(EEXIST);
}

// A write the device refused, with its reason, told apart when the disk was full.
Issue FichierComplet::echecPeripherique(const QString &raison) const
{
    const int erreur = m_peripherique ? m_peripherique->erreur() : 0;
    return erreur == ENOSPC || erreur == EDQUOT ? Issue::plusDePlace(raison) : Issue::echec(raison);
}

Issue FichierComplet::valider()
{
    Issue complet = m_sortie->terminer();
    if (!complet.ok())
        complet = echecPeripherique(complet.raison());
    if (complet.ok() && !m_peripherique->vider())
        complet = echecPeripherique(m_peripherique->errorString());
    if (complet.ok() && m_attente != Attente::Aucune)
        complet = verifierTemporaire();
    // A file with no name is named through a descriptor of its own, so that the close below
    // is checked as for any other file.
    int nommage = -1;
    if (complet.ok() && m_attente == Attente::Anonyme) {
        nommage = ::fcntl(m_descripteur, F_DUPFD_CLOEXEC, 0);
        if (nommage < 0)
            complet = echecSysteme(errno);
    }
    m_sortie.reset();
    m_peripherique.reset();
    const int descripteur = std::exchange(m_descripteur, -1);
    // A file system that writes late (NFS) may tell of a lost write only here.
    if (::close(descripteur) != 0 && complet.ok() && m_attente != Attente::Aucune && errno != EINTR)
        complet = echecSysteme(errno);
    if (!complet.ok()) {
        if (nommage >= 0)
            ::close(nommage);
        // Dropped now: on a full disk its room is wanted back.
        return completee(complet, jeterTemporaire());
    }
    Issue enPlace = Issue::faite();
    if (m_attente == Attente::Anonyme) {
        enPlace = nommerAnonyme(nommage);
        ::close(nommage);
    } else if (m_attente == Attente::Nommee) {
        enPlace = renommer();
    }
    if (!enPlace.ok() || m_attente == Attente::Aucune)
        return enPlace;
    // The new name itself on the disk, so that a power cut does not bring the old file back.
    const int dossier = ::open(dossierDe(m_cible).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    return Issue::faite();
}

Issue FichierComplet::abandonner(const Issue &contenu)
{
    Issue issue = contenu;
    if (contenu.genre() == Issue::Genre::Echec) {
        // The device's reason when it refused bytes, which says more than the drawing that
        // stopped on it.
        if (!m_sortie->raison().isEmpty())
            issue = echecPeripherique(m_sortie->raison());
        else if (contenu.raison().isEmpty())
            issue = Issue::echec(QCoreApplication::translate("EcritureVerifiee", "le contenu n'a pas pu être produit en entier"));
    }
    fermer();
    const QString reste = jeterTemporaire();
    if (reste.isEmpty())
        return issue;
    // Stopped on purpose, but a file is left in the user's folder: that must be said.
    return completee(issue.genre() == Issue::Genre::Abandonnee ? Issue::echec({}) : issue, reste);
}

// The temporary file holds every byte written, on the disk.
Issue FichierComplet::verifierTemporaire()
{
    struct stat etat{};
    if (::fsync(m_descripteur) != 0 || ::fstat(m_descripteur, &etat) != 0)
        return echecSysteme(errno);
    if (etat.st_size != m_sortie->octetsEcrits())
        return Issue::echec(enPartie());
    return Issue::faite();
}

// The file with no name takes the target's. linkat() never replaces an entry, a planted link
// included, and fails when the name is taken, whatever took it and however late: no check
// made earlier can promise that. A name that may be replaced is taken in two steps: the file
// is linked under a temporary name of its own, which then replaces the name in one rename.
Issue FichierComplet::nommerAnonyme(int descripteur)
{
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(descripteur);
    if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, m_cible.constData(), AT_SYMLINK_FOLLOW) == 0)
        return Issue::faite();
    if (errno != EEXIST)
        return echecSysteme(errno);
    if (!m_mode.remplacer)
        return Issue::nomPris(raisonSysteme(EEXIST));
    const QByteArray dossier = dossierDe(m_cible);
    for (int essai = 0; essai < 100; ++essai) {
        const QByteArray temporaire = nomTemporaire(dossier);
        const int inscription = inscrireTemporaire(temporaire);
        if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, temporaire.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_attente = Attente::Nommee;
            m_temporaire = temporaire;
            m_inscription = inscription;
            return renommer();
        }
        const int erreur = errno;
        retirerTemporaire(inscription);
        if (erreur != EEXIST)
            return echecSysteme(erreur);
    }
    return echecSysteme(EEXIST);
}

Issue FichierComplet::renommer()
{
    int resultat = 0;
    if (m_mode.remplacer) {
        resultat = ::rename(m_temporaire.constData(), m_cible.constData());
    } else {
        // Fails when the name is taken, whatever took it and however late.
        resultat = ::renameat2(AT_FDCWD, m_temporaire.constData(), AT_FDCWD, m_cible.constData(), RENAME_NOREPLACE);
        if (resultat != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that rename: a new link fails in the same way.
            resultat = ::link(m_temporaire.constData(), m_cible.constData());
            if (resultat == 0)
                ::unlink(m_temporaire.constData());
        }
    }
    if (resultat != 0) {
        const int erreur = errno;
        const QString reste = jeterTemporaire();
        return completee(erreur == EEXIST ? Issue::nomPris(raisonSysteme(erreur)) : echecSysteme(erreur), reste);
    }
    retirerTemporaire(std::exchange(m_inscription, -1));
    m_temporaire.clear();
    return Issue::faite();
}

QString FichierComplet::jeterTemporaire()
{
    if (m_temporaire.isEmpty())
        return {};
    const QByteArray temporaire = std::exchange(m_temporaire, {});
    QString reste;
    if (::unlink(temporaire.constData()) != 0 && errno != ENOENT)
        reste = QCoreApplication::translate("EcritureVerifiee", "le fichier temporaire « %1 » n'a pas pu être supprimé : %2")
                    .arg(affiche(temporaire), raisonSysteme(errno));
    retirerTemporaire(std::exchange(m_inscription, -1));
    return reste;
}

} // namespace

Issue ecrireFichier(const QString &chemin, const std::function<Issue(QIODevice &sortie)> &ecrire, ModeEcriture mode)
{
    FichierComplet fichier(chemin, mode);
    if (const Issue ouvert = fichier.ouvrir(); !ouvert.ok())
        return ouvert;
    const Issue contenu = ecrire(fichier.sortie());
    if (!contenu.ok())
        return fichier.abandonner(contenu);
    return fichier.valider();
}

bool sortieRefusee(const QIODevice &sortie)
{
    const auto *verifiee = dynamic_cast<const SortieVerifiee *>(&sortie);
    return verifiee && !verifiee->raison().isEmpty();
}

namespace {

// What a name reaches, to be compared with another's.
struct Identite
{
    bool existe = false;
    dev_t peripherique = 0;
    ino_t inode = 0;
    QByteArray chemin;
};

Identite identite(const QString &nom)
{
    const Destination destination = destinationDe(absolu(nom));
    struct stat etat{};
    const bool existe = destination.descripteur >= 0 ? ::fstat(destination.descripteur, &etat) == 0
                                                     : ::stat(destination.chemin.constData(), &etat) == 0;
    if (existe)
        return Identite{true, etat.st_dev, etat.st_ino, {}};
    // Nothing there yet: its folder resolved, so that two spellings of one place match.
    const QFileInfo info(QFile::decodeName(destination.chemin));
    const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString place = dossier.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : dossier + QLatin1Char('/') + info.fileName();
    return Identite{false, 0, 0, QFile::encodeName(place)};
}

} // namespace

bool memeFichier(const QString &premier, const QString &second)
{
    const Identite a = identite(premier);
    const Identite b = identite(second);
    if (a.existe != b.existe)
        return false;
    return a.existe ? a.peripherique == b.peripherique && a.inode == b.inode : a.chemin == b.chemin;
}

Issue creerDossier(const QString &dossier)
{
    const QByteArray chemin = absolu(dossier);
    for (qsizetype fin = 1; fin <= chemin.size(); ++fin) {
        if (fin < chemin.size() && chemin.at(fin) != '/')
            continue;
        const QByteArray partie = chemin.left(fin);
        if (::mkdir(partie.constData(), 0777) == 0)
            continue;
        const int erreur = errno;
        struct stat etat{};
        if (erreur == EEXIST && ::stat(partie.constData(), &etat) == 0 && S_ISDIR(etat.st_mode))
            continue;
        return Issue::echec(raisonSysteme(erreur == EEXIST ? ENOTDIR : erreur));
    }
    return Issue::faite();
}

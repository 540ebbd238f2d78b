#include "temporaires.h"

#include <QRandomGenerator>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char prefixe[] = ".lanepacev1-";
constexpr char suffixe[] = ".tmp";

// This machine's name as it can stand in a file name; the pid alone would not tell a run on
// another machine sharing the folder (NFS) from a dead one here.
const QByteArray &hote()
{
    static const QByteArray nom = [] {
        char texte[HOST_NAME_MAX + 1] = {};
        if (::gethostname(texte, sizeof texte - 1) != 0 || texte[0] == '\0')
            return QByteArray("hote");
        QByteArray propre(texte);
        for (char &c : propre) {
            const bool garde = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
            if (!garde)
                c = '_';
        }
        return propre;
    }();
    return nom;
}

// A file whose name the signal handler must remove. The handler may interrupt the thread that
// fills a place in the middle, or another thread may fill one while it reads: the version is
// odd while the name is written, and a name read while it changed is not used.
struct Place
{
    std::atomic<bool> prise{false};
    std::atomic<bool> active{false};
    std::atomic<unsigned> version{0};
    char chemin[PATH_MAX] = {};
};

// A sheet, the group's file and a print job may be written at once, from as many threads.
std::array<Place, 16> places;

constexpr std::array signauxFinaux{SIGINT, SIGTERM, SIGHUP};

void supprimerInscrits(int signal)
{
    const int erreur = errno;
    for (Place &place : places) {
        if (!place.active.load(std::memory_order_acquire))
            continue;
        const unsigned version = place.version.load(std::memory_order_acquire);
        if (version % 2 != 0)
            continue;
        char chemin[PATH_MAX];
        std::memcpy(chemin, place.chemin, sizeof chemin);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (place.version.load(std::memory_order_relaxed) != version || !place.active.load(std::memory_order_relaxed))
            continue;
        chemin[PATH_MAX - 1] = '\0';
        ::unlink(chemin);
    }
    // The signal then ends the program as it would have without this handler: raised again
    // under its default action, it is delivered once the handler returns.
    struct sigaction defaut{};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    ::sigaction(signal, &defaut, nullptr);
    ::raise(signal);
    errno = erreur;
}

void installerGestionnaires()
{
    for (const int signal : signauxFinaux) {
        struct sigaction avant{};
        if (::sigaction(signal, nullptr, &avant) != 0)
            continue;
        // Ignored (a shell's background job ignores SIGINT), or handled by someone else: that
        // choice stands.
        if ((avant.sa_flags & SA_SIGINFO) != 0 || avant.sa_handler != SIG_DFL)
            continue;
        struct sigaction gestion{};
        gestion.sa_handler = supprimerInscrits;
        sigfillset(&gestion.sa_mask);
        ::sigaction(signal, &gestion, nullptr);
    }
}

// The pid in a temporary file's name when this machine's run made it; 0 otherwise.
pid_t pidDe(const QByteArray &nom)
{
    if (!nom.startsWith(prefixe) || !nom.endsWith(suffixe))
        return 0;
    constexpr qsizetype debut = sizeof prefixe - 1;
    const QByteArray milieu = nom.mid(debut, nom.size() - debut - qsizetype(sizeof suffixe - 1));
    const qsizetype finPid = milieu.lastIndexOf('-');
    const qsizetype debutPid = finPid > 0 ? milieu.lastIndexOf('-', finPid - 1) : -1;
    if (debutPid <= 0 || milieu.left(debutPid) != hote())
        return 0;
    bool nombre = false;
    const qlonglong pid = milieu.mid(debutPid + 1, finPid - debutPid - 1).toLongLong(&nombre);
    return nombre && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

bool processusDisparu(pid_t pid)
{
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

QByteArray nomTemporaire(const QByteArray &dossier)
{
    return dossier + '/' + prefixe + hote() + '-' + QByteArray::number(::getpid()) + '-'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + suffixe;
}

int inscrireTemporaire(const QByteArray &chemin)
{
    static std::once_flag gestionnaires;
    std::call_once(gestionnaires, installerGestionnaires);
    if (chemin.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < places.size(); ++i) {
        Place &place = places[i];
        bool libre = false;
        if (!place.prise.compare_exchange_strong(libre, true))
            continue;
        place.version.fetch_add(1, std::memory_order_acq_rel);
        std::memcpy(place.chemin, chemin.constData(), std::size_t(chemin.size()) + 1);
        place.version.fetch_add(1, std::memory_order_acq_rel);
        place.active.store(true, std::memory_order_release);
        return int(i);
    }
    return -1;
}

void retirerTemporaire(int place)
{
    if (place < 0 || std::size_t(place) >= places.size())
        return;
    places[std::size_t(place)].active.store(false, std::memory_order_release);
    places[std::size_t(place)].prise.store(false, std::memory_order_release);
}

void nettoyerTemporairesAbandonnes(const QByteArray &dossier)
{
    static std::mutex garde;
    static std::set<QByteArray> vus;
    {
        const std::lock_guard verrou(garde);
        if (!vus.insert(dossier).second)
            return;
    }
    const int descripteur = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur < 0)
        return;
    DIR *entrees = ::fdopendir(descripteur);
    if (!entrees) {
        ::close(descripteur);
        return;
    }
    while (const dirent *entree = ::readdir(entrees)) {
        const QByteArray nom(entree->d_name);
        const pid_t pid = pidDe(nom);
        if (pid == 0 || !processusDisparu(pid))
            continue;
        struct stat etat{};
        if (::fstatat(descripteur, entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(etat.st_mode)
            && etat.st_uid == ::geteuid())
            ::unlinkat(descripteur, entree->d_name, 0);
    }
    ::closedir(entrees);
}

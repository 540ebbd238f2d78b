// The whole program run from a terminal, process start to exit, with no display: the 1500 m
// table as JSON and the 1500 m report as PDF against `lanepacev1 --version`, which sets up
// nothing (goal: the JSON within twice its time, so no window or display is ever set up),
// the JSON again in English (a QCoreApplication carries the catalogue), and a squad of 30
// swimmers into their PDFs (goal: under 2 s). French unless said. Wall time: the work is the
// child's, not this process's. Then the peak resident memory of a squad of 1500 m races with
// its group file, 300 and 2,000 lines beside 30 (goal: 2,000 lines at most 1.5 times the peak
// of 30): the child's own peak as the kernel counts it (ru_maxrss), which also holds what this
// small process had when it started the child, far below any run's.

#include "lancer_bancs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

QTemporaryDir *dossier = nullptr;

// Runs the program with no display to reach and the messages' locale `locale` (French, or
// English with its catalogue and the application that carries it), its output to /dev/null;
// its exit status, and in `pic` its peak resident memory in kB.
int executer(const QList<QByteArray> &arguments, const QByteArray &locale, qint64 *pic = nullptr)
{
    QList<QByteArray> mots{QByteArrayLiteral(LANEPACE_PROGRAMME)};
    mots += arguments;
    std::vector<char *> argv;
    for (QByteArray &mot : mots)
        argv.push_back(mot.data());
    argv.push_back(nullptr);

    static constexpr const char *retirees[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANGUAGE=",
                                               "LC_ALL=", "LC_MESSAGES=", "LANG="};
    std::vector<QByteArray> variables;
    for (char **e = environ; *e; ++e) {
        const QByteArray variable(*e);
        const bool retiree = std::any_of(std::begin(retirees), std::end(retirees),
                                         [&](const char *nom) { return variable.startsWith(nom); });
        if (!retiree)
            variables.push_back(variable);
    }
    variables.push_back("LC_ALL=" + locale);
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return -1;
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut))
        return -1;
    if (pic)
        *pic = usage.ru_maxrss;
    return WEXITSTATUS(statut);
}

void mesurer(benchmark::State &state, const QList<QByteArray> &arguments, const QByteArray &locale = "fr_FR.UTF-8")
{
    for (auto _ : state) {
        if (executer(arguments, locale) != 0) {
            state.SkipWithError("the program did not end with status 0");
            break;
        }
    }
}

QByteArray chemin(const char *nom)
{
    return QFile::encodeName(dossier->filePath(QString::fromUtf8(nom)));
}

void BM_Version(benchmark::State &state)
{
    mesurer(state, {"--version"});
}

void BM_Json1500(benchmark::State &state)
{
    mesurer(state, {"--distance", "1500", "--temps", "16:00.01", "--pourcentage", "90", "--format", "json"});
}

void BM_Json1500Anglais(benchmark::State &state)
{
    mesurer(state, {"--distance", "1500", "--temps", "16:00.01", "--pourcentage", "90", "--format", "json"}, "en_GB.UTF-8");
}

void BM_Pdf1500(benchmark::State &state)
{
    mesurer(state, {"--distance", "1500", "--temps", "16:00.01", "--pourcentage", "90", "--pdf", chemin("rapport.pdf")});
}

void BM_Lot30(benchmark::State &state)
{
    // Thirty swimmers of a club over the distances of the list, each with the time a coach
    // would write; every run replaces the sheets of the one before.
    QByteArray groupe = "nom;distance;bassin;temps;pourcentage\n";
    const char *distances[] = {"50", "100", "200", "400", "800", "1500"};
    const char *temps[] = {"0:30.5", "1:05.20", "2:20", "5:00.10", "10:30", "20:15.99"};
    for (int i = 0; i < 30; ++i)
        groupe += "Nageur " + QByteArray::number(i + 1) + ';' + distances[i % 6] + ';' + (i % 2 ? "50" : "25") + ';'
                  + temps[i % 6] + ";9" + QByteArray::number(i % 10) + '\n';
    QFile fichier(dossier->filePath(QStringLiteral("groupe.csv")));
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(groupe) != groupe.size()) {
        state.SkipWithError("the squad file was not written");
        return;
    }
    fichier.close();
    mesurer(state, {"--lot", chemin("groupe.csv"), "--dossier", chemin("feuilles"), "--remplacer"});
    state.counters["feuilles"] = double(QDir(dossier->filePath(QStringLiteral("feuilles"))).entryList(QDir::Files).size());
}

// A squad of `n` swimmers, each a 1500 m race (two pages), with its group file; the program's
// peak in kB, or -1.
qint64 picGroupe(int n)
{
    QByteArray groupe = "nom;distance;bassin;temps;pourcentage\n";
    for (int i = 0; i < n; ++i)
        groupe += "Nageur " + QByteArray::number(i + 1) + ";1500;50;17:45,30;90\n";
    QFile fichier(dossier->filePath(QStringLiteral("groupe1500.csv")));
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(groupe) != groupe.size())
        return -1;
    fichier.close();
    qint64 pic = -1;
    const int statut = executer({"--lot", chemin("groupe1500.csv"), "--dossier", chemin("feuilles1500"), "--oui", "--remplacer",
                                 "--pdf", chemin("feuilles1500/groupe.pdf")},
                                "fr_FR.UTF-8", &pic);
    return statut == 0 ? pic : -1;
}

// One iteration: the squad of 30 and the squad of state.range(0), each a process of its own.
void BM_PicGroupe1500(benchmark::State &state)
{
    qint64 pic30 = 0;
    qint64 pic = 0;
    for (auto _ : state) {
        pic30 = picGroupe(30);
        pic = picGroupe(int(state.range(0)));
        if (pic30 <= 0 || pic <= 0) {
            state.SkipWithError("the squad was not written in full");
            return;
        }
    }
    const auto octets = [](qint64 ko) {
        return benchmark::Counter(double(ko) * 1024.0, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    };
    state.counters["pic_30"] = octets(pic30);
    state.counters["pic"] = octets(pic);
    state.counters["rapport_au_pic_30"] = double(pic) / double(pic30);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir temporaire;
    dossier = &temporaire;
    benchmark::RegisterBenchmark("BM_Version", BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Json1500", BM_Json1500)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Json1500Anglais", BM_Json1500Anglais)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Pdf1500", BM_Pdf1500)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Lot30", BM_Lot30)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PicGroupe1500", BM_PicGroupe1500)->Arg(300)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    return lancerBancs(argc, argv);
}

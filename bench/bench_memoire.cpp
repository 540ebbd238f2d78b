// Resident memory of a long session with the window: Calculate for 1500 m a thousand
// times, and page the grid down and up four hundred times, each step painted. After the
// first pass over every state, memory must stay flat (at most 2 MB more after 1000
// calculations than after 100). The time per iteration is that of the step and its repaint.
// Then squads: written again and again from the window, memory must come back to where it
// was once the first has loaded what drawing needs (at most 2 MB more after 150 squads of 30
// than after the first).
//
// Run on the X server named by DISPLAY (the platform users have); without one, the
// offscreen platform paints the same widgets into memory.

#include "fenetre_test.h"
#include "lancer_bancs.h"
#include "usage_memoire.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

benchmark::Counter octets(qint64 ko)
{
    return benchmark::Counter(double(ko) * 1024.0, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

void BM_CalculerEtPeindre1500(benchmark::State &state)
{
    FenetreTest f;
    if (!f.demarre) {
        state.SkipWithError("the window refused to start");
        return;
    }
    UsageMemoire usage(f);
    const qint64 depart = memoireResidenteKo();
    qint64 apres100 = 0;
    qint64 apres200 = 0;
    int calculs = 0;
    for (auto _ : state) {
        if (!usage.calculer(1)) {
            state.SkipWithError("Calculate did not fill and paint the 1500 m grid");
            return;
        }
        ++calculs;
        if (calculs == 100 || calculs == 200) {
            state.PauseTiming();
            (calculs == 100 ? apres100 : apres200) = memoireResidenteKo();
            state.ResumeTiming();
        }
    }
    const qint64 fin = memoireResidenteKo();
    state.counters["rss_depart"] = octets(depart);
    state.counters["rss_100"] = octets(apres100);
    state.counters["rss_200"] = octets(apres200);
    state.counters["rss_fin"] = octets(fin);
    state.counters["croissance_100_fin"] = octets(fin - apres100);
}

// One iteration: page by page to the last row, then back to the first.
void BM_DefilerGrille(benchmark::State &state)
{
    FenetreTest f;
    if (!f.demarre) {
        state.SkipWithError("the window refused to start");
        return;
    }
    UsageMemoire usage(f);
    const qint64 depart = memoireResidenteKo();
    qint64 apres10 = 0;
    int tours = 0;
    for (auto _ : state) {
        if (!usage.defiler(1)) {
            state.SkipWithError("a page step did not repaint the grid");
            return;
        }
        if (++tours == 10) {
            state.PauseTiming();
            apres10 = memoireResidenteKo();
            state.ResumeTiming();
        }
    }
    const qint64 fin = memoireResidenteKo();
    state.counters["rss_depart"] = octets(depart);
    state.counters["rss_10"] = octets(apres10);
    state.counters["rss_fin"] = octets(fin);
    state.counters["croissance_10_fin"] = octets(fin - apres10);
}

// A squad of 30 as BM_Groupe30 has it: half of them 1500 m, the others shorter races.
QByteArray groupeVarie()
{
    static const char *const distances[] = {"50", "100", "200", "400", "800"};
    static const char *const temps[] = {"0:30,00", "1:05,00", "2:20,00", "4:50,00", "10:00,00"};
    QByteArray csv = "nom;distance;bassin;temps;pourcentage\n";
    for (int i = 0; i < 30; ++i) {
        const bool long_ = i % 2 == 0;
        const auto autre = std::size_t((i / 2) % 5);
        csv += "Nageur " + QByteArray::number(i + 1) + ';' + (long_ ? "1500" : distances[autre]) + ";25;"
               + (long_ ? "17:45,30" : temps[autre]) + ";90\n";
    }
    return csv;
}

bool ecrireTexte(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size() && f.flush();
}

// One iteration: a squad of 30 written from the window's command, summary included.
void BM_GroupesFenetre(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString lot = dossier.filePath(QStringLiteral("groupe.csv"));
    const QString feuilles = dossier.filePath(QStringLiteral("feuilles"));
    if (!dossier.isValid() || !ecrireTexte(lot, groupeVarie()) || !QDir().mkpath(feuilles)) {
        state.SkipWithError("no squad file");
        return;
    }
    FenetreTest f;
    if (!f.demarre) {
        state.SkipWithError("the window refused to start");
        return;
    }
    const QString titre = QStringLiteral("LANEPACEv1 - Feuilles d'un groupe");
    const qint64 depart = memoireResidenteKo();
    qint64 apres1 = 0;
    qint64 apres10 = 0;
    int groupes = 0;
    for (auto _ : state) {
        // Each squad replaces the last one's files, as a coach writing the same squad again.
        f.dialogues.reponses = {Reponse::Ok, Reponse::Ok};
        if (!f.feuillesGroupe(lot, feuilles, titre) || f.dialogues.boites.constLast().icone != Icone::Information) {
            state.SkipWithError("the squad was not written");
            return;
        }
        f.dialogues.boites.clear();
        if (++groupes == 1 || groupes == 10) {
            state.PauseTiming();
            (groupes == 1 ? apres1 : apres10) = memoireResidenteKo();
            state.ResumeTiming();
        }
    }
    const qint64 fin = memoireResidenteKo();
    state.counters["rss_depart"] = octets(depart);
    state.counters["rss_1"] = octets(apres1);
    state.counters["rss_10"] = octets(apres10);
    state.counters["rss_fin"] = octets(fin);
    state.counters["croissance_1_fin"] = octets(fin - apres1);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::AddCustomContext("qt_platform", QGuiApplication::platformName().toStdString());
    benchmark::RegisterBenchmark("BM_CalculerEtPeindre1500", BM_CalculerEtPeindre1500)->Iterations(1000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DefilerGrille", BM_DefilerGrille)->Iterations(400)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GroupesFenetre", BM_GroupesFenetre)->Iterations(150)->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv);
}

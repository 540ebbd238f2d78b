// Resident memory of a long session with the window: Calculate for 1500 m a thousand
// times, and page the grid down and up four hundred times, each step painted. After the
// first pass over every state, memory must stay flat (at most 2 MB more after 1000
// calculations than after 100). The time per iteration is that of the step and its repaint.
//
// Run on the X server named by DISPLAY (the platform users have); without one, the
// offscreen platform paints the same widgets into memory.

#include "fenetre_test.h"
#include "lancer_bancs.h"
#include "usage_memoire.h"

#include <QApplication>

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
    return lancerBancs(argc, argv);
}

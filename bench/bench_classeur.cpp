// How long the table takes to become a workbook: the 1500 m sheet (120 rows) written by
// libxlsxwriter into its private working folder, read back and checked whole, the bytes in
// memory, ready for the checked write. Goal: under 50 ms, so that Exporter le tableau answers
// at once.

#include "classeur.h"
#include "feuille.h"
#include "lancer_bancs.h"

#include <QCoreApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

void BM_Classeur1500(benchmark::State &state)
{
    ListesCourse listes;
    listes.distance = QStringLiteral("1500");
    listes.minutes = QStringLiteral("16");
    listes.centiemes = QStringLiteral("01");
    listes.pourcentage = QStringLiteral("90");
    const FeuilleCourse feuille = feuilleCourse(listes, [](const Controle &) { return Reponse::Ok; }, QLocale());
    if (feuille.lignes.size() != 120) {
        state.SkipWithError("the 1500 m sheet does not have its 120 rows");
        return;
    }
    qint64 octets = 0;
    for (auto _ : state) {
        const Classeur c = classeur(feuille, QDateTime::currentDateTime());
        if (c.octets.isEmpty()) {
            const QByteArray raison = c.raison.toUtf8();
            state.SkipWithError(raison.constData());
            break;
        }
        octets = c.octets.size();
        benchmark::DoNotOptimize(c.octets.constData());
    }
    state.counters["octets"] = double(octets);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::RegisterBenchmark("BM_Classeur1500", BM_Classeur1500)->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv);
}

// How long the report takes to draw: the two pages of a 1500 m table into one PDF in
// memory (what the no-printer fallback saves, and the same drawing each print job gets),
// and one 60-row page recorded in a QPicture, which is the page's own cost without a PDF.
// The print question is the only wait a user should notice: the two pages have to stay
// well under 50 ms.

#include "groupe.h"
#include "lancer_bancs.h"
#include "listes.h"
#include "pdf_rapport.h"
#include "rapport.h"
#include "rapport_test.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_RapportPdfDeuxPages1500(benchmark::State &state)
{
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("1500"), 0, 16, 0, 1, 90);
    // At the size the window hands it over for the page, four times its size on screen.
    const QImage logo = logoTest().scaled(logoTest().size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 octets = 0;
    for (auto _ : state) {
        QBuffer memoire;
        memoire.open(QIODevice::WriteOnly);
        PdfRapport pdf(memoire);
        pdf.ajouterRapport(feuille, logo);
        if (!pdf.terminer().ok()) {
            state.SkipWithError("the PDF was not written");
            break;
        }
        octets = memoire.size();
        benchmark::DoNotOptimize(memoire.data().constData());
    }
    state.counters["octets"] = double(octets);
}

// A squad of 30: half of them 1500 m (two pages), the others every shorter distance of the
// list in turn, at 1:05 a 100 m; all 30 sheets in their files and the whole group in one more.
QByteArray groupeDeTrente()
{
    const QStringList autres = listes::distancesFixes() + listes::distancesLongues().mid(0, listes::distancesLongues().size() - 1);
    QByteArray csv = "nom;distance;bassin;temps;pourcentage\n";
    for (int i = 0; i < 30; ++i) {
        const QString distance = i % 2 == 0 ? QStringLiteral("1500") : autres.at((i / 2) * autres.size() / 15);
        const int centiemes = int(distance.toDouble() * 65);
        const QString temps = QStringLiteral("%1:%2:%3,%4")
                                  .arg(centiemes / 360000)
                                  .arg(centiemes / 6000 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(centiemes / 100 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(centiemes % 100, 2, 10, QLatin1Char('0'));
        csv += QStringLiteral("Nageur %1;%2;25;%3;90\n").arg(i + 1).arg(distance, temps).toUtf8();
    }
    return csv;
}

void BM_Groupe30(benchmark::State &state)
{
    const Lot lot = lireLot(groupeDeTrente());
    const QImage logo = logoTest().scaled(logoTest().size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QTemporaryDir dossier;
    const QList<NageurGroupe> nageurs = preparerGroupe(lot, dossier.path(), QLocale());
    for (const NageurGroupe &nageur : nageurs) {
        if (!nageur.refus.isEmpty()) {
            state.SkipWithError(qPrintable(nageur.refus));
            return;
        }
    }
    OptionsGroupe options;
    options.remplacer = true;
    options.fichierGroupe = dossier.filePath(QStringLiteral("groupe - feuilles.pdf"));
    options.modeGroupe.remplacer = true;
    for (auto _ : state) {
        const BilanGroupe bilan = ecrireGroupe(nageurs, logo, options, [](const NageurGroupe &, bool) { return true; });
        if (bilan.feuilles.size() != 30 || !bilan.groupe.ok()) {
            state.SkipWithError("the squad was not written");
            break;
        }
    }
}

void BM_PagePeinte60(benchmark::State &state)
{
    const FeuilleCourse feuille = feuilleTest(QStringLiteral("750"), 0, 9, 0, 0, 95);
    const DemandePage page{0, 60, 1, 1, QDateTime::currentDateTime(), {}};
    const QImage logo = logoSurBlanc(logoTest());
    for (auto _ : state) {
        QPicture enregistrement;
        QPainter peintre(&enregistrement);
        dessinerPage(peintre, feuille, page, logo);
        peintre.end();
        benchmark::DoNotOptimize(enregistrement.size());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    substituerPoliceRapport();
    benchmark::RegisterBenchmark("BM_RapportPdfDeuxPages1500", BM_RapportPdfDeuxPages1500)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PagePeinte60", BM_PagePeinte60)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Groupe30", BM_Groupe30)->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv);
}

// How long the 1500 m table takes: the calculation core alone, and the Calculate command
// through the window, which reads the lists, runs the checks, writes the label and hands
// the 120-row table to the grid. The command has to feel instant (well within a 60 Hz
// frame), and the window should not cost much more than the core it wraps. Then how long
// start-up takes, the window alone and the whole program beside a bare Qt program.

#include "calcul_course.h"
#include "controles.h"
#include "dialogues_script.h"
#include "fenetre_principale.h"
#include "fenetre_test.h"
#include "grille_resultats.h"
#include "lancer_bancs.h"
#include "listes.h"
#include "tableau.h"
#include "temps.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 1500 m in 16:00.01 at 90 %: the longest table (120 rows), the case a coach waits for.
struct Course1500
{
    QString distance = QStringLiteral("1500");
    QString heures = QStringLiteral("00");
    QString minutes = QStringLiteral("16");
    QString secondes = QStringLiteral("00");
    QString centiemes = QStringLiteral("01");
    QString pourcentage = QStringLiteral("90");
};

struct TempsCore
{
    SecondesFixes tc;
    SecondesFixes tx;
};

TempsCore temps1500(const QLocale &locale)
{
    const SecondesFixes tc = tempsReference(0, 16, 0, SecondesFixes::depuisEntier(1), locale);
    return {tc, tempsPourcentage(tc, 90, locale)};
}

void BM_TableCore1500(benchmark::State &state)
{
    const QLocale locale;
    for (auto _ : state) {
        const TempsCore t = temps1500(locale);
        TableauTemps tableau = tableauTemps(t.tc, t.tx, 1500, locale);
        benchmark::DoNotOptimize(tableau);
    }
    state.SetItemsProcessed(state.iterations() * 120);
}

// Everything Calculate computes without touching a widget: reading the list texts, the
// checks, the label text and the table.
void BM_CalculateCore1500(benchmark::State &state)
{
    const Course1500 course;
    ListesCourse listes;
    listes.distance = course.distance;
    listes.heures = course.heures;
    listes.minutes = course.minutes;
    listes.secondes = course.secondes;
    listes.centiemes = course.centiemes;
    listes.pourcentage = course.pourcentage;
    for (auto _ : state) {
        SaisieCourse saisie;
        const ResultatCalcul resultat = calculCourse(
            saisie, listes, [](const Controle &) { return Reponse::Ok; }, QLocale());
        benchmark::DoNotOptimize(resultat);
    }
    state.SetItemsProcessed(state.iterations() * 120);
}

// The window's part of start-up, in an application already running: the window built,
// started, shown and painted once.
void BM_Demarrer(benchmark::State &state)
{
    DialoguesScript dialogues;
    InstanceScript instance;
    OuvreurEnregistre ouvreur;
    SessionEnregistree courrier;
    ServiceScript imprimantes;
    ChoixScript choixFichier;
    for (auto _ : state) {
        auto fenetre = std::make_unique<FenetrePrincipale>(Plateforme{dialogues, instance, ouvreur, courrier, imprimantes, choixFichier});
        const bool demarre = fenetre->demarrer();
        fenetre->show();
        const bool montree = QTest::qWaitForWindowExposed(fenetre.get());
        benchmark::DoNotOptimize(demarre);
        state.PauseTiming();
        if (!demarre || !montree || fenetre->findChild<QComboBox *>(QStringLiteral("listePourcentage"))->count() != 200) {
            state.SkipWithError("start-up did not fill and show the window");
            break;
        }
        fenetre.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Start-up as the user waits for it, from the command to the window shown and painted:
// the whole program in French and in English (its catalogue loaded, Qt's French one not),
// beside a bare Qt program whose window has the same size and menus (fenetre_nue.cpp). Each
// process is ended by the plugin quitter_apres_affichage.cpp once its window is painted; all
// run under the offscreen platform, with the messages' locale `locale`.
void BM_DemarrerProcessus(benchmark::State &state, const char *programme, const char *locale)
{
    QTemporaryDir execution;
    if (!execution.isValid() || !QFile::setPermissions(execution.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        state.SkipWithError("no private runtime folder");
        return;
    }
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environnement.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quitterapresaffichage"));
    environnement.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(LANEPACE_GREFFONS));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
    for (const char *variable : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        environnement.remove(QLatin1String(variable));
    environnement.insert(QStringLiteral("LC_ALL"), QLatin1String(locale));
    for (auto _ : state) {
        QProcess processus;
        processus.setProcessEnvironment(environnement);
        processus.start(QString::fromLocal8Bit(programme), {});
        const bool fini = processus.waitForFinished(10000);
        if (!fini || processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0) {
            state.SkipWithError("the program did not show its window and end");
            break;
        }
    }
}

void BM_CalculateWindow1500(benchmark::State &state)
{
    FenetreTest f;
    if (!f.demarre) {
        state.SkipWithError("the window refused to start");
        return;
    }
    QCoreApplication::processEvents();
    const Course1500 course;
    f.choisirTemps(course.distance, course.heures, course.minutes, course.secondes, course.centiemes, course.pourcentage);
    QCoreApplication::processEvents();

    // What the window must show, from the core: a run that stopped on a check or wrote
    // nothing would be timing the wrong path.
    const QLocale locale;
    const TempsCore t = temps1500(locale);
    const TableauTemps attendu = tableauTemps(t.tc, t.tx, 1500, locale);
    GrilleResultats *grille = f.grille();
    QAction *calculer = f.action(QStringLiteral("actionCalculer"));

    for (auto _ : state) {
        // Choosing the same hour again marks the inputs changed (and clears the previous
        // table), so that Calculate runs in full; that reaction is not what is timed.
        state.PauseTiming();
        f.choisir(listes::heures, course.heures);
        QCoreApplication::processEvents();
        if (!grille->texte(120, 4).isEmpty()) {
            state.SkipWithError("the inputs were not marked changed");
            break;
        }
        state.ResumeTiming();

        calculer->trigger();

        state.PauseTiming();
        if (!f.dialogues.boites.isEmpty() || f.tempsCible() != texteTemps(t.tx)
            || grille->texte(120, 4) != attendu.rangees.last()[3] || grille->texte(1, 1) != attendu.rangees.first()[0]) {
            state.SkipWithError("Calculate did not produce the 1500 m table");
            break;
        }
        // Paint what the command left for the event loop here, not inside the next run.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 120);
}

} // namespace

int main(int argc, char **argv)
{
    // The window needs no screen to be measured; an X display would only add noise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::RegisterBenchmark("BM_TableCore1500", BM_TableCore1500)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CalculateCore1500", BM_CalculateCore1500)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Demarrer", BM_Demarrer)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DemarrerProcessus/Programme", BM_DemarrerProcessus, LANEPACE_PROGRAMME, "fr_FR.UTF-8")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_DemarrerProcessus/ProgrammeAnglais", BM_DemarrerProcessus, LANEPACE_PROGRAMME,
                                 "en_GB.UTF-8")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_DemarrerProcessus/FenetreNue", BM_DemarrerProcessus, LANEPACE_FENETRE_NUE,
                                 "fr_FR.UTF-8")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_CalculateWindow1500", BM_CalculateWindow1500)->Unit(benchmark::kMicrosecond);
    return lancerBancs(argc, argv);
}

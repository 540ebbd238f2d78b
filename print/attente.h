#pragma once

#include "arret.h"

#include <QFutureWatcher>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <memory>

class BureauImpression;

enum class FinAttente {
    Finie,      // the task answered; its result is there
    Annulee,    // the user stopped waiting (or the program is closing)
    Depassee,   // the time limit passed first
};

template<typename R>
struct Attendu
{
    FinAttente fin = FinAttente::Annulee;
    R resultat{};   // the task's answer, when fin is Finie
};

// The tasks a command gives the print service, run on threads of their own, and the
// window's waits for them. The window waits with its events going on, a way to cancel shown,
// at most the task's time limit; then, or once cancelled, the task is told to stop and its
// late answer is dropped: the window never waits for it. A task told to stop ends within a
// few seconds (each of its waits on the service gives up at the stop signal), and the end
// of this object waits for that: no thread is left inside the print library, nor holding a
// job file, once the command that asked is gone.
class TachesImpression
{
public:
    TachesImpression();
    ~TachesImpression();
    TachesImpression(const TachesImpression &) = delete;
    TachesImpression &operator=(const TachesImpression &) = delete;

    // Runs `tache` and waits for its answer, `texte` shown by `bureau` with a way to cancel.
    template<typename R>
    Attendu<R> attendre(Tache<R> tache, std::chrono::milliseconds limite, BureauImpression &bureau, const QString &texte)
    {
        const std::shared_ptr<Arret> arret = suivre(std::make_shared<Arret>(limite));
        QFutureWatcher<R> veilleur;
        veilleur.setFuture(QtConcurrent::run(&m_taches, [arret, tache = std::move(tache)] { return tache(*arret); }));
        Attendu<R> attendu;
        attendu.fin = attendreFin(veilleur, *arret, limite, bureau, texte);
        if (attendu.fin == FinAttente::Finie)
            attendu.resultat = veilleur.result();
        return attendu;
    }

private:
    std::shared_ptr<Arret> suivre(std::shared_ptr<Arret> arret);
    static FinAttente attendreFin(QFutureWatcherBase &veilleur, Arret &arret, std::chrono::milliseconds limite,
                                  BureauImpression &bureau, const QString &texte);

    QThreadPool m_taches;
    // The stop signals of the tasks that may still run; a finished task lets its own go.
    QList<std::weak_ptr<Arret>> m_arrets;
};

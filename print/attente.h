#pragma once

#include "arret.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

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

namespace attente_detail {

struct Etat
{
    explicit Etat(std::chrono::milliseconds limite) : arret(limite) {}
    Arret arret;
    std::atomic<bool> finie{false};
};

FinAttente attendreFin(Etat &etat, std::chrono::milliseconds limite, BureauImpression &bureau, const QString &texte);

} // namespace attente_detail

// Runs `tache` on a thread of its own and waits for its answer with the window's events
// going on, `texte` shown with a way to cancel, at most `limite`. Past the limit, or once
// cancelled, the task is told to stop and its late answer is dropped: the window never
// waits for it, and the task keeps alive what it uses until it returns.
template<typename R>
Attendu<R> attendre(Tache<R> tache, std::chrono::milliseconds limite, BureauImpression &bureau, const QString &texte)
{
    struct Partage : attente_detail::Etat
    {
        using Etat::Etat;
        R resultat{};
    };
    auto partage = std::make_shared<Partage>(limite);
    try {
        std::thread([partage, tache = std::move(tache)] {
            R resultat = tache(partage->arret);
            partage->resultat = std::move(resultat);
            partage->finie.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: nothing was asked of the service.
        return Attendu<R>{FinAttente::Depassee, R{}};
    }
    Attendu<R> attendu;
    attendu.fin = attente_detail::attendreFin(*partage, limite, bureau, texte);
    if (attendu.fin == FinAttente::Finie)
        attendu.resultat = partage->resultat;
    return attendu;
}

#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>

// Tells a task that talks to the print service to give up: the user cancelled, or its
// time is up. Written from the window's thread, read from the task's.
class Arret
{
public:
    explicit Arret(std::chrono::milliseconds limite) : m_echeance(std::chrono::steady_clock::now() + limite) {}

    void annuler() { m_annule.store(true); }
    bool annule() const { return m_annule.load(); }
    bool depasse() const { return std::chrono::steady_clock::now() >= m_echeance; }
    bool arrete() const { return annule() || depasse(); }

    // Never below zero.
    std::chrono::milliseconds restant() const
    {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(m_echeance - std::chrono::steady_clock::now());
        return std::max(reste, std::chrono::milliseconds(0));
    }

private:
    std::atomic<bool> m_annule{false};
    const std::chrono::steady_clock::time_point m_echeance;
};

// Work for the print service, run away from the window's thread: it holds everything it
// needs, so it may outlive the command that asked for it, and it checks the stop signal.
template<typename R>
using Tache = std::function<R(const Arret &)>;

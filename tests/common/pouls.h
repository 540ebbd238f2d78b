#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>

// Beats every 50 ms on the thread's event loop and keeps the longest silence between two
// beats: how long the thread went without handling its events.
class Pouls
{
public:
    Pouls()
    {
        m_minuteur.setInterval(std::chrono::milliseconds(50));
        QObject::connect(&m_minuteur, &QTimer::timeout, &m_minuteur, [this] { battre(); });
    }

    void demarrer()
    {
        m_horloge.start();
        m_dernier = 0;
        m_silence = 0;
        m_battements = 0;
        m_minuteur.start();
    }

    // The time since the last beat counts as a silence too.
    void arreter()
    {
        battre();
        --m_battements;
        m_minuteur.stop();
    }

    std::chrono::milliseconds plusLongSilence() const { return std::chrono::milliseconds(m_silence); }
    int battements() const { return m_battements; }

private:
    void battre()
    {
        const qint64 maintenant = m_horloge.elapsed();
        m_silence = std::max(m_silence, maintenant - m_dernier);
        m_dernier = maintenant;
        ++m_battements;
    }

    QTimer m_minuteur;
    QElapsedTimer m_horloge;
    qint64 m_dernier = 0;
    qint64 m_silence = 0;
    int m_battements = 0;
};

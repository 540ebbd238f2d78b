#pragma once

#include "fenetre_test.h"
#include "grille_resultats.h"
#include "listes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <array>

// The window used as a coach uses it for a long session: Calculate for 1500 m again and
// again, and paging the grid down and up. Each step is painted before the next, because
// painting is where memory went; the steps check that the grid really was painted, so
// that a flat memory figure cannot come from a window that drew nothing.

// VmRSS of this process in kilobytes; 0 when /proc cannot be read.
inline qint64 memoireResidenteKo()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray ligne = statut.readLine(); !ligne.isEmpty(); ligne = statut.readLine()) {
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

class CompteurPeintures : public QObject
{
public:
    int peintures(const QObject *objet) const { return m_peintures.value(objet); }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            ++m_peintures[objet];
        return false;
    }

private:
    QHash<const QObject *, int> m_peintures;
};

class UsageMemoire
{
public:
    // Chooses 1500 m in 00:16:00.01 at 90 %, the longest table.
    explicit UsageMemoire(FenetreTest &f)
        : m_f(f), m_vue(f.grille()->findChild<QTableView *>()), m_corps(m_vue->viewport()),
          m_entetes(m_vue->horizontalHeader()->viewport()), m_distances(m_vue->verticalHeader()->viewport())
    {
        for (QWidget *w : {m_corps, m_entetes, m_distances})
            w->installEventFilter(&m_compteur);
        m_f.choisirTemps(QStringLiteral("1500"), QStringLiteral("00"), QStringLiteral("16"), QStringLiteral("00"),
                         QStringLiteral("01"), QStringLiteral("90"));
        peindre();
    }

    // Calculate `n` times; choosing the hour again first withdraws the shown result, so
    // that each Calculate runs in full. False when one did not fill the grid or the grid
    // (body and both headers) was not painted after it.
    bool calculer(int n)
    {
        QAction *calculer = m_f.action(QStringLiteral("actionCalculer"));
        for (int i = 0; i < n; ++i) {
            // The grid shows the withdrawn result before the user reaches the button.
            m_f.choisir(listes::heures, QStringLiteral("00"));
            peindre();
            const auto avant = peintures();
            calculer->trigger();
            if (m_f.grille()->texte(120, 4).isEmpty() || !m_f.dialogues.boites.isEmpty())
                return false;
            // Calculate changes the body only. The heads and the distances are painted
            // again too, as when the window is uncovered: their painting is where memory went.
            m_entetes->update();
            m_distances->update();
            peindre();
            const auto apres = peintures();
            for (std::size_t j = 0; j < apres.size(); ++j) {
                if (apres[j] == avant[j])
                    return false;
            }
        }
        return true;
    }

    // Pages the grid down to its last row and back up to its first, `n` times. False when
    // a page step did not repaint the body and the distance column.
    bool defiler(int n)
    {
        QScrollBar *barre = m_vue->verticalScrollBar();
        if (barre->maximum() == barre->minimum())
            return false;
        for (int i = 0; i < n; ++i) {
            while (barre->value() < barre->maximum()) {
                if (!pagePeinte(barre, QAbstractSlider::SliderPageStepAdd))
                    return false;
            }
            while (barre->value() > barre->minimum()) {
                if (!pagePeinte(barre, QAbstractSlider::SliderPageStepSub))
                    return false;
            }
        }
        return true;
    }

    static void peindre()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    std::array<int, 3> peintures() const
    {
        return {m_compteur.peintures(m_corps), m_compteur.peintures(m_entetes), m_compteur.peintures(m_distances)};
    }

    bool pagePeinte(QScrollBar *barre, QAbstractSlider::SliderAction pas)
    {
        const int corps = m_compteur.peintures(m_corps);
        const int distances = m_compteur.peintures(m_distances);
        barre->triggerAction(pas);
        peindre();
        return m_compteur.peintures(m_corps) > corps && m_compteur.peintures(m_distances) > distances;
    }

    FenetreTest &m_f;
    QTableView *m_vue;
    QWidget *m_corps;
    QWidget *m_entetes;
    QWidget *m_distances;
    CompteurPeintures m_compteur;
};

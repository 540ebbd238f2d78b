// A Qt generic plugin for the start-up benchmarks: loaded into an unmodified program
// through QT_QPA_GENERIC_PLUGINS, it ends the program's event loop once its first window
// has been shown and painted, so that the time of the whole process is its start-up.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

namespace {

class QuitterApresAffichage : public QObject
{
public:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Expose && !m_fait) {
            if (auto *fenetre = qobject_cast<QWindow *>(objet); fenetre && fenetre->isExposed()) {
                m_fait = true;
                // Queued: the window paints while it handles this very expose. exit(), not
                // quit(): quit() would first ask the windows to close, and the tool asks
                // its quit question there.
                QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool m_fait = false;
};

} // namespace

class GreffonQuitterApresAffichage : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quitter_apres_affichage.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        auto *filtre = new QuitterApresAffichage;
        QCoreApplication::instance()->installEventFilter(filtre);
        return filtre;
    }
};

#include "quitter_apres_affichage.moc"

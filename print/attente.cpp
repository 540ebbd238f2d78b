#include "attente.h"

#include "bureau_impression.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace {

// Tasks the window stopped waiting for may still be finishing (a cancelled page waits a few
// seconds to cancel its job): a new one never queues behind them.
constexpr int tachesSimultanees = 16;

} // namespace

TachesImpression::TachesImpression()
{
    m_taches.setMaxThreadCount(tachesSimultanees);
}

TachesImpression::~TachesImpression()
{
    for (const std::weak_ptr<Arret> &suivi : std::as_const(m_arrets)) {
        if (const std::shared_ptr<Arret> arret = suivi.lock())
            arret->annuler();
    }
    m_taches.waitForDone();
}

std::shared_ptr<Arret> TachesImpression::suivre(std::shared_ptr<Arret> arret)
{
    m_arrets.removeIf([](const std::weak_ptr<Arret> &suivi) { return suivi.expired(); });
    m_arrets.append(arret);
    return arret;
}

FinAttente TachesImpression::attendreFin(QFutureWatcherBase &veilleur, Arret &arret, std::chrono::milliseconds limite,
                                         BureauImpression &bureau, const QString &texte)
{
    if (veilleur.isFinished())
        return FinAttente::Finie;
    QEventLoop boucle;
    std::optional<FinAttente> fin;
    const auto terminer = [&](FinAttente raison) {
        if (!fin) {
            fin = raison;
            boucle.quit();
        }
    };
    QObject::connect(&veilleur, &QFutureWatcherBase::finished, &boucle, [&] { terminer(FinAttente::Finie); });
    QTimer echeance;
    echeance.setSingleShot(true);
    QObject::connect(&echeance, &QTimer::timeout, &boucle,
                     [&] { terminer(veilleur.isFinished() ? FinAttente::Finie : FinAttente::Depassee); });
    bureau.debutAttente(texte, [&] {
        arret.annuler();
        terminer(FinAttente::Annulee);
    });
    echeance.start(limite);
    boucle.exec();
    bureau.finAttente();
    // Left without an answer: the program is closing (its event loops were told to end).
    if (!fin) {
        arret.annuler();
        return FinAttente::Annulee;
    }
    return *fin;
}

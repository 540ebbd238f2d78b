#include "attente.h"

#include "bureau_impression.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace attente_detail {

FinAttente attendreFin(Etat &etat, std::chrono::milliseconds limite, BureauImpression &bureau, const QString &texte)
{
    using namespace std::chrono_literals;
    const auto finie = [&] { return etat.finie.load(std::memory_order_acquire); };
    if (finie())
        return FinAttente::Finie;

    QEventLoop boucle;
    std::optional<FinAttente> fin;
    const auto terminer = [&](FinAttente raison) {
        if (!fin) {
            fin = raison;
            boucle.quit();
        }
    };
    // The task's answer is looked for often enough that a quick one is not kept waiting.
    QTimer sonde;
    sonde.setInterval(20ms);
    QObject::connect(&sonde, &QTimer::timeout, &boucle, [&] {
        if (finie())
            terminer(FinAttente::Finie);
    });
    QTimer echeance;
    echeance.setSingleShot(true);
    QObject::connect(&echeance, &QTimer::timeout, &boucle,
                     [&] { terminer(finie() ? FinAttente::Finie : FinAttente::Depassee); });

    bureau.debutAttente(texte, [&] {
        etat.arret.annuler();
        terminer(FinAttente::Annulee);
    });
    sonde.start();
    echeance.start(limite);
    boucle.exec();
    bureau.finAttente();

    // Left without an answer: the program is closing (its event loops were told to end).
    if (!fin) {
        etat.arret.annuler();
        return FinAttente::Annulee;
    }
    return *fin;
}

} // namespace attente_detail

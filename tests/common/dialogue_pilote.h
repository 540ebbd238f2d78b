#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

// Drives a modal dialog from a test without ever hanging on it. Call it just before the
// call that shows the dialog: `agir` runs on the dialog once it is up, and may only look,
// record and click (the test checks what was recorded after the call returns, where a
// failed check ends the test instead of leaving a box open). Whatever `agir` did, the
// dialog is then closed. Should no modal dialog of type D come up within `delai`, the one
// that is up, if any, is closed all the same, so that the call under test returns and the
// test fails on what it did not see.
template<typename D>
void quandOuvert(QObject *contexte, std::function<void(D &)> agir,
                 std::chrono::milliseconds delai = std::chrono::seconds(10))
{
    auto *sonde = new QTimer(contexte);
    auto montre = std::make_shared<QElapsedTimer>();
    montre->start();
    QObject::connect(sonde, &QTimer::timeout, contexte, [sonde, montre, agir = std::move(agir), delai] {
        QWidget *modal = QApplication::activeModalWidget();
        D *dialogue = qobject_cast<D *>(modal);
        if (!dialogue || !dialogue->isVisible()) {
            if (montre->elapsed() < delai.count())
                return;
            sonde->deleteLater();
            if (modal)
                modal->close();
            return;
        }
        sonde->stop();
        sonde->deleteLater();
        const QPointer<D> garde(dialogue);
        agir(*dialogue);
        if (garde && garde->isVisible())
            garde->close();
    });
    sonde->start(10);
}

#include "ceder.h"

#include <QCoreApplication>

void ceder()
{
    // User input stays queued until the running command returns: a click or a window
    // close handled inside a yield would re-enter a command that is still running, or
    // destroy the window under it. Painting and timers still run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

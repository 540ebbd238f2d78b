#include "application_sans_affichage.h"

#include <clocale>

namespace {

QtMessageHandler gestionnairePrecedent = nullptr;

void taireAvertissement(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg && gestionnairePrecedent)
        gestionnairePrecedent(type, contexte, message);
}

} // namespace

std::unique_ptr<QGuiApplication> applicationSansAffichage()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 3;
    static char nom[] = "lanepacev1";
    static char option[] = "-platform";
    static char plateforme[] = "offscreen";
    static char *argv[] = {nom, option, plateforme, nullptr};
    // Qt's start-up looks for a display server's socket in the runtime folder and warns when
    // XDG_RUNTIME_DIR is unset; a calculation needs neither, and the terminal user would
    // only be puzzled.
    gestionnairePrecedent = qInstallMessageHandler(&taireAvertissement);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(gestionnairePrecedent);
    // The application has set the C library's locale from the environment: its numbers keep
    // the C notation (ligne_commande.cpp says why).
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

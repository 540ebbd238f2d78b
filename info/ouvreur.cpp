/*
 * Hands the address to QDesktopServices::openUrl and answers its result unchanged.
 */
#include "ouvreur.h"

#include <QDesktopServices>

bool OuvreurBureau::ouvrir(const QUrl &adresse)
{
    return QDesktopServices::openUrl(adresse);
}

// A bare Qt program for the start-up benchmark: the main window with the tool's three menus
// and an empty client area of the tool's size, in the tool's style. What the tool's own
// start-up costs is measured against this.

#include "disposition.h"
#include "twips.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QMainWindow fenetre;
    for (const QString &menu : {QStringLiteral("&Fichier"), QStringLiteral("&Calculs"), QStringLiteral("&?")})
        fenetre.menuBar()->addMenu(menu);
    auto *zone = new QWidget;
    zone->setFixedSize(twips::enPixels(disposition::zoneClientTwips.width()), twips::enPixels(disposition::zoneClientTwips.height()));
    fenetre.setCentralWidget(zone);
    fenetre.layout()->setSizeConstraint(QLayout::SetFixedSize);
    fenetre.show();
    return QApplication::exec();
}

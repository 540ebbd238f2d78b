#pragma once

#include <QUrl>

// Opens an address with the program the desktop associates with its scheme.
class OuvreurAdresses
{
public:
    virtual ~OuvreurAdresses() = default;
    // False when the desktop could not hand the address to any program. True means the
    // hand-over started, not that a program accepted it.
    virtual bool ouvrir(const QUrl &adresse) = 0;
};

// The desktop's own opener, QDesktopServices::openUrl. On Linux it starts xdg-open (the
// desktop portal inside Flatpak or Snap) and answers without waiting for it. It needs a
// running QGuiApplication, and platforms without desktop services (offscreen, minimal)
// always answer false.
class OuvreurBureau : public OuvreurAdresses
{
public:
    bool ouvrir(const QUrl &adresse) override;
};

#pragma once

#include <QImage>
#include <QLatin1StringView>
#include <QList>
#include <QSize>
#include <QString>

// The pictures are drawn once, as SVG. A start shows them at fixed sizes; at a device
// pixel ratio of 1 it finds them already rendered, at build time, by the one renderer below,
// so that it does not parse and draw SVG before its first paint.
namespace ressources {
inline constexpr QSize tailleFond{793, 595};
inline constexpr QSize tailleLogo{161, 53};
// The report's header band draws the logo 2.4 cm wide: at four times its screen size it
// stays sharp at printer resolutions.
inline constexpr QSize tailleLogoRapport{161 * 4, 53 * 4};
inline constexpr QSize tailleBouton{74, 38};
inline constexpr QSize tailleCurseur{32, 32};
inline constexpr int cotesIcone[] = {16, 24, 32, 48};

// The pictures of a button, the SVG files' names without ".svg": as it rests, pressed and,
// for a button that can be disabled, greyed.
struct ImagesBouton
{
    const char *normale;
    const char *enfoncee;
    const char *inactive;   // none for a button that is never disabled
};
inline constexpr ImagesBouton boutonCalculer{"bouton_ok", "bouton_ok_enfonce", nullptr};
inline constexpr ImagesBouton boutonInitialiser{"bouton_ac", "bouton_ac_enfonce", nullptr};
inline constexpr ImagesBouton boutonImprimer{"bouton_print", "bouton_print_enfonce", "bouton_print_inactif"};
inline constexpr const ImagesBouton *boutons[] = {&boutonCalculer, &boutonInitialiser, &boutonImprimer};
} // namespace ressources

// An SVG drawing at a size in device-independent pixels, rendered for a device pixel ratio,
// on a transparent image.
QImage rendreSvg(const QString &fichier, QSize taille, qreal ratio);

// A picture rendered at build time: the SVG file's name without ".svg", and its size.
struct ImagePreparee
{
    QLatin1StringView nom;
    QSize taille;
};
QList<ImagePreparee> imagesPreparees();
// The pixels of a prepared picture, as they are in memory, row after row, in the machine's
// byte order: a start takes them without decoding anything. A picture with no transparent
// pixel is kept as RGB32, which the screen copies instead of blending.
inline constexpr QImage::Format formatsPrepares[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};
QImage::Format formatPrepare(const QImage &rendu);
// The file's name among the prepared images ("fond_793x595.rgb32", "logo_161x53.argb32").
QString fichierPrepare(const QString &nom, QSize taille, QImage::Format format);

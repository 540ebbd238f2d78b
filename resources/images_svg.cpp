/*
 * Renders SVG drawings onto transparent images and describes the pictures rendered ahead of time:
 * which drawing at which size, which pixel format keeps it, and the file name that joins the two.
 * The build tool takes each entry of imagesPreparees, renders it with rendreSvg at ratio 1, then
 * passes the result to formatPrepare and fichierPrepare.
 */
#include "images_svg.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

QImage rendreSvg(const QString &fichier, QSize taille, qreal ratio)
{
    // Rounded up so no part of the drawing is cut: the 161×53 logo at a ratio of 1.5 takes 242×80
    // pixels.
    QImage image(QSize(static_cast<int>(std::ceil(taille.width() * ratio)), static_cast<int>(std::ceil(taille.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(fichier);
    // An unreadable file still gives an image of the requested size, left blank.
    if (rendu.isValid()) {
        QPainter peintre(&image);
        rendu.render(&peintre);
    }
    return image;
}

QList<ImagePreparee> imagesPreparees()
{
    using namespace Qt::Literals::StringLiterals;
    // The logo comes twice, at screen size and at the report's size: two files from one drawing.
    QList<ImagePreparee> images{
        {"fond"_L1, ressources::tailleFond},
        {"logo"_L1, ressources::tailleLogo},
        {"logo"_L1, ressources::tailleLogoRapport},
        {"curseur_main"_L1, ressources::tailleCurseur},
    };
    for (const ressources::ImagesBouton *bouton : ressources::boutons) {
        for (const char *image : {bouton->normale, bouton->enfoncee, bouton->inactive}) {
            // A button that is never disabled has no greyed picture and adds nothing for it.
            if (image)
                images.append({QLatin1StringView(image), ressources::tailleBouton});
        }
    }
    for (const int cote : ressources::cotesIcone)
        images.append({"icone"_L1, QSize(cote, cote)});
    return images;
}

QImage::Format formatPrepare(const QImage &rendu)
{
    // One pixel with alpha below 255 is enough to keep the premultiplied format. The scan reads
    // each row as QRgb values, so `rendu` must hold 32-bit pixels, as rendreSvg gives.
    for (int y = 0; y < rendu.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(rendu.constScanLine(y));
        if (!std::all_of(ligne, ligne + rendu.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return QImage::Format_ARGB32_Premultiplied;
    }
    return QImage::Format_RGB32;
}

QString fichierPrepare(const QString &nom, QSize taille, QImage::Format format)
{
    // An opaque 161×53 logo gives "logo_161x53.rgb32"; any format other than RGB32 is named
    // argb32.
    const auto extension = format == QImage::Format_RGB32 ? QLatin1StringView("rgb32") : QLatin1StringView("argb32");
    return QStringLiteral("%1_%2x%3.%4").arg(nom).arg(taille.width()).arg(taille.height()).arg(extension);
}

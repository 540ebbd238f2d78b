// Renders, at build time, the pictures a start shows at a device pixel ratio of 1, and
// lists them in a resource collection for rcc.
//
// usage: lanepace_preparer_images <dossier des SVG> <dossier de sortie>
// writes <dossier de sortie>/<nom>_<largeur>x<hauteur>.rgb32 (opaque) or .argb32 for each
// picture, and <dossier de sortie>/images_preparees.qrc.

#include "images_svg.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

void erreur(const QString &message)
{
    std::fputs(QStringLiteral("lanepace_preparer_images : %1\n").arg(message).toLocal8Bit().constData(), stderr);
}

// Put in place only when complete, so that a failed build leaves no half picture for the
// next one to take as done.
bool ecrire(const QString &chemin, const auto &remplir)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || !remplir(fichier) || !fichier.commit()) {
        erreur(QStringLiteral("impossible d'écrire %1 : %2").arg(chemin, fichier.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The buttons and the logo carry text: the pictures need the fonts, hence an
    // application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        erreur(QStringLiteral("usage : lanepace_preparer_images <dossier des SVG> <dossier de sortie>"));
        return EXIT_FAILURE;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir sortie(QString::fromLocal8Bit(argv[2]));
    if (!sortie.mkpath(QStringLiteral("."))) {
        erreur(QStringLiteral("impossible de créer %1").arg(sortie.path()));
        return EXIT_FAILURE;
    }

    QString collection = QStringLiteral("<RCC>\n  <qresource prefix=\"/lanepace/preparees\">\n");
    for (const ImagePreparee &image : imagesPreparees()) {
        const QString svg = sources.filePath(image.nom + QStringLiteral(".svg"));
        if (!QSvgRenderer(svg).isValid()) {
            erreur(QStringLiteral("%1 n'est pas une image SVG lisible").arg(svg));
            return EXIT_FAILURE;
        }
        const QImage dessin = rendreSvg(svg, image.taille, 1.0);
        const QImage::Format format = formatPrepare(dessin);
        // Opaque premultiplied pixels are already RGB32: the alpha byte is 0xff either way.
        const QImage rendu = dessin.convertToFormat(format);
        const QString nom = fichierPrepare(QString(image.nom), image.taille, format);
        const auto pixels = QByteArrayView(rendu.constBits(), rendu.sizeInBytes());
        if (!ecrire(sortie.filePath(nom), [&pixels](QIODevice &fichier) { return fichier.write(pixels.data(), pixels.size()) == pixels.size(); }))
            return EXIT_FAILURE;
        collection += QStringLiteral("    <file>%1</file>\n").arg(nom);
    }
    collection += QStringLiteral("  </qresource>\n</RCC>\n");
    const QByteArray octets = collection.toUtf8();
    if (!ecrire(sortie.filePath(QStringLiteral("images_preparees.qrc")),
                [&octets](QIODevice &fichier) { return fichier.write(octets) == octets.size(); }))
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

// Renders the icon, drawn once as SVG, at the pixel sizes of the hicolor icon theme, so
// that no SVG converter is needed to build the tool.
//
// usage: lanepace_icone_png <icone.svg> <dossier> <taille>...
// writes <dossier>/<taille>x<taille>/apps/lanepacev1.png for each size.

#include "images_svg.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

void erreur(const QString &message)
{
    std::fputs(QStringLiteral("lanepace_icone_png : %1\n").arg(message).toLocal8Bit().constData(), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        erreur(QStringLiteral("usage : lanepace_icone_png <icone.svg> <dossier> <taille>..."));
        return EXIT_FAILURE;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QDir dossier(QString::fromLocal8Bit(argv[2]));

    QSvgRenderer rendu(source);
    if (!rendu.isValid()) {
        erreur(QStringLiteral("%1 n'est pas une image SVG lisible").arg(source));
        return EXIT_FAILURE;
    }

    for (int i = 3; i < argc; ++i) {
        bool nombre = false;
        const int taille = QString::fromLocal8Bit(argv[i]).toInt(&nombre);
        if (!nombre || taille < 1 || taille > 1024) {
            erreur(QStringLiteral("taille d'icône incorrecte : %1").arg(QString::fromLocal8Bit(argv[i])));
            return EXIT_FAILURE;
        }
        const QImage image = rendreSvg(source, QSize(taille, taille), 1.0);
        const QString sousDossier = QStringLiteral("%1x%1/apps").arg(taille);
        const QString chemin = dossier.filePath(sousDossier + QStringLiteral("/lanepacev1.png"));
        if (!dossier.mkpath(sousDossier) || !image.save(chemin, "PNG")) {
            erreur(QStringLiteral("impossible d'écrire %1").arg(chemin));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

#include "images_svg.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

QImage rendreSvg(const QString &fichier, QSize taille, qreal ratio)
{
    QImage image(QSize(static_cast<int>(std::ceil(taille.width() * ratio)), static_cast<int>(std::ceil(taille.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(fichier);
    if (rendu.isValid()) {
        QPainter peintre(&image);
        rendu.render(&peintre);
    }
    return image;
}

QList<ImagePreparee> imagesPreparees()
{
    using namespace Qt::Literals::StringLiterals;
    QList<ImagePreparee> images{
        {"fond"_L1, ressources::tailleFond},
        {"logo"_L1, ressources::tailleLogo},
        {"logo"_L1, ressources::tailleLogoRapport},
        {"curseur_main"_L1, ressources::tailleCurseur},
    };
    for (const auto bouton : {"bouton_ok"_L1, "bouton_ok_enfonce"_L1, "bouton_ac"_L1, "bouton_ac_enfonce"_L1, "bouton_print"_L1,
                              "bouton_print_enfonce"_L1, "bouton_print_inactif"_L1})
        images.append({bouton, ressources::tailleBouton});
    for (const int cote : ressources::cotesIcone)
        images.append({"icone"_L1, QSize(cote, cote)});
    return images;
}

QString fichierPrepare(const QString &nom, QSize taille)
{
    return QStringLiteral("%1_%2x%3.argb32").arg(nom).arg(taille.width()).arg(taille.height());
}

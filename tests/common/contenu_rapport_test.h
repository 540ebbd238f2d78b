#pragma once

#include "longueurs.h"
#include "nombres.h"
#include "rapport.h"
#include "tableau.h"
#include "temps.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

// What the window would hand to the report after calculating a race: the lists' texts,
// the labels and every cell of the grid, filled by the calculation core.
inline ContenuRapport contenuCalcule(const QString &distance, int heures, int minutes, int secondes, int centiemes,
                                     int pourcentage, const QString &bassin = QStringLiteral("Bassin de 25"))
{
    const QLocale locale;
    ContenuRapport c;
    c.distance = distance;
    c.heures = format00(heures);
    c.minutes = format00(minutes);
    c.secondes = format00(secondes);
    c.centiemes = format00(centiemes);
    c.pourcentage = QString::number(pourcentage);
    c.bassin = bassin;
    c.longueurs = libelleLongueurs(distance, bassin.endsWith(QLatin1String("50")) ? 1 : 0, locale).value_or(QString());
    c.avertissement = QStringLiteral("ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, "
                                     "vérifiez toujours l'exactitude et la cohérence des résultats des calculs.");

    c.grille[0][0] = QStringLiteral("METRES\\TEMPS");
    c.grille[0][1] = QStringLiteral("Ecart théorique à 100%");
    c.grille[0][2] = QStringLiteral("Tps de pass. théor. à 100%");
    c.grille[0][3] = QStringLiteral("Ecart théorique à %1%").arg(pourcentage);
    c.grille[0][4] = QStringLiteral("Tps de pass. théor. à %1%").arg(pourcentage);
    for (int r = 1; r < lignesGrille; ++r)
        c.grille[std::size_t(r)][0] = texteCourt(r * 12.5, locale);

    const SecondesFixes tc = tempsReference(std::int16_t(heures), std::int16_t(minutes), std::int16_t(secondes),
                                            SecondesFixes::depuisEntier(centiemes), locale);
    const SecondesFixes tx = tempsPourcentage(tc, std::int16_t(pourcentage), locale);
    c.tempsCible = texteTemps(tx);
    const TableauTemps tableau = tableauTemps(tc, tx, versEntier16(lireNombre(distance)), locale);
    for (int r = 1; r <= tableau.lignes; ++r)
        for (int col = 1; col < colonnesGrille; ++col)
            c.grille[std::size_t(r)][std::size_t(col)] = tableau.rangees[r - 1][std::size_t(col - 1)];
    return c;
}

inline std::int16_t lignesDe(const ContenuRapport &c)
{
    return nombreLignes(versEntier16(lireNombre(c.distance)));
}

// A stand-in for the logo: the size the window shows it at and, like the real one,
// rounded corners left transparent and a half-transparent layer on top.
inline QImage logoTest()
{
    QImage image(161, 53, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(200, 230, 250));
    peintre.drawRoundedRect(QRectF(0.5, 0.5, 160, 52), 7, 7);
    peintre.fillRect(QRect(10, 10, 60, 30), QColor(0, 0, 128));
    peintre.fillRect(QRect(40, 20, 80, 20), QColor(255, 255, 255, 217));
    return image;
}

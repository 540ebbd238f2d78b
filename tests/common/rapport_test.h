#pragma once

#include "course_test.h"
#include "nombres.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

// The sheet the window shows once it has calculated this race, every question answered OK.
inline FeuilleCourse feuilleTest(const QString &distance, int heures, int minutes, int secondes, int centiemes,
                                 int pourcentage, int bassin = 25)
{
    return feuilleAcceptee(listesCourse(distance, bassin, format00(heures), format00(minutes), format00(secondes),
                                        format00(centiemes), QString::number(pourcentage)),
                           QLocale());
}

// The same sheet as the window shows it once a list has changed: no table.
inline FeuilleCourse sansResultat(FeuilleCourse feuille)
{
    feuille.lignes.clear();
    feuille.tempsCible.clear();
    return feuille;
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

#pragma once

#include "images_svg.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Pictures are drawn from the SVG files compiled into the binary, rendered at the
// screen's device pixel ratio so they stay crisp when Qt scales the window; at a ratio of 1
// the picture rendered at build time is taken when there is one.
QPixmap imageSvg(const QString &ressource, QSize taille, qreal ratio);
// The picture rendered at build time for a ratio of 1 (":/lanepace/preparees/…"), or a
// null image when that size was not prepared.
QImage imagePreparee(const QString &ressource, QSize taille);
// The logo as the report's header band draws it.
QImage logoRapport();
QCursor curseurMain();

namespace ressources {
inline const QString fond = QStringLiteral(":/lanepace/fond.svg");
inline const QString icone = QStringLiteral(":/lanepace/icone.svg");
inline const QString logo = QStringLiteral(":/lanepace/logo.svg");
inline const QString curseur = QStringLiteral(":/lanepace/curseur_main.svg");
inline constexpr QPoint pointeCurseur{12, 1};
} // namespace ressources

// A picture drawn unscaled from the top-left corner, cut off where the widget ends.
class ImageFond : public QWidget
{
    Q_OBJECT

public:
    ImageFond(QString ressource, QSize taille, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QString m_ressource;
    QSize m_taille;
};

// The logo: a picture with a single border that reacts to clicks and pointer moves.
class ImageCliquable : public QFrame
{
    Q_OBJECT

public:
    ImageCliquable(QString ressource, QSize taille, QWidget *parent = nullptr);
    QPixmap image() const;

signals:
    void clique();
    void survole();

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;

private:
    QString m_ressource;
    QSize m_taille;
};

// A push button that shows only pictures: normal, pressed and, if given, disabled.
class BoutonImage : public QAbstractButton
{
    Q_OBJECT

public:
    BoutonImage(QString normal, QString enfonce, QString inactif, QWidget *parent = nullptr);

    enum class Etat { Normal, Enfonce, Inactif };
    // Which picture is on show now.
    Etat etat() const;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    const QString &ressource(Etat etat) const;

    QString m_normal;
    QString m_enfonce;
    QString m_inactif;
};

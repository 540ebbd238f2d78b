#include "images.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

#include <cmath>

QPixmap imageSvg(const QString &ressource, QSize taille, qreal ratio)
{
    const QString cle = QStringLiteral("lanepace:%1:%2x%3@%4").arg(ressource).arg(taille.width()).arg(taille.height()).arg(ratio);
    QPixmap enCache;
    if (QPixmapCache::find(cle, &enCache))
        return enCache;
    QImage image(QSize(static_cast<int>(std::ceil(taille.width() * ratio)), static_cast<int>(std::ceil(taille.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(ressource);
    if (rendu.isValid()) {
        QPainter peintre(&image);
        rendu.render(&peintre);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(cle, pixmap);
    return pixmap;
}

QImage logoRapport()
{
    return imageSvg(ressources::logo, ressources::tailleLogo * 4, 1.0).toImage();
}

QCursor curseurMain()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const qreal ratio = ecran ? ecran->devicePixelRatio() : 1.0;
    return QCursor(imageSvg(ressources::curseur, ressources::tailleCurseur, ratio), ressources::pointeCurseur.x(),
                   ressources::pointeCurseur.y());
}

ImageFond::ImageFond(QString ressource, QSize taille, QWidget *parent)
    : QWidget(parent), m_ressource(std::move(ressource)), m_taille(taille)
{
}

void ImageFond::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.drawPixmap(QPoint(0, 0), imageSvg(m_ressource, m_taille, devicePixelRatioF()));
}

ImageCliquable::ImageCliquable(QString ressource, QSize taille, QWidget *parent)
    : QFrame(parent), m_ressource(std::move(ressource)), m_taille(taille)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
}

QPixmap ImageCliquable::image() const
{
    return imageSvg(m_ressource, m_taille, devicePixelRatioF());
}

void ImageCliquable::paintEvent(QPaintEvent *evenement)
{
    QFrame::paintEvent(evenement);
    QPainter peintre(this);
    peintre.drawPixmap(contentsRect().topLeft(), image());
}

void ImageCliquable::mouseReleaseEvent(QMouseEvent *evenement)
{
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clique();
}

void ImageCliquable::mouseMoveEvent(QMouseEvent *)
{
    emit survole();
}

BoutonImage::BoutonImage(QString normal, QString enfonce, QString inactif, QWidget *parent)
    : QAbstractButton(parent), m_normal(std::move(normal)), m_enfonce(std::move(enfonce)), m_inactif(std::move(inactif))
{
    setFocusPolicy(Qt::StrongFocus);
}

BoutonImage::Etat BoutonImage::etat() const
{
    if (!isEnabled() && !m_inactif.isEmpty())
        return Etat::Inactif;
    return isDown() ? Etat::Enfonce : Etat::Normal;
}

const QString &BoutonImage::ressource(Etat etat) const
{
    switch (etat) {
    case Etat::Inactif:
        return m_inactif;
    case Etat::Enfonce:
        return m_enfonce;
    case Etat::Normal:
        break;
    }
    return m_normal;
}

void BoutonImage::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const QPixmap image = imageSvg(ressource(etat()), ressources::tailleBouton, devicePixelRatioF());
    const QRect cadre(QPoint((width() - ressources::tailleBouton.width()) / 2, (height() - ressources::tailleBouton.height()) / 2),
                      ressources::tailleBouton);
    if (!isEnabled() && m_inactif.isEmpty())
        peintre.setOpacity(0.45);
    peintre.drawPixmap(cadre.topLeft(), image);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cadre.adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &peintre, this);
    }
}

/*
 * Draws the program's pictures from its compiled SVG resources and keeps each rendering in
 * QPixmapCache under its resource, size and device pixel ratio. At a ratio of 1, imageSvg first
 * asks imagePreparee for the raw pixels prepared at build time and renders the SVG only when none
 * fit. The background, the clickable logo and the picture buttons call imageSvg on every paint
 * with their own ratio, so the cache spares them rendering again. The report logo and the hand
 * cursor go the same way.
 */
#include "images.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QScreen>
#include <QStyleOptionFocusRect>

QImage imagePreparee(const QString &ressource, QSize taille)
{
    // Outside any namespace, as Qt asks; the collection is a static library of its own.
    static const bool enregistrees = [] {
        Q_INIT_RESOURCE(images_preparees);
        return true;
    }();
    Q_UNUSED(enregistrees);
    const QString nom = QFileInfo(ressource).completeBaseName();
    // The formats are tried in order, and the first file that exists decides; a file of the wrong
    // size ends the search rather than trying the next format.
    for (const QImage::Format format : formatsPrepares) {
        const QResource pixels(QStringLiteral(":/lanepace/preparees/") + fichierPrepare(nom, taille, format));
        if (!pixels.isValid())
            continue;
        // Stored uncompressed, the pixels are read where the program holds them: the
        // background is neither decompressed nor copied at start. Anything else is not a
        // prepared picture, and the SVG is drawn instead.
        if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64(taille.width()) * taille.height() * 4)
            return {};
        const QImage image(pixels.data(), taille.width(), taille.height(), format);
        // QImage wants its lines 32-bit aligned; the collection's layout gives that (every
        // entry is a multiple of 4 bytes) but nothing promises it.
        return reinterpret_cast<quintptr>(pixels.data()) % alignof(QRgb) == 0 ? image : image.copy();
    }
    return {};
}

QPixmap imageSvg(const QString &ressource, QSize taille, qreal ratio)
{
    // The ratio is part of the key, so one picture shown on screens of ratio 1 and 2 is cached
    // twice, for example "…:32x32@2" beside "…:32x32@1".
    const QString cle = QStringLiteral("lanepace:%1:%2x%3@%4").arg(ressource).arg(taille.width()).arg(taille.height()).arg(ratio);
    QPixmap enCache;
    if (QPixmapCache::find(cle, &enCache))
        return enCache;
    // Prepared pictures exist only for a ratio of 1, so any other ratio goes straight to
    // rendering.
    QImage image = ratio == 1.0 ? imagePreparee(ressource, taille) : QImage();
    if (image.isNull())
        image = rendreSvg(ressource, taille, ratio);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(cle, pixmap);
    return pixmap;
}

QImage logoRapport()
{
    return imageSvg(ressources::logo, ressources::tailleLogoRapport, 1.0).toImage();
}

QCursor curseurMain()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    // Without a primary screen the cursor is drawn at a ratio of 1.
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
    // A click counts only when the left button is released over the widget, so dragging off it
    // before letting go cancels it.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clique();
}

void ImageCliquable::mouseMoveEvent(QMouseEvent *)
{
    // Mouse tracking is on, so this fires on every move over the logo, even with no button held.
    emit survole();
}

BoutonImage::BoutonImage(QString normal, QString enfonce, QString inactif, QWidget *parent)
    : QAbstractButton(parent), m_normal(std::move(normal)), m_enfonce(std::move(enfonce)), m_inactif(std::move(inactif))
{
    setFocusPolicy(Qt::StrongFocus);
}

BoutonImage::Etat BoutonImage::etat() const
{
    // A disabled button with no disabled picture keeps its normal or pressed picture; paintEvent
    // then draws it at 45% opacity.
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
    // This centres the picture; a widget smaller than tailleBouton gives negative offsets and cuts
    // both edges equally.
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

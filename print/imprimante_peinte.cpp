/*
 * Draws the report with one QPainter on the paged device a subclass provides, keeping font,
 * colour, unit and position in members so they outlive each document. Positions arrive in the
 * chosen unit and become device pixels as inches times the device's logical resolution. No
 * document is begun until the first drawing: preparer() asks the subclass's commencerDocument()
 * once per document, and documentFerme() lets the next drawing begin another. A refusal stores its
 * reason through echouer() for erreur() and answers false.
 */
#include "imprimante_peinte.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPen>

namespace {

QPageSize taillePapier(Papier papier)
{
    switch (papier) {
    case Papier::A4:
        return QPageSize(QPageSize::A4);
    }
    // Reached only by a value outside the enum; A4 keeps the page defined.
    return QPageSize(QPageSize::A4);
}

QString nomPapier(Papier papier)
{
    return taillePapier(papier).name();
}

} // namespace

bool ImprimantePeinte::setPapier(Papier papier)
{
    if (!peripherique().setPageSize(taillePapier(papier)))
        return echouer(QStringLiteral("Le format de papier %1 n'est pas disponible.").arg(nomPapier(papier)));
    return true;
}

bool ImprimantePeinte::setOrientation(Orientation orientation)
{
    const auto qt = orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    if (!peripherique().setPageOrientation(qt))
        return echouer(QStringLiteral("L'orientation du papier ne peut pas être choisie."));
    return true;
}

void ImprimantePeinte::setUnite(Unite unite)
{
    m_unite = unite;
}

void ImprimantePeinte::setPolice(const QString &nom)
{
    m_police.setFamily(nom);
}

void ImprimantePeinte::setTaille(float points)
{
    m_police.setPointSizeF(points);
}

void ImprimantePeinte::setGras(bool gras)
{
    m_police.setBold(gras);
}

void ImprimantePeinte::setItalique(bool italique)
{
    m_police.setItalic(italique);
}

void ImprimantePeinte::setCouleur(const QColor &couleur)
{
    m_couleur = couleur;
}

void ImprimantePeinte::setX(float x)
{
    m_x = x;
}

void ImprimantePeinte::setY(float y)
{
    m_y = y;
}

bool ImprimantePeinte::imprimerTexte(const QString &texte, bool finDeLigne)
{
    if (!preparer())
        return false;
    // Set on every call, because the font may have changed since the last text.
    m_peintre.setFont(m_police);
    const QFontMetricsF mesures(m_police, &peripherique());
    const double x = pixelsX(m_x);
    const double y = pixelsY(m_y);
    if (!texte.isEmpty()) {
        m_peintre.setPen(QPen(m_couleur));
        // drawText places the baseline at the point, so adding the ascent puts the text's top at
        // the current position.
        m_peintre.drawText(QPointF(x, y + mesures.ascent()), texte);
    }
    if (finDeLigne) {
        m_x = 0;
        // Metrics are in device pixels, and dividing by the pixels of one unit gives units. At a
        // logical 1200 dpi one centimetre is about 472.4 pixels, so a spacing of 236.2 pixels
        // moves y down 0.5 cm.
        m_y = float(m_y + mesures.lineSpacing() / pixelsY(1));
    } else {
        m_x = float(m_x + mesures.horizontalAdvance(texte) / pixelsX(1));
    }
    return true;
}

bool ImprimantePeinte::tracerLigne(float x1, float y1, float x2, float y2, const QColor &couleur)
{
    if (!preparer())
        return false;
    // Width 0 is Qt's cosmetic pen: one device pixel, the thinnest the device draws.
    m_peintre.setPen(QPen(couleur, 0));
    m_peintre.drawLine(QPointF(pixelsX(x1), pixelsY(y1)), QPointF(pixelsX(x2), pixelsY(y2)));
    return true;
}

bool ImprimantePeinte::dessinerImage(const QImage &image, float x, float y, float largeur, float hauteur)
{
    if (!preparer())
        return false;
    // Any transparency on the page (a picture's alpha channel becomes a soft mask) is
    // something PostScript cannot say: the print filters of a PostScript queue then turn
    // the whole page into one picture. The picture is laid on the page's white first, and
    // kept lossless rather than JPEG.
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        // RGB32 has no alpha channel; the picture is drawn over white, so its transparent parts
        // become white.
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter fond(&opaque);
        fond.drawImage(QPoint(0, 0), image);
    }
    m_peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    m_peintre.setRenderHint(QPainter::LosslessImageRendering);
    m_peintre.drawImage(QRectF(QPointF(pixelsX(x), pixelsY(y)), QSizeF(pixelsX(largeur), pixelsY(hauteur))), opaque);
    return true;
}

bool ImprimantePeinte::echouer(const QString &raison)
{
    m_erreur = raison;
    return false;
}

bool ImprimantePeinte::preparer()
{
    if (m_documentOuvert)
        return true;
    if (!commencerDocument())
        return false;
    m_documentOuvert = true;
    return true;
}

double ImprimantePeinte::pouces(double valeur) const
{
    switch (m_unite) {
    case Unite::Centimetre:
        // There are 2.54 cm to the inch: 5.08 cm is 2 inches, which is 2400 pixels at a logical
        // 1200 dpi.
        return valeur / 2.54;
    }
    return valeur;
}

double ImprimantePeinte::pixelsX(double valeur)
{
    return pouces(valeur) * peripherique().logicalDpiX();
}

double ImprimantePeinte::pixelsY(double valeur)
{
    return pouces(valeur) * peripherique().logicalDpiY();
}

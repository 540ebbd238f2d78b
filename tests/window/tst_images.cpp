/*
 * Checks the picture helpers from images.h against the SVG drawings they come from. Each picture
 * listed by imagesPreparees() must come back from imagePreparee with 32-bit aligned pixels and
 * match what rendreSvg draws at ratio 1. imageSvg must give the same pixels as a pixmap. Sizes
 * that are not prepared, and ratios other than 1, must still be drawn at the requested device
 * pixel ratio. formatPrepare is tried on three small images to see which format it picks. Images
 * are compared through ARGB32_Premultiplied so that pictures stored in different formats are
 * compared pixel by pixel.
 */
#include "images.h"

#include <QApplication>
#include <QTest>

// The pictures a start shows are taken as rendered at build time; they must be what the
// SVG drawings give today, and any other size or ratio must still be drawn.
class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void preparees_data();
    void preparees();
    void dessineesAuLancement_data();
    void dessineesAuLancement();
    void formatSelonTransparence_data();
    void formatSelonTransparence();
    void fondSansCanalAlpha();
};

namespace {

// Builds the resource path from a bare name, so "fond" gives ":/lanepace/fond.svg". Every test
// passes this same path to imagePreparee, rendreSvg and imageSvg, so all three look up one
// drawing.
QString svg(QStringView nom)
{
    return QStringLiteral(":/lanepace/%1.svg").arg(nom);
}

// Compares the image with a fully transparent one of the same size and format. Without this, two
// empty renders would pass the equality checks.
bool toutTransparent(const QImage &image)
{
    // A QImage built from a size alone holds uninitialised pixels, so the fill is needed before
    // comparing.
    QImage vide(image.size(), image.format());
    vide.fill(Qt::transparent);
    return image == vide;
}

} // namespace

void TestImages::preparees_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    // One data row per prepared picture, named by the picture and its width and height, so a
    // failure points to the exact size.
    for (const ImagePreparee &image : imagesPreparees()) {
        const QString nom(image.nom);
        QTest::addRow("%s %dx%d", qPrintable(nom), image.taille.width(), image.taille.height()) << nom << image.taille;
    }
}

void TestImages::preparees()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);

    // A null image here means this path and size pair is not in the prepared set.
    const QImage preparee = imagePreparee(svg(nom), taille);
    QVERIFY2(!preparee.isNull(), "not among the prepared pictures");
    // Pixel data is read as QRgb words, so its address must be a multiple of alignof(QRgb). Data
    // placed at an unaligned address fails this check.
    QCOMPARE(reinterpret_cast<quintptr>(preparee.constBits()) % alignof(QRgb), quintptr(0));
    // Prepared pictures stand for ratio 1.0, so the reference is drawn at that ratio.
    const QImage dessinee = rendreSvg(svg(nom), taille, 1.0);
    QVERIFY2(!toutTransparent(dessinee), "the drawing gives nothing to compare with");
    // Kept as RGB32, a picture with a transparent pixel would come back opaque there.
    QCOMPARE(preparee.convertToFormat(QImage::Format_ARGB32_Premultiplied), dessinee);

    // For a prepared size at ratio 1, the pixmap must carry ratio 1 and the same pixels as the
    // drawing.
    const QPixmap affichee = imageSvg(svg(nom), taille, 1.0);
    QCOMPARE(affichee.devicePixelRatio(), 1.0);
    QCOMPARE(affichee.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), dessinee);
}

void TestImages::dessineesAuLancement_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("background on a 2x screen") << QStringLiteral("fond") << ressources::tailleFond << 2.0;
    QTest::newRow("button on a 1.5x screen") << QStringLiteral("bouton_ok") << ressources::tailleBouton << 1.5;
    QTest::newRow("icon at a size not prepared") << QStringLiteral("icone") << QSize(64, 64) << 1.0;
    QTest::newRow("logo at a size not prepared") << QStringLiteral("logo") << QSize(80, 26) << 1.0;
}

void TestImages::dessineesAuLancement()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    QFETCH(qreal, ratio);

    // Rows at ratio 1 use sizes outside the prepared set; this checks that they really go through
    // drawing. Rows at other ratios skip the check.
    if (ratio == 1.0)
        QVERIFY(imagePreparee(svg(nom), taille).isNull());
    QImage dessinee = rendreSvg(svg(nom), taille, ratio);
    QVERIFY(!toutTransparent(dessinee));
    // Gives the reference image the ratio the pixmap is expected to carry.
    dessinee.setDevicePixelRatio(ratio);
    const QPixmap affichee = imageSvg(svg(nom), taille, ratio);
    QCOMPARE(affichee.devicePixelRatio(), ratio);
    // deviceIndependentSize is the pixel size divided by the ratio. It must come back to the
    // requested size, so at 2.0 the pixmap holds twice as many pixels in each direction.
    QCOMPARE(affichee.deviceIndependentSize().toSize(), taille);
    QCOMPARE(affichee.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), dessinee);
}

void TestImages::formatSelonTransparence_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("every pixel opaque") << QPoint(0, 0) << 255 << QImage::Format_RGB32;
    QTest::newRow("the first pixel clear") << QPoint(0, 0) << 0 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("the last pixel barely translucent") << QPoint(6, 2) << 254 << QImage::Format_ARGB32_Premultiplied;
}

void TestImages::formatSelonTransparence()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, alpha);
    QFETCH(QImage::Format, format);

    // A 7x3 image makes (6, 2) the last pixel. The data rows try both the first and the last
    // pixel, so a scan that skips either end is caught.
    QImage image(7, 3, QImage::Format_ARGB32_Premultiplied);
    // A QColor given without alpha is opaque. Only the one pixel set next can carry the alpha
    // under test.
    image.fill(QColor(20, 40, 200));
    image.setPixelColor(pixel, QColor(20, 40, 200, alpha));
    QCOMPARE(formatPrepare(image), format);
}

// The background fills the window: opaque, it is copied to the screen, not blended.
void TestImages::fondSansCanalAlpha()
{
    // The background is checked both as a prepared picture and through imageSvg, so neither path
    // may add an alpha channel.
    QCOMPARE(imagePreparee(svg(u"fond"), ressources::tailleFond).format(), QImage::Format_RGB32);
    QVERIFY(!imageSvg(svg(u"fond"), ressources::tailleFond, 1.0).hasAlphaChannel());
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"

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
};

namespace {

QString svg(QStringView nom)
{
    return QStringLiteral(":/lanepace/%1.svg").arg(nom);
}

bool toutTransparent(const QImage &image)
{
    QImage vide(image.size(), image.format());
    vide.fill(Qt::transparent);
    return image == vide;
}

} // namespace

void TestImages::preparees_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    for (const ImagePreparee &image : imagesPreparees()) {
        const QString nom(image.nom);
        QTest::addRow("%s %dx%d", qPrintable(nom), image.taille.width(), image.taille.height()) << nom << image.taille;
    }
}

void TestImages::preparees()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);

    const QImage preparee = imagePreparee(svg(nom), taille);
    QVERIFY2(!preparee.isNull(), "not among the prepared pictures");
    const QImage dessinee = rendreSvg(svg(nom), taille, 1.0);
    QVERIFY2(!toutTransparent(dessinee), "the drawing gives nothing to compare with");
    QCOMPARE(preparee.format(), dessinee.format());
    QCOMPARE(preparee, dessinee);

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

    if (ratio == 1.0)
        QVERIFY(imagePreparee(svg(nom), taille).isNull());
    QImage dessinee = rendreSvg(svg(nom), taille, ratio);
    QVERIFY(!toutTransparent(dessinee));
    dessinee.setDevicePixelRatio(ratio);
    const QPixmap affichee = imageSvg(svg(nom), taille, ratio);
    QCOMPARE(affichee.devicePixelRatio(), ratio);
    QCOMPARE(affichee.deviceIndependentSize().toSize(), taille);
    QCOMPARE(affichee.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), dessinee);
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"

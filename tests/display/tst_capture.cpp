// What a person sees of the window on a real X server: the pixels are read back from the
// screen, so a picture that fails to load or a control drawn over the background shows
// up here even when every widget property looks right.

#include "boites_qt.h"
#include "dialogue_pilote.h"
#include "fenetre_test.h"
#include "grille_resultats.h"
#include "images.h"
#include "notice.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Rectangles are in window coordinates (logical pixels); the capture is in device pixels.
QRect enPixels(const QImage &image, const QRect &zone)
{
    const qreal ratio = image.devicePixelRatio();
    return QRect(QPoint(qRound(zone.left() * ratio), qRound(zone.top() * ratio)),
                 QSize(qRound(zone.width() * ratio), qRound(zone.height() * ratio)));
}

// Mean colour of a rectangle of the capture.
QColor moyenne(const QImage &image, const QRect &zone)
{
    const QRect pixels = enPixels(image, zone);
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    }
    if (n == 0)
        return {};
    return QColor(int(r / n), int(g / n), int(b / n));
}

// Share of the rectangle's pixels within `ecart` of `couleur` on every channel.
double part(const QImage &image, const QRect &zone, const QColor &couleur, int ecart)
{
    const QRect pixels = enPixels(image, zone);
    qint64 proches = 0, n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QRgb p = image.pixel(x, y);
            ++n;
            if (std::abs(qRed(p) - couleur.red()) <= ecart && std::abs(qGreen(p) - couleur.green()) <= ecart
                && std::abs(qBlue(p) - couleur.blue()) <= ecart)
                ++proches;
        }
    }
    return n == 0 ? 0.0 : double(proches) / double(n);
}

// Mean of the absolute channel differences between two captures over a rectangle.
double difference(const QImage &a, const QImage &b, const QRect &zone)
{
    qint64 somme = 0, n = 0;
    const QRect pixels = enPixels(a, zone).intersected(a.rect()).intersected(b.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            ++n;
        }
    }
    return n == 0 ? 0.0 : double(somme) / double(3 * n);
}

int ecartCouleur(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QByteArray decrire(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()).toLatin1();
}

bool lavande(const QColor &c)
{
    return c.red() >= 180 && c.green() >= 180 && c.blue() >= 220 && c.blue() - c.red() >= 8;
}

bool marine(const QColor &c)
{
    return c.blue() >= 60 && c.blue() <= 170 && c.red() <= 70 && c.blue() - c.red() >= 40;
}

bool bleute(const QColor &c)
{
    return c.blue() >= 150 && c.blue() - c.red() >= 30;
}

// The picture is centred in the button; the middle of its upper part, above the caption,
// is the body seen through the glossy reflection.
QRect dessusBouton(const QRect &bouton)
{
    const int hautImage = bouton.top() + (bouton.height() - ressources::tailleBouton.height()) / 2;
    return QRect(QPoint(bouton.center().x() - 2, hautImage + 9), QSize(4, 3));
}

} // namespace

class TestCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fondDessine_data();
    void fondDessine();
    void boutonsIllustres_data();
    void boutonsIllustres();
    void imprimerInactifChangeDImage();
    void adresseWebCachee();
    void grilleBlanche();
    void barreDeMenus();
    void calculAffiche();
    void noticeLigneParLigne();

private:
    // The window as the X server shows it now, menu bar included.
    QImage capture() const;
    // Where a control sits in the capture.
    QRect zone(const QString &nom) const;
    QRect zone(const QWidget *w) const;
    QWidget *fond() const { return f->controle(QStringLiteral("zoneClient")); }

    std::unique_ptr<FenetreTest> f;
    QString dossierArtefacts;
};

QImage TestCapture::capture() const
{
    // Pending paints reach the server before the read-back: both go through the same connection.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QScreen *ecran = f->fenetre->screen();
    return ecran->grabWindow(f->fenetre->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect TestCapture::zone(const QWidget *w) const
{
    return QRect(w->mapTo(f->fenetre.get(), QPoint(0, 0)), w->size());
}

QRect TestCapture::zone(const QString &nom) const
{
    const QWidget *w = f->controle(nom);
    return w ? zone(w) : QRect();
}

void TestCapture::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    dossierArtefacts = QStringLiteral(LANEPACE_ARTEFACTS);
    QVERIFY(QDir().mkpath(dossierArtefacts));

    f = std::make_unique<FenetreTest>(true);
    QVERIFY(f->demarre);
    QVERIFY(QTest::qWaitForWindowExposed(f->fenetre.get()));
    QCOMPARE(fond()->size(), QSize(783, 550));
    // Exposed is not yet painted: wait until the picture has reached the screen.
    QTRY_VERIFY_WITH_TIMEOUT(lavande(moyenne(capture(), QRect(zone(fond()).topLeft() + QPoint(470, 35), QSize(6, 6)))), 10000);
    QVERIFY(capture().save(dossierArtefacts + QStringLiteral("/fenetre_depart.png")));
}

void TestCapture::cleanupTestCase()
{
    f.reset();
}

void TestCapture::fondDessine_data()
{
    QTest::addColumn<QPoint>("point");   // in the background widget
    QTest::addColumn<bool>("haut");

    // Free spots: between the Initialise and Calculate buttons, left of the web-address
    // line, and the left margin beside the grid and the warning line.
    QTest::newRow("entre les boutons") << QPoint(470, 35) << true;
    QTest::newRow("au-dessus des boutons") << QPoint(560, 40) << true;
    QTest::newRow("droite du logo") << QPoint(200, 20) << true;
    QTest::newRow("marge basse gauche") << QPoint(6, 540) << false;
    QTest::newRow("marge gauche sous la grille") << QPoint(14, 545) << false;
    QTest::newRow("marge droite basse") << QPoint(779, 544) << false;
}

void TestCapture::fondDessine()
{
    QFETCH(QPoint, point);
    QFETCH(bool, haut);
    const QImage image = capture();
    const QColor c = moyenne(image, QRect(zone(fond()).topLeft() + point, QSize(4, 4)));
    const QColor gris = fond()->palette().color(QPalette::Window);
    QVERIFY2(ecartCouleur(c, gris) > 6, decrire(c));
    if (haut)
        QVERIFY2(lavande(c), decrire(c));
    else
        QVERIFY2(marine(c), decrire(c));
}

void TestCapture::boutonsIllustres_data()
{
    QTest::addColumn<QString>("nom");
    for (const char *nom : {"boutonCalculer", "boutonInitialiser", "boutonImprimer"})
        QTest::newRow(nom) << QString::fromLatin1(nom);
}

void TestCapture::boutonsIllustres()
{
    QFETCH(QString, nom);
    const auto *bouton = f->controle<BoutonImage>(nom);
    QVERIFY(bouton);
    QVERIFY(bouton->isEnabled());
    const QColor c = moyenne(capture(), dessusBouton(zone(bouton)));
    QVERIFY2(bleute(c), decrire(c));
    QVERIFY2(ecartCouleur(c, bouton->palette().color(QPalette::Button)) > 30, decrire(c));
}

void TestCapture::imprimerInactifChangeDImage()
{
    auto *imprimer = f->controle<BoutonImage>(QStringLiteral("boutonImprimer"));
    QVERIFY(imprimer);
    const QRect r = zone(imprimer);
    const QRect dessus = dessusBouton(r);
    const QImage actif = capture();

    imprimer->setEnabled(false);
    QCOMPARE(imprimer->etat(), BoutonImage::Etat::Inactif);
    QTRY_VERIFY_WITH_TIMEOUT(difference(actif, capture(), r) > 20, 5000);
    const QColor c = moyenne(capture(), dessus);
    // The disabled picture is a pale grey pill, not the blue one.
    QVERIFY2(!bleute(c), decrire(c));
    QVERIFY2(std::abs(c.blue() - c.red()) < 25, decrire(c));
    // The other buttons are untouched.
    const QRect calculer = zone(QStringLiteral("boutonCalculer"));
    QCOMPARE(difference(actif, capture(), calculer), 0.0);

    imprimer->setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(difference(actif, capture(), r), 0.0, 5000);
}

void TestCapture::adresseWebCachee()
{
    auto *adresse = f->controle<QLabel>(QStringLiteral("adresseWeb"));
    QVERIFY(adresse);
    QVERIFY(adresse->isHidden());
    const QRect r = zone(adresse);
    QVERIFY(!r.isEmpty());
    const QColor lavandeEtiquette(211, 211, 235);
    QVERIFY2(part(capture(), r, lavandeEtiquette, 3) < 0.2, QByteArray::number(part(capture(), r, lavandeEtiquette, 3)));

    // The same measure does see the label when it is shown, so the line above can fail.
    adresse->show();
    QTRY_VERIFY_WITH_TIMEOUT(part(capture(), r, lavandeEtiquette, 3) > 0.5, 5000);
    adresse->hide();
    QTRY_VERIFY_WITH_TIMEOUT(part(capture(), r, lavandeEtiquette, 3) < 0.2, 5000);
}

void TestCapture::grilleBlanche()
{
    GrilleResultats *grille = f->grille();
    QVERIFY(grille->isVisible());
    const QRect r = zone(grille);
    QCOMPARE(r.size(), QSize(747, 355));
    const QImage image = capture();
    // Empty cells, headers and the area past the last column are white; only lines and
    // captions are not.
    const double blanc = part(image, r.adjusted(2, 2, -2, -2), Qt::white, 0);
    QVERIFY2(blanc > 0.7, QByteArray::number(blanc));
    // The distance column carries its captions: navy text in the fixed column.
    const QRect colonneDistances(r.topLeft() + QPoint(2, 20), QSize(grille->largeurColonne(0) - 4, 60));
    QVERIFY2(part(image, colonneDistances, Qt::white, 0) < 0.98, "distance captions missing");
}

void TestCapture::barreDeMenus()
{
    QMenuBar *barre = f->fenetre->menuBar();
    QVERIFY(barre->isVisible());
    const QRect r(barre->mapTo(f->fenetre.get(), QPoint(0, 0)), barre->size());
    QVERIFY(r.height() >= 15);
    QCOMPARE(r.bottom() + 1, zone(fond()).top());
    const QImage image = capture();
    QCOMPARE(image.height(), qRound((r.height() + 550) * image.devicePixelRatio()));
    // A plain bar with its captions: the window colour, not the picture, and dark letters.
    const QColor gris = barre->palette().color(QPalette::Window);
    const double uni = part(image, r, gris, 4);
    QVERIFY2(uni > 0.6, QByteArray::number(uni));
    const QRect legendes(r.topLeft(), QSize(200, r.height()));
    const double lettres = part(image, legendes, Qt::black, 90);
    QVERIFY2(lettres > 0.01, QByteArray::number(lettres));
    QVERIFY(image.copy(r).save(dossierArtefacts + QStringLiteral("/barre_menus.png")));
}

void TestCapture::calculAffiche()
{
    auto *temps = f->controle<QLabel>(QStringLiteral("tempsCible"));
    QVERIFY(temps);
    GrilleResultats *grille = f->grille();
    const QRect etiquette = zone(temps);
    const QImage avant = capture();

    f->choisirTemps(QStringLiteral("100"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("23"),
                    QStringLiteral("90"));
    f->calculer();
    QCOMPARE(temps->text(), QStringLiteral("00 : 01 ' : 07 '' : 35"));
    QCOMPARE(grille->texte(8, 4), QStringLiteral("00 : 01 ' : 07 '' : 35"));

    // The new time is drawn: red figures on the black label change.
    QTRY_VERIFY_WITH_TIMEOUT(difference(avant, capture(), etiquette) > 0.5, 5000);
    const QImage apres = capture();
    QVERIFY(part(apres, etiquette, Qt::red, 80) > 0.02);

    // The first body cell now holds text; the ninth row, past 100 m, stays empty.
    const int gauche = grille->largeurColonne(0);
    const int hauteur = grille->findChild<QTableView *>()->rowHeight(0);
    const QRect grilleZone = zone(grille);
    const QRect cellule1(grilleZone.topLeft() + QPoint(gauche + 4, hauteur + 3),
                         QSize(grille->largeurColonne(1) - 8, hauteur - 4));
    const QRect cellule9 = cellule1.translated(0, 8 * hauteur);
    QVERIFY2(part(avant, cellule1, Qt::white, 0) > 0.97, QByteArray::number(part(avant, cellule1, Qt::white, 0)));
    QVERIFY2(part(apres, cellule1, Qt::white, 0) < 0.95, QByteArray::number(part(apres, cellule1, Qt::white, 0)));
    QVERIFY2(part(apres, cellule9, Qt::white, 0) > 0.97, QByteArray::number(part(apres, cellule9, Qt::white, 0)));

    const QString chemin = dossierArtefacts + QStringLiteral("/fenetre.png");
    QFile::remove(chemin);
    QVERIFY(apres.save(chemin));
    QVERIFY(QImage(chemin).size() == apres.size());
}

void TestCapture::noticeLigneParLigne()
{
    // The notice as the real boxes show it over the window. Its eighteen lines drawn as
    // eighteen, the ink of the text spans less than eighteen line heights; one line more,
    // a word left alone on the next, and it spans more.
    QImage image;
    QRect texte, boite, ecran;
    int interligne = 0;
    quandOuvert<QMessageBox>(this, [&](QMessageBox &message) {
        const QLabel *libelle = message.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!libelle || !QTest::qWaitForWindowExposed(&message))
            return;
        texte = QRect(libelle->mapTo(&message, QPoint(0, 0)), libelle->size());
        boite = message.frameGeometry();
        ecran = message.screen()->availableGeometry();
        interligne = libelle->fontMetrics().lineSpacing();
        const auto saisir = [&message] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return message.screen()->grabWindow(message.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The text drawn at last, or after five seconds whatever the window shows.
        QElapsedTimer montre;
        montre.start();
        while ((image = saisir(), part(image, texte, Qt::black, 90) <= 0.02) && montre.elapsed() < 5000)
            QTest::qWait(50);
    });
    BoitesQt boites(f->fenetre.get());
    boites.afficher(boiteNotice());
    QVERIFY(!image.isNull());
    QVERIFY(part(image, texte, Qt::black, 90) > 0.02);
    QVERIFY(image.save(dossierArtefacts + QStringLiteral("/notice.png")));

    QVERIFY2(ecran.contains(boite), qPrintable(QStringLiteral("%1 px wide").arg(boite.width())));
    const QRect pixels = enPixels(image, texte).intersected(image.rect());
    int haut = -1, bas = -1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                if (haut < 0)
                    haut = y;
                bas = y;
                break;
            }
        }
    }
    QVERIFY(haut >= 0);
    const double lignes = (bas - haut + 1) / (interligne * image.devicePixelRatio());
    QVERIFY2(lignes > 17.0 && lignes < 18.0, QByteArray::number(lignes));
}

int main(int argc, char *argv[])
{
    // This test is about the real X server; a platform inherited from the caller's
    // environment (offscreen) would make every pixel check meaningless.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("tst_capture: DISPLAY is not set; start an X server (Xvfb) and export DISPLAY\n", stderr);
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture.moc"

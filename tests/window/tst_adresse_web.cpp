#include "fenetre_test.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

// The web address at the top of the window and the pointer: over the logo it shows; over
// the address it hides and the "?" menu drops down, once per appearance.
class TestAdresseWeb : public QObject
{
    Q_OBJECT

private slots:
    void logoMontreAdresse();
    void adresseOuvreLeMenuUneFois();
    void autreEtiquetteSansEffet();
};

namespace {

struct Survol
{
    FenetreTest f;
    QWidget *logo = f.controle(u"logo"_s);
    QWidget *adresse = f.controle(u"adresseWeb"_s);
    QMenu *menuAide = f.controle<QMenu>(u"menuAide"_s);

    Survol()
    {
        QApplication::setActiveWindow(f.fenetre.get());
        (void)QTest::qWaitForWindowActive(f.fenetre.get());
    }

    void survoler(QWidget *w) { QTest::mouseMove(w, w->rect().center()); }
};

} // namespace

void TestAdresseWeb::logoMontreAdresse()
{
    Survol s;
    QVERIFY(s.logo && s.adresse && s.menuAide);
    QVERIFY(!s.adresse->isVisible());

    s.survoler(s.logo);
    QTRY_VERIFY(s.adresse->isVisible());
    // Moving on over the logo changes nothing more.
    QTest::mouseMove(s.logo, s.logo->rect().topLeft() + QPoint(5, 5));
    QVERIFY(s.adresse->isVisible());
    QVERIFY(!s.menuAide->isVisible());
    QVERIFY(s.f.dialogues.boites.isEmpty());
}

void TestAdresseWeb::adresseOuvreLeMenuUneFois()
{
    Survol s;
    for (int apparition = 1; apparition <= 2; ++apparition) {
        s.survoler(s.logo);
        QTRY_VERIFY(s.adresse->isVisible());

        s.survoler(s.adresse);
        QVERIFY(!s.adresse->isVisible());
        QTRY_VERIFY(s.menuAide->isVisible());
        QCOMPARE(s.f.fenetre->menuBar()->activeAction(), s.menuAide->menuAction());
        QCOMPARE(s.menuAide->actions().constLast()->text(), u"Site &Web"_s);
        s.menuAide->close();
        QTRY_VERIFY(!s.menuAide->isVisible());

        // The address is gone: moving again where it was opens nothing.
        QTest::mouseMove(s.f.fenetre.get(), s.adresse->mapTo(s.f.fenetre.get(), s.adresse->rect().center() + QPoint(20, 0)));
        QTest::qWait(50);
        QVERIFY(!s.menuAide->isVisible());
        QVERIFY(!s.adresse->isVisible());
    }
}

void TestAdresseWeb::autreEtiquetteSansEffet()
{
    Survol s;
    s.survoler(s.logo);
    QTRY_VERIFY(s.adresse->isVisible());
    for (const QString &nom : {u"signePourcent"_s, u"tempsCible"_s, u"longueurs"_s, u"avertissement"_s}) {
        s.survoler(s.f.controle(nom));
        QTest::qWait(20);
        QVERIFY2(s.adresse->isVisible(), qPrintable(nom));
        QVERIFY2(!s.menuAide->isVisible(), qPrintable(nom));
    }
}

QTEST_MAIN(TestAdresseWeb)
#include "tst_adresse_web.moc"

// From the real window on a real X server to the desktop's programs: the "?" menu's
// Contact and Site Web items through QDesktopServices, the real xdg-mime and xdg-open,
// down to a recording program registered in a private desktop for mailto: and https:.

#include "bureau_prive.h"
#include "courrier_bureau.h"
#include "dialogues_script.h"
#include "doubles_impression.h"
#include "fenetre_principale.h"
#include "instance_script.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString adresseCourriel =
    u"mailto:contact@lanepacev1.fr?subject=%C3%80%20PROPOS%20D%27LANEPACv1&body=CRITIQUE%20CONSTRUCTIVE%20%3A"_s;
const QString adresseWeb = u"https://www.lanepacev1.fr"_s;

// xdg-open runs detached: arrivals are awaited, then a little more for a stray extra one.
constexpr int attenteArrivee = 20000;
constexpr int attenteRetardataire = 1000;

// The window with the desktop's own mail session and opener.
struct FenetreBureau
{
    DialoguesScript dialogues;
    InstanceScript instance;
    OuvreurBureau ouvreur;
    CourrierBureau courrier{ouvreur};
    ServiceScript imprimantes;
    ChoixScript choixFichier;
    FenetrePrincipale fenetre{Plateforme{dialogues, instance, ouvreur, courrier, imprimantes, choixFichier}};

    FenetreBureau()
    {
        (void)fenetre.demarrer();
        fenetre.show();
        (void)QTest::qWaitForWindowExposed(&fenetre);
    }

    void choisir(const QString &action) { fenetre.findChild<QAction *>(action)->trigger(); }
};

} // namespace

class TestFenetreBureau : public QObject
{
    Q_OBJECT

private slots:
    void contactEtSite();
    void sansProgrammeCourriel();
};

void TestFenetreBureau::contactEtSite()
{
    BureauPrive bureau({u"mailto"_s, u"https"_s});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    FenetreBureau f;

    f.choisir(u"actionContact"_s);
    QTRY_COMPARE_WITH_TIMEOUT(bureau.recus().size(), 1, attenteArrivee);
    f.choisir(u"actionSiteWeb"_s);
    QTRY_COMPARE_WITH_TIMEOUT(bureau.recus().size(), 2, attenteArrivee);
    QTest::qWait(attenteRetardataire);

    QCOMPARE(bureau.recus(), (QStringList{adresseCourriel, adresseWeb}));
    QCOMPARE(bureau.navigateur(), QStringList());
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestFenetreBureau::sansProgrammeCourriel()
{
    BureauPrive bureau({u"https"_s});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    FenetreBureau f;

    f.choisir(u"actionContact"_s);
    QCOMPARE(f.dialogues.boites, QList<Boite>{boiteEchecConnexion()});
    // Had the address gone out all the same, xdg-open would have given it to the catch-all.
    QTest::qWait(attenteRetardataire);
    QCOMPARE(bureau.recus(), QStringList());
    QCOMPARE(bureau.navigateur(), QStringList());
}

int main(int argc, char *argv[])
{
    // QDesktopServices opens nothing on the offscreen platform: this needs the X server.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("tst_fenetre_bureau: DISPLAY is not set; start an X server (Xvfb) and export DISPLAY\n", stderr);
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setStyle(u"Fusion"_s);
    TestFenetreBureau test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenetre_bureau.moc"

// The whole chain on a real X server: envoyerMail and ouvrirSiteWeb with the desktop
// session and opener, QDesktopServices, the real xdg-open and xdg-mime, down to a recording
// program registered in a private desktop (bureau_prive.sh) for mailto: and https:.

#include "bureau_prive.h"
#include "courrier_bureau.h"
#include "doubles_bureau.h"
#include "site_web.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

namespace {

QString adresseCourriel()
{
    return QStringLiteral(
        "mailto:contact@lanepacev1.fr?subject=%C3%80%20PROPOS%20D%27LANEPACv1&body=CRITIQUE%20CONSTRUCTIVE%20%3A");
}

QString adresseWeb()
{
    return QStringLiteral("https://www.lanepacev1.fr");
}

// xdg-open runs detached and finishes in its own time: arrivals are awaited, and once the
// last expected one is in, a stray extra would have had ample time to arrive too.
constexpr int attenteArrivee = 20000;
constexpr int attenteRetardataire = 1000;

} // namespace

class TestBureauReel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void courrielEtSite();
    void sansProgrammeCourriel();
};

void TestBureauReel::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(),
             "xdg-open is missing: install xdg-utils");
}

void TestBureauReel::courrielEtSite()
{
    BureauPrive bureau({QStringLiteral("mailto"), QStringLiteral("https")});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur);
    DialoguesScript boites;

    envoyerMail(courrier, boites, false);
    QTRY_COMPARE_WITH_TIMEOUT(bureau.recus().size(), 1, attenteArrivee);
    ouvrirSiteWeb(ouvreur, boites, false);
    QTRY_COMPARE_WITH_TIMEOUT(bureau.recus().size(), 2, attenteArrivee);
    QTest::qWait(attenteRetardataire);

    QCOMPARE(bureau.recus(), (QStringList{adresseCourriel(), adresseWeb()}));
    QCOMPARE(bureau.navigateur(), QStringList());
    QVERIFY(boites.boites.isEmpty());
}

void TestBureauReel::sansProgrammeCourriel()
{
    BureauPrive bureau({QStringLiteral("https")});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur);
    DialoguesScript boites;

    envoyerMail(courrier, boites, false);
    QCOMPARE(boites.boites, QList<Boite>{boiteEchecConnexion()});

    // The web address shows the chain at work. Had the mail been handed over all the same,
    // xdg-open, finding no handler, would have given it to $BROWSER: the catch-all.
    ouvrirSiteWeb(ouvreur, boites, false);
    QTRY_COMPARE_WITH_TIMEOUT(bureau.recus().size(), 1, attenteArrivee);
    QTest::qWait(attenteRetardataire);

    QCOMPARE(bureau.recus(), QStringList{adresseWeb()});
    QCOMPARE(bureau.navigateur(), QStringList());
    QCOMPARE(boites.boites.size(), 1);
}

int main(int argc, char *argv[])
{
    // QDesktopServices opens nothing on the offscreen platform: this needs the X server.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("tst_bureau_reel: DISPLAY is not set; start an X server (Xvfb) and export DISPLAY\n", stderr);
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    TestBureauReel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bureau_reel.moc"

// ouvrirSiteWeb: the author's address handed to the desktop, nothing during a print, the
// address in a box when no browser could be given it, the error box for anything else.

#include "contact.h"
#include "doubles_bureau.h"
#include "recepteur_url.h"
#include "site_web.h"

#include <QTest>

#include <new>

// Checks ouvrirSiteWeb against a recording opener (success, refusal, print in progress, exception)
// and once through QDesktopServices.
class TestSiteWeb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adresse();
    void ouverture_data();
    void ouverture();
    void echec();
    void ouvreurBureau();
};

// The fully encoded form must equal the constant, so parsing into QUrl leaves the text the label
// shows unchanged.
void TestSiteWeb::adresse()
{
    // The label shows the constant as it stands; the browser must get that same text.
    QCOMPARE(adresseSiteWeb().toString(QUrl::FullyEncoded), QString::fromUtf8(contact::adresseSiteWeb));
    QVERIFY(adresseSiteWeb().isValid());
}

void TestSiteWeb::ouverture_data()
{
    QTest::addColumn<bool>("impressionEnCours");
    QTest::addColumn<bool>("reponseBureau");
    QTest::addColumn<int>("ouvertures");
    QTest::addColumn<QList<Boite>>("boitesAttendues");

    QTest::newRow("browser opens the site") << false << true << 1 << QList<Boite>{};
    // A refused opening still counts one attempt, then shows the site's address in a box.
    QTest::newRow("no browser: the address in a box")
        << false << false << 1
        << QList<Boite>{Boite{QStringLiteral("Aucun navigateur n'a pu ouvrir le site web.\rSon adresse : https://www.lanepacev1.fr"),
                              QStringLiteral("LANEPACEv1 - ERREUR/Navigateur"), Icone::Critique, Boutons::Ok, Reponse::Ok}};
    // During a print nothing is attempted, even though the opener would refuse.
    QTest::newRow("during a print: nothing") << true << false << 0 << QList<Boite>{};
}

void TestSiteWeb::ouverture()
{
    QFETCH(bool, impressionEnCours);
    QFETCH(bool, reponseBureau);
    QFETCH(int, ouvertures);
    QFETCH(QList<Boite>, boitesAttendues);

    OuvreurEnregistre ouvreur;
    ouvreur.reponse = reponseBureau;
    DialoguesScript boites;
    ouvrirSiteWeb(ouvreur, boites, impressionEnCours);

    // Every recorded attempt must carry the same https address.
    QCOMPARE(ouvreur.adresses.size(), ouvertures);
    for (const QUrl &adresse : std::as_const(ouvreur.adresses))
        QCOMPARE(adresse, QUrl(QStringLiteral("https://www.lanepacev1.fr")));
    QCOMPARE(boites.boites, boitesAttendues);
}

void TestSiteWeb::echec()
{
    OuvreurEnregistre ouvreur;
    // The hook throws while the opening is in progress. ouvrirSiteWeb must turn the exception into
    // a single error box, not let it escape.
    ouvreur.pendantOuverture = [] { throw std::bad_alloc(); };
    DialoguesScript boites;
    ouvrirSiteWeb(ouvreur, boites, false);

    QCOMPARE(boites.boites.size(), 1);
    const Boite &b = boites.boites.constFirst();
    QCOMPARE(b.titre, QStringLiteral("LANEPACEv1 - ERREUR/Navigateur"));
    // This box uses '\n' as its line break, where the other boxes use '\r'.
    QCOMPARE(b.texte, QStringLiteral("Erreur N° 7\nMémoire insuffisante"));
    QCOMPARE(b.icone, Icone::Critique);
    QCOMPARE(b.boutons, Boutons::Ok);
}

void TestSiteWeb::ouvreurBureau()
{
    // Through QDesktopServices, the address as xdg-open would receive it.
    RecepteurUrl recepteur(QStringLiteral("https"));
    OuvreurBureau ouvreur;
    DialoguesScript boites;
    ouvrirSiteWeb(ouvreur, boites, false);
    // The print-time call adds nothing, so the receiver holds exactly one address.
    ouvrirSiteWeb(ouvreur, boites, true);

    QCOMPARE(recepteur.recues, QList<QByteArray>{QByteArrayLiteral("https://www.lanepacev1.fr")});
    QVERIFY(boites.boites.isEmpty());
}

QTEST_MAIN(TestSiteWeb)
#include "tst_site_web.moc"

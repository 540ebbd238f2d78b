#include "fenetre_test.h"
#include "notice.h"
#include "site_web.h"

using namespace Qt::StringLiterals;

// The "?" menu and the logo: the notice box, the contact e-mail and the web link, and
// their silence while a print is in progress.
class TestInformation : public QObject
{
    Q_OBJECT

private slots:
    void notice_data();
    void notice();
    void contact();
    void contactSansMessagerie();
    void siteWeb();
    void rienPendantUneImpression_data();
    void rienPendantUneImpression();
};

void TestInformation::notice_data()
{
    QTest::addColumn<bool>("parLeLogo");
    QTest::newRow("click on the logo") << true;
    QTest::newRow("About item of the ? menu") << false;
}

void TestInformation::notice()
{
    QFETCH(bool, parLeLogo);
    FenetreTest f;
    if (parLeLogo) {
        QWidget *logo = f.controle(u"logo"_s);
        QTest::mouseClick(logo, Qt::LeftButton, {}, logo->rect().center());
    } else {
        f.action(u"actionAPropos"_s)->trigger();
    }
    QCOMPARE(f.dialogues.boites, QList<Boite>{boiteNotice()});
    QCOMPARE(f.dialogues.boites.first().titre, u"LANEPACEv1 - CONTRAT DE LICENCE UTILISATEUR FINAL"_s);
}

void TestInformation::contact()
{
    FenetreTest f;
    f.action(u"actionContact"_s)->trigger();
    QCOMPARE(f.courrier.proposes.size(), 1);
    QCOMPARE(f.courrier.proposes.first().destinataire, u"contact@lanepacev1.fr"_s);
    QCOMPARE(f.courrier.proposes.first().objet, u"À PROPOS D'LANEPACv1"_s);
    QCOMPARE(f.courrier.proposes.first().texte, u"CRITIQUE CONSTRUCTIVE :"_s);
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestInformation::contactSansMessagerie()
{
    FenetreTest f;
    f.courrier.issue = IssueCourrier::SansProgramme;
    f.action(u"actionContact"_s)->trigger();
    QCOMPARE(f.dialogues.boites, QList<Boite>{boiteEchecConnexion()});
    QCOMPARE(f.courrier.proposes.size(), 1);
}

void TestInformation::siteWeb()
{
    FenetreTest f;
    f.action(u"actionSiteWeb"_s)->trigger();
    QCOMPARE(f.ouvreur.adresses, QList<QUrl>{adresseSiteWeb()});
    // The address opened is the one the window shows.
    QCOMPARE(adresseSiteWeb().toString(), f.controle<QLabel>(u"adresseWeb"_s)->text());
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestInformation::rienPendantUneImpression_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("contact e-mail") << u"actionContact"_s;
    QTest::newRow("web site") << u"actionSiteWeb"_s;
}

void TestInformation::rienPendantUneImpression()
{
    QFETCH(QString, action);
    FenetreTest f;
    // A running print holds its command disabled, and its button with it.
    f.action(u"actionImprimer"_s)->setEnabled(false);
    QVERIFY(!f.controle(u"boutonImprimer"_s)->isEnabled());
    f.courrier.issue = IssueCourrier::SansProgramme;

    f.action(action)->trigger();

    QVERIFY(f.courrier.proposes.isEmpty());
    QVERIFY(f.ouvreur.adresses.isEmpty());
    QVERIFY(f.dialogues.boites.isEmpty());
}

QTEST_MAIN(TestInformation)
#include "tst_information.moc"

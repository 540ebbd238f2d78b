/*
 * Tests the information commands of a FenetreTest window against doubles. f.courrier records the
 * e-mails proposed and returns the issue it is given. f.ouvreur records the URLs opened and
 * returns reponse. f.dialogues records the boxes shown. Expected boxes come from boiteNotice,
 * boiteEchecConnexion, boiteCourrielNonOuvert and boiteSiteNonOuvert, and the address from
 * adresseSiteWeb, so the tests check that the window uses them rather than their wording. The last
 * test disables the print action to stand for a print in progress and checks that mail and web do
 * nothing.
 */
#include "fenetre_test.h"
#include "notice.h"
#include "site_web.h"

using namespace Qt::StringLiterals;

// Registers Boite as a metatype so that it can be a QTest data column.
Q_DECLARE_METATYPE(Boite)

// The "?" menu and the logo: the notice box, the contact e-mail and the web link, the box
// that gives the address when the desktop cannot open it, and their silence while a print is
// in progress.
class TestInformation : public QObject
{
    Q_OBJECT

private slots:
    void notice_data();
    void notice();
    void contact();
    void contactNonOuvert_data();
    void contactNonOuvert();
    void siteWeb();
    void siteWebNonOuvert();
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
        // A left click at the logo's centre, the same way a user reaches the notice.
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
    // One mail is proposed and no box is shown when the mail double succeeds.
    QCOMPARE(f.courrier.proposes.size(), 1);
    QCOMPARE(f.courrier.proposes.first().destinataire, u"contact@lanepacev1.fr"_s);
    QCOMPARE(f.courrier.proposes.first().objet, u"À PROPOS D'LANEPACv1"_s);
    QCOMPARE(f.courrier.proposes.first().texte, u"CRITIQUE CONSTRUCTIVE :"_s);
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestInformation::contactNonOuvert_data()
{
    QTest::addColumn<IssueCourrier>("issue");
    QTest::addColumn<Boite>("boite");
    // Each failure reported by the mail double has its own box.
    QTest::newRow("no mail program") << IssueCourrier::SansProgramme << boiteEchecConnexion();
    QTest::newRow("the mail program could not be opened") << IssueCourrier::Echec << boiteCourrielNonOuvert();
}

void TestInformation::contactNonOuvert()
{
    QFETCH(IssueCourrier, issue);
    QFETCH(Boite, boite);
    FenetreTest f;
    f.courrier.issue = issue;
    f.action(u"actionContact"_s)->trigger();
    QCOMPARE(f.dialogues.boites, QList<Boite>{boite});
    // The mail is still proposed once before the failure box appears.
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

void TestInformation::siteWebNonOuvert()
{
    FenetreTest f;
    // The URL double reports that the address could not be opened.
    f.ouvreur.reponse = false;
    f.action(u"actionSiteWeb"_s)->trigger();
    QCOMPARE(f.ouvreur.adresses, QList<QUrl>{adresseSiteWeb()});
    QCOMPARE(f.dialogues.boites, QList<Boite>{boiteSiteNonOuvert()});
    // The box gives the address the window shows, to type in a browser.
    QVERIFY(f.dialogues.boites.constFirst().texte.endsWith(f.controle<QLabel>(u"adresseWeb"_s)->text()));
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
    // Both doubles are set to fail, so any action that ran would leave a box behind and break the
    // last check.
    f.courrier.issue = IssueCourrier::SansProgramme;
    f.ouvreur.reponse = false;

    f.action(action)->trigger();

    QVERIFY(f.courrier.proposes.isEmpty());
    QVERIFY(f.ouvreur.adresses.isEmpty());
    QVERIFY(f.dialogues.boites.isEmpty());
}

QTEST_MAIN(TestInformation)
#include "tst_information.moc"

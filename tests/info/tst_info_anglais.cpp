// The notice box and the contact texts in English, as an English desktop gets them: the
// catalogue's words in the notice's four paragraphs, none of the French lines, lines that keep
// the box narrow; the mail failure box, the e-mail's subject and body and the browser's error
// title.

#include "courrier.h"
#include "langue_test.h"
#include "lanepace_version.h"
#include "notice.h"
#include "site_web.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestInfoAnglais : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void notice();
    void contact();

private:
    std::unique_ptr<LangueTest> m_langue;
    QSet<QString> m_francais;
};

void TestInfoAnglais::initTestCase()
{
    m_langue = std::make_unique<LangueTest>(Langue::Anglais);
    QVERIFY(m_langue->anglais());
    m_francais = sourcesTraduites();
    QVERIFY(m_francais.contains(u"L'auteur de LANEPACEv1"_s));
}

void TestInfoAnglais::cleanupTestCase()
{
    m_langue.reset();
}

void TestInfoAnglais::notice()
{
    const Boite boite = boiteNotice();
    QCOMPARE(boite.titre, u"LANEPACEv1 - END USER LICENSE AGREEMENT"_s);
    const QStringList lignes = boite.texte.split(retourChariot);
    QCOMPARE(lignes.constFirst(), QLatin1String(lanepace::nomProduit) + u" - Swimming Time Calculations"_s);
    QCOMPARE(lignes.constLast(), u"The author of LANEPACEv1"_s);
    QVERIFY(!boite.texte.contains(QChar(10)));

    // The same four paragraphs as in French, and no French line left.
    const QStringList paragraphes = boite.texte.split(QString(2, retourChariot));
    QCOMPARE(paragraphes.size(), 4);
    QVERIFY(paragraphes.at(1).startsWith(u"This software is provided without any warranty"_s));
    for (const QString &ligne : lignes) {
        QVERIFY2(!m_francais.contains(ligne), qPrintable(ligne));
        QVERIFY2(ligne.size() <= 82, qPrintable(ligne));
    }
}

void TestInfoAnglais::contact()
{
    QCOMPARE(boiteEchecConnexion(),
             (Boite{u"Connection cancelled"_s, u"LANEPACEv1 - ERROR/Mailing"_s, Icone::Critique, Boutons::Ok, Reponse::Ok}));
    QCOMPARE(objetCourriel.toString(), u"ABOUT LANEPACv1"_s);
    QCOMPARE(texteCourriel.toString(), u"CONSTRUCTIVE FEEDBACK:"_s);
    QCOMPARE(titreErreurNavigateur(), u"LANEPACEv1 - ERROR/Browser"_s);
    QCOMPARE(boiteCourrielNonOuvert(),
             (Boite{u"The mail program could not be opened.\rWrite to: contact@lanepacev1.fr"_s,
                    u"LANEPACEv1 - ERROR/Mailing"_s, Icone::Critique, Boutons::Ok, Reponse::Ok}));
    QCOMPARE(boiteSiteNonOuvert(),
             (Boite{u"No browser could open the web site.\rIts address: https://www.lanepacev1.fr"_s,
                    u"LANEPACEv1 - ERROR/Browser"_s, Icone::Critique, Boutons::Ok, Reponse::Ok}));
}

QTEST_GUILESS_MAIN(TestInfoAnglais)
#include "tst_info_anglais.moc"

// envoyerMail over a recording mail program: the message handed over, which failures the
// user hears about, and the mailto: address the desktop receives.

#include "contact.h"
#include "courrier.h"
#include "doubles_bureau.h"

#include <QTest>
#include <QUrlQuery>

// Drives envoyerMail over a SessionEnregistree, which records each proposed message and reports
// back a chosen IssueCourrier, and a DialoguesScript, which collects every box. It also checks
// that adresseMailto encodes a message and decodes back to the same recipient, subject and body.
class TestCourrier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void message_data();
    void message();
    void pendantImpression();
    void adresse_data();
    void adresse();
};

void TestCourrier::message_data()
{
    QTest::addColumn<IssueCourrier>("issue");
    // Each row pairs the outcome the session reports with the box text expected for it. A null
    // text means no box may appear, and message() returns early on it.
    QTest::addColumn<QString>("texte");   // the box's, none when empty

    // Montre is the one outcome that must stay silent.
    QTest::newRow("shown in the mail program: no box") << IssueCourrier::Montre << QString();
    QTest::newRow("no mail program") << IssueCourrier::SansProgramme << QStringLiteral("Annuler la connection");
    // A desktop that did not answer, or could not hand the message over: the coach still
    // gets the address to write to.
    QTest::newRow("the mail program not opened: the address")
        << IssueCourrier::Echec
        << QStringLiteral("Le programme de courrier n'a pas pu être ouvert.\rÉcrivez à l'adresse : contact@lanepacev1.fr");
}

void TestCourrier::message()
{
    QFETCH(IssueCourrier, issue);
    QFETCH(QString, texte);

    SessionEnregistree session;
    session.issue = issue;
    DialoguesScript boites;
    // False means no print is in progress; pendantImpression runs the same call with true.
    envoyerMail(session, boites, false);

    // The author's address, the subject and the first line, every time.
    QCOMPARE(session.proposes.size(), 1);
    QCOMPARE(session.proposes.first().destinataire, QString::fromUtf8(contact::adresseCourriel));
    QCOMPARE(session.proposes.first().objet, QStringLiteral("À PROPOS D'LANEPACv1"));
    QCOMPARE(session.proposes.first().texte, QStringLiteral("CRITIQUE CONSTRUCTIVE :"));
    if (texte.isEmpty()) {
        QVERIFY(boites.boites.isEmpty());
        return;
    }
    // A failing outcome gives one box, never a chain of boxes.
    QCOMPARE(boites.boites.size(), 1);
    const Boite &b = boites.boites.constFirst();
    QCOMPARE(b.texte, texte);
    QCOMPARE(b.titre, QStringLiteral("LANEPACEv1 - ERREUR/Mailing"));
    QCOMPARE(b.icone, Icone::Critique);
    QCOMPARE(b.boutons, Boutons::Ok);
}

void TestCourrier::pendantImpression()
{
    SessionEnregistree session;
    session.issue = IssueCourrier::SansProgramme;
    DialoguesScript boites;
    // SansProgramme would show a box outside a print, so the empty lists show that the print stops
    // the call before any proposal.
    envoyerMail(session, boites, true);

    QVERIFY(session.proposes.isEmpty());
    QVERIFY(boites.boites.isEmpty());
}

void TestCourrier::adresse_data()
{
    QTest::addColumn<QString>("destinataire");
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("encodee");

    // This row is built from the same constants envoyerMail uses, so the expected bytes pin the
    // real contact message.
    QTest::newRow("the contact message")
        << QString::fromUtf8(contact::adresseCourriel) << objetCourriel.toString() << texteCourriel.toString()
        << QByteArrayLiteral("mailto:contact@lanepacev1.fr"
                             "?subject=%C3%80%20PROPOS%20D%27LANEPACv1&body=CRITIQUE%20CONSTRUCTIVE%20%3A");
    // Left raw, '+' could read back as a space, '=' and '&' would split fields, and "x&body=y"
    // would add a second body. Each must be percent-encoded.
    QTest::newRow("plus, ampersand and equals stay inside their field")
        << QStringLiteral("a@b.fr") << QStringLiteral("1+1=2 & plus") << QStringLiteral("x&body=y")
        << QByteArrayLiteral("mailto:a@b.fr?subject=1%2B1%3D2%20%26%20plus&body=x%26body%3Dy");
    // In the recipient, '&' and '?' are escaped while '@' stays. An empty subject adds no subject=
    // item.
    QTest::newRow("reserved characters of the recipient escaped")
        << QStringLiteral("a&b?c@d.fr") << QString() << QStringLiteral("t")
        << QByteArrayLiteral("mailto:a%26b%3Fc@d.fr?body=t");
    // CR LF becomes %0D%0A and '%' becomes %25, so the line break and the percent survive the
    // round trip.
    QTest::newRow("line break and percent sign in the body")
        << QStringLiteral("a@b.fr") << QStringLiteral("100 %") << QStringLiteral("ligne 1\r\nligne 2")
        << QByteArrayLiteral("mailto:a@b.fr?subject=100%20%25&body=ligne%201%0D%0Aligne%202");
    QTest::newRow("no subject and no body: no query at all")
        << QStringLiteral("a@b.fr") << QString() << QString() << QByteArrayLiteral("mailto:a@b.fr");
}

void TestCourrier::adresse()
{
    QFETCH(QString, destinataire);
    QFETCH(QString, objet);
    QFETCH(QString, texte);
    QFETCH(QByteArray, encodee);

    const QUrl url = adresseMailto(destinataire, objet, texte);
    QVERIFY(url.isValid());
    // The byte-exact comparison of the encoded form pins the encoding itself, not just an
    // equivalent URL.
    QCOMPARE(url.toEncoded(), encodee);

    // And a mail program reading it back finds the same three texts.
    QCOMPARE(url.path(QUrl::FullyDecoded), destinataire);
    // A query item that is absent reads back as an empty string, and that compares equal to the
    // row's null QString.
    const QUrlQuery requete(url);
    QCOMPARE(requete.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), objet);
    QCOMPARE(requete.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), texte);
}

QTEST_GUILESS_MAIN(TestCourrier)
#include "tst_courrier.moc"

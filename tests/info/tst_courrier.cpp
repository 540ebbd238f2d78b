// envoyerMail over a recording mail session: the order of the operations, which failures
// the user hears about, the session always closed once open, and the mailto: address the
// desktop receives.

#include "contact.h"
#include "courrier.h"
#include "doubles_bureau.h"

#include <QTest>
#include <QUrlQuery>

namespace {

const QString destinataire = QString::fromUtf8(contact::adresseCourriel);

// The whole exchange of one call in session `n`, as the recording session writes it.
QStringList sessionComplete(int n)
{
    const QString s = QStringLiteral(" #") + QString::number(n);
    return {QStringLiteral("ouvrirSession") + s,
            QStringLiteral("rattacherMessage") + s,
            QStringLiteral("composer") + s,
            QStringLiteral("definirDestinataire") + s + u' ' + destinataire,
            QStringLiteral("definirObjet") + s + QStringLiteral(" À PROPOS D'LANEPACv1"),
            QStringLiteral("definirTexte") + s + QStringLiteral(" CRITIQUE CONSTRUCTIVE :"),
            QStringLiteral("envoyer") + s + QStringLiteral(" avec dialogue"),
            QStringLiteral("fermerSession") + s};
}

} // namespace

class TestCourrier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void message();
    void echecOuverture_data();
    void echecOuverture();
    void echecMessage_data();
    void echecMessage();
    void pendantImpression();
    void deuxAppels();
    void adresse_data();
    void adresse();
};

void TestCourrier::message()
{
    SessionEnregistree session;
    DialoguesScript boites;
    envoyerMail(session, boites, false);

    QCOMPARE(session.journal, sessionComplete(1));
    QVERIFY(boites.boites.isEmpty());
}

void TestCourrier::echecOuverture_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<bool>("boite");

    QTest::newRow("logon failure opening the session")
        << QStringLiteral("ouvrirSession") << erreursCourrier::echecConnexion << true;
    QTest::newRow("logon failure handing the session over")
        << QStringLiteral("rattacherMessage") << erreursCourrier::echecConnexion << true;
    QTest::newRow("user gives up the logon dialog") << QStringLiteral("ouvrirSession") << 32001 << false;
    QTest::newRow("general failure opening the session")
        << QStringLiteral("ouvrirSession") << erreursCourrier::echec << false;
    QTest::newRow("general failure handing the session over")
        << QStringLiteral("rattacherMessage") << erreursCourrier::echec << false;
}

void TestCourrier::echecOuverture()
{
    QFETCH(QString, operation);
    QFETCH(int, erreur);
    QFETCH(bool, boite);

    SessionEnregistree session;
    session.echecs.insert(operation, erreur);
    DialoguesScript boites;
    envoyerMail(session, boites, false);

    // The first failure ends everything: no message, and no session left to close.
    const QStringList attendu = operation == QStringLiteral("ouvrirSession") ? QStringList{QStringLiteral("ouvrirSession #0")}
                                                                             : sessionComplete(1).mid(0, 2);
    QCOMPARE(session.journal, attendu);
    if (boite) {
        QCOMPARE(boites.boites.size(), 1);
        const Boite &b = boites.boites.constFirst();
        QCOMPARE(b.texte, QStringLiteral("Annuler la connection"));
        QCOMPARE(b.titre, QStringLiteral("LANEPACEv1 - ERREUR/Mailing"));
        QCOMPARE(b.icone, Icone::Critique);
        QCOMPARE(b.boutons, Boutons::Ok);
    } else {
        QVERIFY(boites.boites.isEmpty());
    }
}

void TestCourrier::echecMessage_data()
{
    QTest::addColumn<QString>("operation");

    // Even the logon-failure number is dropped once the session is open.
    for (const char *operation :
         {"composer", "definirDestinataire", "definirObjet", "definirTexte", "envoyer", "fermerSession"})
        QTest::addRow("%s fails", operation) << QString::fromLatin1(operation);
}

void TestCourrier::echecMessage()
{
    QFETCH(QString, operation);

    SessionEnregistree session;
    session.echecs.insert(operation, erreursCourrier::echecConnexion);
    DialoguesScript boites;
    envoyerMail(session, boites, false);

    QCOMPARE(session.journal, sessionComplete(1));
    QVERIFY(boites.boites.isEmpty());
}

void TestCourrier::pendantImpression()
{
    SessionEnregistree session;
    session.echecs.insert(QStringLiteral("ouvrirSession"), erreursCourrier::echecConnexion);
    DialoguesScript boites;
    envoyerMail(session, boites, true);

    QVERIFY(session.journal.isEmpty());
    QVERIFY(boites.boites.isEmpty());
}

void TestCourrier::deuxAppels()
{
    SessionEnregistree session;
    DialoguesScript boites;
    envoyerMail(session, boites, false);
    envoyerMail(session, boites, false);

    QCOMPARE(session.journal, sessionComplete(1) + sessionComplete(2));
    QCOMPARE(session.session, 0);
}

void TestCourrier::adresse_data()
{
    QTest::addColumn<QString>("destinataire");
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("encodee");

    QTest::newRow("the contact message")
        << destinataire << objetCourriel.toString() << texteCourriel.toString()
        << QByteArrayLiteral("mailto:contact@lanepacev1.fr"
                             "?subject=%C3%80%20PROPOS%20D%27LANEPACv1&body=CRITIQUE%20CONSTRUCTIVE%20%3A");
    QTest::newRow("plus, ampersand and equals stay inside their field")
        << QStringLiteral("a@b.fr") << QStringLiteral("1+1=2 & plus") << QStringLiteral("x&body=y")
        << QByteArrayLiteral("mailto:a@b.fr?subject=1%2B1%3D2%20%26%20plus&body=x%26body%3Dy");
    QTest::newRow("reserved characters of the recipient escaped")
        << QStringLiteral("a&b?c@d.fr") << QString() << QStringLiteral("t")
        << QByteArrayLiteral("mailto:a%26b%3Fc@d.fr?body=t");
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
    QCOMPARE(url.toEncoded(), encodee);

    // And a mail program reading it back finds the same three texts.
    QCOMPARE(url.path(QUrl::FullyDecoded), destinataire);
    const QUrlQuery requete(url);
    QCOMPARE(requete.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), objet);
    QCOMPARE(requete.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), texte);
}

QTEST_GUILESS_MAIN(TestCourrier)
#include "tst_courrier.moc"

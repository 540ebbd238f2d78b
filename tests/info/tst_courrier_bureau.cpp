// The mail session on the desktop's mail program, with the real xdg-mime over a private
// desktop (bureau_prive.sh) and the real QDesktopServices, whose mailto: handler is taken
// over by the test so that no program starts.

#include "bureau_prive.h"
#include "courrier_bureau.h"
#include "doubles_bureau.h"
#include "recepteur_url.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace std::chrono_literals;

QByteArray adresseAttendue()
{
    return QByteArrayLiteral(
        "mailto:contact@lanepacev1.fr?subject=%C3%80%20PROPOS%20D%27LANEPACv1&body=CRITIQUE%20CONSTRUCTIVE%20%3A");
}

// Sets an environment variable for one scope.
class VariableTemporaire
{
public:
    VariableTemporaire(const char *nom, const QByteArray &valeur) : m_nom(nom), m_avant(qgetenv(nom))
    {
        qputenv(m_nom, valeur);
    }
    ~VariableTemporaire() { qputenv(m_nom, m_avant); }

private:
    const char *m_nom;
    QByteArray m_avant;
};

// A folder holding a stand-in xdg-mime made of `corps` (shell).
bool fauxXdgMime(const QTemporaryDir &dossier, const QByteArray &corps)
{
    QFile script(dossier.filePath(QStringLiteral("xdg-mime")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QByteArrayLiteral("#!/bin/sh\n") + corps + '\n');
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestCourrierBureau : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void envoi_data();
    void envoi();
    void deuxAppels();
    void ouvreurRefuse();
    void horsSession_data();
    void horsSession();
};

void TestCourrierBureau::envoi_data()
{
    QTest::addColumn<QStringList>("schemas");
    QTest::addColumn<QByteArray>("xdgMime");   // empty: the real one
    QTest::addColumn<bool>("sansXdgUtils");
    QTest::addColumn<bool>("boite");
    QTest::addColumn<QList<QByteArray>>("adresses");

    const QStringList lesDeux{QStringLiteral("mailto"), QStringLiteral("https")};
    QTest::newRow("mail program registered: the message is handed over")
        << lesDeux << QByteArray() << false << false << QList<QByteArray>{adresseAttendue()};
    QTest::newRow("no program for mailto: the box, nothing handed over")
        << QStringList{QStringLiteral("https")} << QByteArray() << false << true << QList<QByteArray>{};
    QTest::newRow("xdg-utils missing: the box, nothing handed over")
        << lesDeux << QByteArray() << true << true << QList<QByteArray>{};
    QTest::newRow("xdg-mime never answers: silence")
        << lesDeux << QByteArrayLiteral("exec sleep 30") << false << false << QList<QByteArray>{};
    QTest::newRow("xdg-mime crashes: silence")
        << lesDeux << QByteArrayLiteral("kill -SEGV $$") << false << false << QList<QByteArray>{};
}

void TestCourrierBureau::envoi()
{
    QFETCH(QStringList, schemas);
    QFETCH(QByteArray, xdgMime);
    QFETCH(bool, sansXdgUtils);
    QFETCH(bool, boite);
    QFETCH(QList<QByteArray>, adresses);

    BureauPrive bureau(schemas);
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    QTemporaryDir programmes;
    QVERIFY(programmes.isValid());
    QByteArray chemin = qgetenv("PATH");
    if (sansXdgUtils)
        chemin = QFile::encodeName(programmes.path());
    else if (!xdgMime.isEmpty()) {
        QVERIFY(fauxXdgMime(programmes, xdgMime));
        chemin = QFile::encodeName(programmes.path()) + ':' + chemin;
    }
    const VariableTemporaire path("PATH", chemin);

    RecepteurUrl recepteur(QStringLiteral("mailto"));
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur, 500ms);
    DialoguesScript boites;
    envoyerMail(courrier, boites, false);

    QCOMPARE(recepteur.recues, adresses);
    QCOMPARE(boites.boites.size(), boite ? 1 : 0);
    if (boite)
        QCOMPARE(boites.boites.constFirst(), boiteEchecConnexion());
}

void TestCourrierBureau::deuxAppels()
{
    BureauPrive bureau({QStringLiteral("mailto")});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    RecepteurUrl recepteur(QStringLiteral("mailto"));
    OuvreurBureau ouvreur;
    CourrierBureau courrier(ouvreur);
    DialoguesScript boites;
    envoyerMail(courrier, boites, false);
    envoyerMail(courrier, boites, false);
    envoyerMail(courrier, boites, true);

    QCOMPARE(recepteur.recues, (QList<QByteArray>{adresseAttendue(), adresseAttendue()}));
    QVERIFY(boites.boites.isEmpty());
}

void TestCourrierBureau::ouvreurRefuse()
{
    BureauPrive bureau({QStringLiteral("mailto")});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    OuvreurEnregistre ouvreur;
    ouvreur.reponse = false;
    CourrierBureau courrier(ouvreur);

    QCOMPARE(courrier.ouvrirSession(), erreursCourrier::aucune);
    QCOMPARE(courrier.rattacherMessage(), erreursCourrier::aucune);
    QCOMPARE(courrier.composer(), erreursCourrier::aucune);
    QCOMPARE(courrier.definirDestinataire(QStringLiteral("a@b.fr")), erreursCourrier::aucune);
    QCOMPARE(courrier.envoyer(true), erreursCourrier::echecConnexion);
    QCOMPARE(courrier.fermerSession(), erreursCourrier::aucune);
    QCOMPARE(ouvreur.adresses, QList<QUrl>{QUrl(QStringLiteral("mailto:a@b.fr"))});

    // Sending belongs to the message phase: the refusal is dropped and the session closed.
    DialoguesScript boites;
    envoyerMail(courrier, boites, false);
    QVERIFY(boites.boites.isEmpty());
    QCOMPARE(ouvreur.adresses.size(), 2);
    QCOMPARE(courrier.rattacherMessage(), erreursCourrier::echec);
}

void TestCourrierBureau::horsSession_data()
{
    QTest::addColumn<bool>("ouvrir");
    QTest::addColumn<bool>("fermer");
    QTest::addColumn<bool>("avecDialogue");

    QTest::newRow("never opened") << false << false << true;
    QTest::newRow("already closed") << true << true << true;
    QTest::newRow("open, but sending without showing the message") << true << false << false;
}

void TestCourrierBureau::horsSession()
{
    QFETCH(bool, ouvrir);
    QFETCH(bool, fermer);
    QFETCH(bool, avecDialogue);

    BureauPrive bureau({QStringLiteral("mailto")});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    OuvreurEnregistre ouvreur;
    CourrierBureau courrier(ouvreur);
    if (ouvrir)
        QCOMPARE(courrier.ouvrirSession(), erreursCourrier::aucune);
    if (fermer)
        QCOMPARE(courrier.fermerSession(), erreursCourrier::aucune);
    const bool ouverte = ouvrir && !fermer;
    const int attendu = ouverte ? erreursCourrier::aucune : erreursCourrier::echec;

    QCOMPARE(courrier.rattacherMessage(), attendu);
    QCOMPARE(courrier.composer(), attendu);
    QCOMPARE(courrier.definirDestinataire(QStringLiteral("a@b.fr")), attendu);
    QCOMPARE(courrier.definirObjet(QStringLiteral("o")), attendu);
    QCOMPARE(courrier.definirTexte(QStringLiteral("t")), attendu);
    QCOMPARE(courrier.envoyer(avecDialogue), erreursCourrier::echec);
    QCOMPARE(courrier.fermerSession(), attendu);
    QVERIFY(ouvreur.adresses.isEmpty());
}

QTEST_MAIN(TestCourrierBureau)
#include "tst_courrier_bureau.moc"

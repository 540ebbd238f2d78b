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

// These are the bytes the desktop must receive for the contact message, in every case that hands
// it over.
QByteArray adresseAttendue()
{
    return QByteArrayLiteral(
        "mailto:contact@lanepacev1.fr?subject=%C3%80%20PROPOS%20D%27LANEPACv1&body=CRITIQUE%20CONSTRUCTIVE%20%3A");
}

// Sets an environment variable for one scope.
class VariableTemporaire
{
public:
    // The previous value is read before it is overwritten, and the destructor puts it back when
    // the scope ends.
    VariableTemporaire(const char *nom, const QByteArray &valeur) : m_nom(nom), m_avant(qgetenv(nom))
    {
        qputenv(m_nom, valeur);
    }
    ~VariableTemporaire() { qputenv(m_nom, m_avant); }

private:
    // Only the pointer is kept, so the name must outlive the object. The string literals used here
    // do.
    const char *m_nom;
    QByteArray m_avant;
};

// A folder holding a stand-in xdg-mime made of `corps` (shell).
bool fauxXdgMime(const QTemporaryDir &dossier, const QByteArray &corps)
{
    // Writes a shell script named xdg-mime into the folder, starting with a shebang and followed
    // by the row's body. It returns false if the file cannot be written or made executable.
    QFile script(dossier.filePath(QStringLiteral("xdg-mime")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QByteArrayLiteral("#!/bin/sh\n") + corps + '\n');
    script.close();
    // Without the owner's execute bit, a search through PATH could not run the script.
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Runs the real CourrierBureau and OuvreurBureau against a private desktop, varying which schemes
// have handlers and which xdg-mime answers. RecepteurUrl captures what would reach the mailto:
// program.
class TestCourrierBureau : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void envoi_data();
    void envoi();
    void deuxAppels();
    void ouvreurRefuse();
};

void TestCourrierBureau::envoi_data()
{
    // These are the URL schemes the private desktop registers a program for.
    QTest::addColumn<QStringList>("schemas");
    QTest::addColumn<QByteArray>("xdgMime");   // empty: the real one
    QTest::addColumn<bool>("sansXdgUtils");
    QTest::addColumn<QList<Boite>>("boitesAttendues");
    QTest::addColumn<QList<QByteArray>>("adresses");

    const QStringList lesDeux{QStringLiteral("mailto"), QStringLiteral("https")};
    // With a mailto handler, one address reaches the receiver and no box appears.
    QTest::newRow("mail program registered: the message is handed over")
        << lesDeux << QByteArray() << false << QList<Boite>{} << QList<QByteArray>{adresseAttendue()};
    // With only https registered, the connection-failure box appears and nothing is sent.
    QTest::newRow("no program for mailto: the box, nothing handed over")
        << QStringList{QStringLiteral("https")} << QByteArray() << false << QList<Boite>{boiteEchecConnexion()}
        << QList<QByteArray>{};
    // PATH is cut down to an empty folder, so no xdg-mime can be found at all.
    QTest::newRow("xdg-utils missing: the box, nothing handed over")
        << lesDeux << QByteArray() << true << QList<Boite>{boiteEchecConnexion()} << QList<QByteArray>{};
    // The desktop did not say: the address to write to, and nothing handed over.
    QTest::newRow("xdg-mime never answers: the address")
        << lesDeux << QByteArrayLiteral("exec sleep 30") << false << QList<Boite>{boiteCourrielNonOuvert()}
        << QList<QByteArray>{};
    QTest::newRow("xdg-mime crashes: the address")
        << lesDeux << QByteArrayLiteral("kill -SEGV $$") << false << QList<Boite>{boiteCourrielNonOuvert()}
        << QList<QByteArray>{};
}

void TestCourrierBureau::envoi()
{
    QFETCH(QStringList, schemas);
    QFETCH(QByteArray, xdgMime);
    QFETCH(bool, sansXdgUtils);
    QFETCH(QList<Boite>, boitesAttendues);
    QFETCH(QList<QByteArray>, adresses);

    // A desktop that cannot be prepared ends the row with its own error message.
    BureauPrive bureau(schemas);
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    QTemporaryDir programmes;
    QVERIFY(programmes.isValid());
    QByteArray chemin = qgetenv("PATH");
    // Without xdg-utils, PATH holds only the empty folder. With a script body, the folder goes in
    // front of PATH so its xdg-mime wins. Otherwise PATH stays as it is.
    if (sansXdgUtils)
        chemin = QFile::encodeName(programmes.path());
    else if (!xdgMime.isEmpty()) {
        QVERIFY(fauxXdgMime(programmes, xdgMime));
        chemin = QFile::encodeName(programmes.path()) + ':' + chemin;
    }
    // PATH is changed only for this scope and restored when the row ends.
    const VariableTemporaire path("PATH", chemin);

    // This receiver takes over mailto: in QDesktopServices, so no program starts; it records the
    // bytes it receives.
    RecepteurUrl recepteur(QStringLiteral("mailto"));
    OuvreurBureau ouvreur;
    // The 500 ms bound lets the "never answers" row fail in half a second, not thirty.
    CourrierBureau courrier(ouvreur, 500ms);
    DialoguesScript boites;
    envoyerMail(courrier, boites, false);

    QCOMPARE(recepteur.recues, adresses);
    QCOMPARE(boites.boites, boitesAttendues);
}

// The same CourrierBureau is used for three calls in a row.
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
    // The third call runs during a print and hands nothing over, so exactly two addresses arrive
    // and no box appears.
    envoyerMail(courrier, boites, true);

    QCOMPARE(recepteur.recues, (QList<QByteArray>{adresseAttendue(), adresseAttendue()}));
    QVERIFY(boites.boites.isEmpty());
}

void TestCourrierBureau::ouvreurRefuse()
{
    // A mail program is registered, but the address cannot be handed over: the box that gives
    // the address to write to.
    BureauPrive bureau({QStringLiteral("mailto")});
    QVERIFY2(bureau.pret(), qPrintable(bureau.erreur()));
    // OuvreurEnregistre records every URL it is given. With reponse false, each opening reports
    // failure.
    OuvreurEnregistre ouvreur;
    ouvreur.reponse = false;
    CourrierBureau courrier(ouvreur);

    // The empty body leaves no body= item in the URL passed to the opener.
    QCOMPARE(courrier.proposer(Courriel{QStringLiteral("a@b.fr"), QStringLiteral("o"), QString()}), IssueCourrier::Echec);
    QCOMPARE(ouvreur.adresses, QList<QUrl>{QUrl(QStringLiteral("mailto:a@b.fr?subject=o"))});
    DialoguesScript boites;
    // envoyerMail proposes again through the same opener, so the recorder ends with two URLs.
    envoyerMail(courrier, boites, false);
    QCOMPARE(boites.boites, QList<Boite>{boiteCourrielNonOuvert()});
    QCOMPARE(ouvreur.adresses.size(), 2);
}

// This uses QTEST_MAIN, not the GUI-less form, because QDesktopServices belongs to Qt GUI.
QTEST_MAIN(TestCourrierBureau)
#include "tst_courrier_bureau.moc"

#include "boites_qt.h"
#include "instance_unique.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// The real services behind the window's small interfaces.
class TestPlateforme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boitesQt_data();
    void boitesQt();
    void verrouRefuseUneSecondeCopie();
    void verrouAbandonneParUneCopieMorte();

private:
    // Runs `agir` on the message box once it is up; returns what afficher answered.
    int afficherEt(const Boite &boite, const std::function<void(QMessageBox *)> &agir)
    {
        QTimer::singleShot(0, this, [agir] {
            auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(message);
            agir(message);
        });
        BoitesQt boites;
        return boites.afficher(boite);
    }
};

void TestPlateforme::initTestCase()
{
    chargerTraductionQt();
}

void TestPlateforme::boitesQt_data()
{
    QTest::addColumn<int>("boutons");
    QTest::addColumn<int>("defaut");
    QTest::addColumn<QString>("touche");   // "enter" or "escape"
    QTest::addColumn<int>("reponse");

    QTest::newRow("OK only, Enter") << int(Boutons::Ok) << 1 << "enter" << reponseOk;
    QTest::newRow("OK only, Escape still answers OK") << int(Boutons::Ok) << 1 << "escape" << reponseOk;
    QTest::newRow("OK Cancel, default Cancel, Enter") << int(Boutons::OkAnnuler) << 2 << "enter" << reponseAnnuler;
    QTest::newRow("OK Cancel, default OK, Enter") << int(Boutons::OkAnnuler) << 1 << "enter" << reponseOk;
    QTest::newRow("OK Cancel, Escape cancels") << int(Boutons::OkAnnuler) << 1 << "escape" << reponseAnnuler;
}

void TestPlateforme::boitesQt()
{
    QFETCH(int, boutons);
    QFETCH(int, defaut);
    QFETCH(QString, touche);
    QFETCH(int, reponse);

    const Boite boite{QStringLiteral("Ligne un") + QChar(13) + QChar(13) + QStringLiteral("Ligne trois"),
                      QStringLiteral("LANEPACEv1 - Essai"), Icone::Information, static_cast<Boutons>(boutons), defaut};
    QString texte, titre;
    QStringList libelles;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    const int resultat = afficherEt(boite, [&](QMessageBox *message) {
        texte = message->text();
        titre = message->windowTitle();
        icone = message->icon();
        for (QAbstractButton *b : message->buttons())
            libelles << b->text().remove(QLatin1Char('&'));
        QTest::keyClick(message, touche == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    });

    QCOMPARE(resultat, reponse);
    QCOMPARE(texte, QStringLiteral("Ligne un\n\nLigne trois"));
    QCOMPARE(titre, QStringLiteral("LANEPACEv1 - Essai"));
    QCOMPARE(icone, QMessageBox::Information);
    libelles.sort();
    // Qt's own French texts: the buttons read "OK" and "Annuler".
    const QStringList attendus = boutons == int(Boutons::Ok) ? QStringList{u"OK"_s} : QStringList{u"Annuler"_s, u"OK"_s};
    QCOMPARE(libelles, attendus);
}

void TestPlateforme::verrouRefuseUneSecondeCopie()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    VerrouInstance premiere(chemin);
    QVERIFY(!premiere.autreCopieEnCours());
    VerrouInstance seconde(chemin);
    QVERIFY(seconde.autreCopieEnCours());
    // The first keeps its lock: asking again does not make it see itself as another copy.
    QVERIFY(!premiere.autreCopieEnCours());
}

void TestPlateforme::verrouAbandonneParUneCopieMorte()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));

    // The lock a crashed copy leaves: written by a live owner, then the owner is gone.
    QString contenu;
    {
        VerrouInstance proprietaire(chemin);
        QVERIFY(!proprietaire.autreCopieEnCours());
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        contenu = QString::fromUtf8(fichier.readAll());
    }
    QProcess enfant;
    enfant.start(QStringLiteral("true"), {});
    QVERIFY(enfant.waitForStarted());
    const qint64 pidMort = enfant.processId();
    QVERIFY(enfant.waitForFinished());
    QStringList lignes = contenu.split(QLatin1Char('\n'));
    lignes[0] = QString::number(pidMort);
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(lignes.join(QLatin1Char('\n')).toUtf8());
    fichier.close();

    VerrouInstance suivante(chemin);
    QVERIFY(!suivante.autreCopieEnCours());
}

QTEST_MAIN(TestPlateforme)
#include "tst_plateforme.moc"

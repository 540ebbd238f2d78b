#include "affichage.h"
#include "boites_qt.h"
#include "dossier_execution.h"
#include "instance_unique.h"
#include "notice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Sets environment variables for the life of the object, then puts them back.
class Environnement
{
public:
    ~Environnement()
    {
        for (auto it = m_avant.cbegin(); it != m_avant.cend(); ++it) {
            if (it.value().has_value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    void fixer(const char *nom, const std::optional<QByteArray> &valeur)
    {
        if (!m_avant.contains(nom))
            m_avant.insert(nom, qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt);
        if (valeur)
            qputenv(nom, *valeur);
        else
            qunsetenv(nom);
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> m_avant;
};

int mode(const QString &chemin)
{
    struct stat etat{};
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? int(etat.st_mode & 07777) : -1;
}

QString premiereLigne(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readLine().trimmed()) : QString();
}

bool vieillir(const QString &chemin)
{
    QFile fichier(chemin);
    const QDateTime autrefois = QDateTime::currentDateTime().addSecs(-3600);
    return fichier.open(QIODevice::ReadWrite) && fichier.setFileTime(autrefois, QFileDevice::FileModificationTime);
}

} // namespace

Q_DECLARE_METATYPE(DecisionVerrou)

// The real services behind the window's small interfaces.
class TestPlateforme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boitesQt_data();
    void boitesQt();
    void noticeUneLigneParLigne();
    void boitesCourtesALaLargeurDeQt_data();
    void boitesCourtesALaLargeurDeQt();
    void ligneTropLongueDansLEcran();
    void verrouRefuseUneSecondeCopie();
    void verrouAbandonneParUneCopieMorte();
    void deciderVerrou_data();
    void deciderVerrou();
    void verrouRepris_data();
    void verrouRepris();
    void verrouEcritALInstant();
    void verrouDossierNonVide();
    void verrouDUneCopieVivanteSansVerrouNoyau();
    void dossierExecution_data();
    void dossierExecution();
    void dossierExecutionRendQtSilencieux();
    void plateformesATenter_data();
    void plateformesATenter();
    void argumentsQt();

private:
    // Runs `agir` on the message box once it is up; returns what afficher answered.
    Reponse afficherEt(const Boite &boite, const std::function<void(QMessageBox *)> &agir)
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
    QTest::addColumn<Boutons>("boutons");
    QTest::addColumn<Reponse>("defaut");
    QTest::addColumn<QString>("touche");   // "enter" or "escape"
    QTest::addColumn<Reponse>("reponse");

    QTest::newRow("OK only, Enter") << Boutons::Ok << Reponse::Ok << "enter" << Reponse::Ok;
    QTest::newRow("OK only, Escape still answers OK") << Boutons::Ok << Reponse::Ok << "escape" << Reponse::Ok;
    QTest::newRow("OK Cancel, default Cancel, Enter") << Boutons::OkAnnuler << Reponse::Annuler << "enter" << Reponse::Annuler;
    QTest::newRow("OK Cancel, default OK, Enter") << Boutons::OkAnnuler << Reponse::Ok << "enter" << Reponse::Ok;
    QTest::newRow("OK Cancel, Escape cancels") << Boutons::OkAnnuler << Reponse::Ok << "escape" << Reponse::Annuler;
}

void TestPlateforme::boitesQt()
{
    QFETCH(Boutons, boutons);
    QFETCH(Reponse, defaut);
    QFETCH(QString, touche);
    QFETCH(Reponse, reponse);

    const Boite boite{QStringLiteral("Ligne un") + QChar(13) + QChar(13) + QStringLiteral("Ligne trois"),
                      QStringLiteral("LANEPACEv1 - Essai"), Icone::Information, boutons, defaut};
    QString texte, titre;
    QStringList libelles;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    const Reponse resultat = afficherEt(boite, [&](QMessageBox *message) {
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
    const QStringList attendus = boutons == Boutons::Ok ? QStringList{u"OK"_s} : QStringList{u"Annuler"_s, u"OK"_s};
    QCOMPARE(libelles, attendus);
}

namespace {

QLabel *texteDe(QMessageBox *message)
{
    return message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

// Height the label needs at its own width, and with all the width it could want: the
// same when no line of its text is broken again on screen.
struct Hauteurs
{
    int aSaLargeur = 0;
    int sansLimite = 0;
    int lignes = 0;   // its text's own lines
    int interligne = 0;
};

Hauteurs hauteurs(QMessageBox *message)
{
    const QLabel *texte = texteDe(message);
    return Hauteurs{texte->heightForWidth(texte->width()), texte->heightForWidth(QWIDGETSIZE_MAX),
                    int(texte->text().count(QLatin1Char('\n'))) + 1, texte->fontMetrics().lineSpacing()};
}

} // namespace

void TestPlateforme::noticeUneLigneParLigne()
{
    Hauteurs h;
    int largeurBoite = 0, hauteurTexte = 0;
    QRect ecran;
    QString texte;
    afficherEt(boiteNotice(), [&](QMessageBox *message) {
        h = hauteurs(message);
        largeurBoite = message->width();   // the box itself: its frame is the window manager's
        hauteurTexte = texteDe(message)->height();
        ecran = message->screen()->availableGeometry();
        texte = message->text();
        message->accept();
    });

    // The texts stay as they are: only the width changes.
    QString attendu = boiteNotice().texte;
    QCOMPARE(texte, attendu.replace(retourChariot, QLatin1Char('\n')));
    QCOMPARE(h.lignes, 18);
    // Unwrapped, eighteen lines of text take eighteen line heights.
    QVERIFY2(h.sansLimite > 17 * h.interligne && h.sansLimite < 19 * h.interligne,
             qPrintable(QStringLiteral("%1 for lines of %2").arg(h.sansLimite).arg(h.interligne)));
    QCOMPARE(h.aSaLargeur, h.sansLimite);
    QVERIFY(hauteurTexte >= h.aSaLargeur);
    QVERIFY(largeurBoite <= ecran.width());
}

void TestPlateforme::boitesCourtesALaLargeurDeQt_data()
{
    QTest::addColumn<QString>("texte");   // carriage returns break the lines
    QTest::addColumn<int>("icone");
    QTest::addColumn<int>("boutons");

    const QChar cr = retourChariot;
    QTest::newRow("one short line") << u"Quitter LANEPACEv1 !"_s << int(Icone::Information) << int(Boutons::OkAnnuler);
    QTest::newRow("lines and an empty line") << u"Ligne un"_s + cr + cr + u"Ligne trois"_s << int(Icone::Information)
                                             << int(Boutons::Ok);
    QTest::newRow("print question")
        << u"Impression des Pages 1/2 et 2/2."_s + cr + cr + u"Imprimante par défaut: PDF"_s + cr + u"Port: cups"_s
        << int(Icone::Information) << int(Boutons::OkAnnuler);
    QTest::newRow("error box") << u"Erreur N° 30009"_s + QChar(10) + u"Valeur de Row incorrecte"_s << int(Icone::Critique)
                               << int(Boutons::Ok);
}

void TestPlateforme::boitesCourtesALaLargeurDeQt()
{
    // A text narrower than Qt's own wrapping width: the box Qt makes by itself.
    QFETCH(QString, texte);
    QFETCH(int, icone);
    QFETCH(int, boutons);

    const Boite boite{texte, u"LANEPACEv1 - Essai"_s, static_cast<Icone>(icone), static_cast<Boutons>(boutons), Reponse::Ok};
    QSize taille, tailleTexte;
    afficherEt(boite, [&](QMessageBox *message) {
        taille = message->size();
        tailleTexte = texteDe(message)->size();
        message->accept();
    });

    QString lignes = texte;
    QMessageBox reference(icone == int(Icone::Critique) ? QMessageBox::Critical : QMessageBox::Information, boite.titre,
                          lignes.replace(retourChariot, QLatin1Char('\n')), QMessageBox::NoButton);
    reference.setTextFormat(Qt::PlainText);
    reference.addButton(QMessageBox::Ok);
    if (boutons == int(Boutons::OkAnnuler))
        reference.addButton(QMessageBox::Cancel);
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QCOMPARE(taille, reference.size());
    QCOMPARE(tailleTexte, texteDe(&reference)->size());
}

void TestPlateforme::ligneTropLongueDansLEcran()
{
    // A line wider than the screen: the box stays within it and the text is wrapped
    // between words at its width, never squeezed below what it needs nor cut at its edge.
    QString ligne;
    for (int i = 0; i < 60; ++i)
        ligne += u"mot%1 "_s.arg(i);
    const Boite boite{u"Premier"_s + retourChariot + ligne.trimmed(), u"LANEPACEv1 - Essai"_s, Icone::Information,
                      Boutons::Ok, Reponse::Ok};
    Hauteurs h;
    int largeurBoite = 0, largeurTexte = 0, minimumTexte = 0, droiteTexte = 0;
    QRect ecran;
    afficherEt(boite, [&](QMessageBox *message) {
        h = hauteurs(message);
        largeurBoite = message->width();   // the box itself: its frame is the window manager's
        largeurTexte = texteDe(message)->width();
        minimumTexte = qMax(texteDe(message)->minimumWidth(), texteDe(message)->minimumSizeHint().width());
        droiteTexte = texteDe(message)->geometry().right();
        ecran = message->screen()->availableGeometry();
        message->accept();
    });
    QVERIFY2(largeurBoite <= ecran.width(), qPrintable(QStringLiteral("%1 > %2").arg(largeurBoite).arg(ecran.width())));
    QVERIFY(droiteTexte < largeurBoite);
    QVERIFY(largeurTexte >= minimumTexte);
    QVERIFY(h.aSaLargeur > h.sansLimite);   // wrapped, since it cannot be one line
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

void TestPlateforme::deciderVerrou_data()
{
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<bool>("verrouille");
    QTest::addColumn<bool>("lisible");
    QTest::addColumn<bool>("copieVivante");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<DecisionVerrou>("decision");

    const qint64 heure = 3600 * 1000;
    QTest::newRow("kernel lock held, contents not written yet") << false << true << false << false << 5LL << DecisionVerrou::autreCopie;
    QTest::newRow("kernel lock held, old contents") << false << true << true << false << heure << DecisionVerrou::autreCopie;
    QTest::newRow("names a live copy, no kernel lock") << false << false << true << true << heure << DecisionVerrou::autreCopie;
    QTest::newRow("names a dead or foreign process") << false << false << true << false << heure << DecisionVerrou::reprendre;
    QTest::newRow("names a dead process, just written") << false << false << true << false << 5LL << DecisionVerrou::reprendre;
    QTest::newRow("empty or garbled, just written") << false << false << false << false << 5LL << DecisionVerrou::patienter;
    QTest::newRow("empty or garbled, left by a power cut") << false << false << false << false << heure << DecisionVerrou::reprendre;
    QTest::newRow("empty or garbled, dated in the future") << false << false << false << false << -heure << DecisionVerrou::reprendre;
    QTest::newRow("empty or garbled, at the delay") << false << false << false << false << delaiEcritureVerrouMs << DecisionVerrou::reprendre;
    QTest::newRow("directory, just made") << true << false << false << false << 5LL << DecisionVerrou::reprendre;
}

void TestPlateforme::deciderVerrou()
{
    QFETCH(bool, dossier);
    QFETCH(bool, verrouille);
    QFETCH(bool, lisible);
    QFETCH(bool, copieVivante);
    QFETCH(qint64, ageMs);
    QFETCH(DecisionVerrou, decision);
    QCOMPARE(::deciderVerrou(EtatVerrou{dossier, verrouille, lisible, copieVivante, ageMs}), decision);
}

void TestPlateforme::verrouRepris_data()
{
    QTest::addColumn<QString>("nature");   // "fichier" or "dossier"
    QTest::addColumn<QByteArray>("contenu");

    QTest::newRow("empty file") << "fichier" << QByteArray();
    QTest::newRow("garbage") << "fichier" << QByteArray("\x01\xffpas un verrou\n");
    QTest::newRow("PID line only, no newline") << "fichier" << QByteArray("12");
    QTest::newRow("our own PID, left before a restart") << "fichier"
                                                         << QByteArray::number(QCoreApplication::applicationPid()) + "\ntst_plateforme\nhote\n";
    QTest::newRow("PID 1, another program") << "fichier" << QByteArray("1\ntst_plateforme\nhote\n");
    QTest::newRow("empty directory") << "dossier" << QByteArray();
}

void TestPlateforme::verrouRepris()
{
    QFETCH(QString, nature);
    QFETCH(QByteArray, contenu);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    if (nature == QLatin1String("dossier")) {
        QVERIFY(QDir().mkdir(chemin));
    } else {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
        fichier.close();
        // As a crash or a power cut leaves it: written long ago.
        QVERIFY(vieillir(chemin));
    }

    VerrouInstance verrou(chemin);
    QVERIFY(!verrou.autreCopieEnCours());
    QVERIFY(verrou.tenu());
    QVERIFY(QFileInfo(chemin).isFile());
    QCOMPARE(premiereLigne(chemin), QString::number(QCoreApplication::applicationPid()));
    // Taken over for good: a next start sees this copy.
    QVERIFY(VerrouInstance(chemin).autreCopieEnCours());
}

void TestPlateforme::verrouEcritALInstant()
{
    // An empty lock just created may be a copy between creating and writing it: it is
    // given time, and taken over once that time has passed with nothing written.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    QElapsedTimer chrono;
    chrono.start();
    VerrouInstance verrou(chemin);
    QVERIFY(!verrou.autreCopieEnCours());
    QVERIFY(verrou.tenu());
    QVERIFY2(chrono.elapsed() >= delaiEcritureVerrouMs / 2, QByteArray::number(chrono.elapsed()));
}

void TestPlateforme::verrouDossierNonVide()
{
    // Nothing can be locked there and nothing of it is ours to delete: the tool starts without.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    QVERIFY(QDir().mkpath(chemin + QStringLiteral("/contenu")));
    VerrouInstance verrou(chemin);
    QVERIFY(!verrou.autreCopieEnCours());
    QVERIFY(!verrou.tenu());
    QVERIFY(QFileInfo(chemin + QStringLiteral("/contenu")).isDir());
}

void TestPlateforme::verrouDUneCopieVivanteSansVerrouNoyau()
{
    // A live process whose executable bears this program's name, holding no kernel lock
    // (a file system without them): the lock naming it still stops the start. `sleep`
    // copied under our name stands for it.
    QTemporaryDir dossier;
    const QString copie = dossier.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), copie));
    QVERIFY(QFile::setPermissions(copie, QFile::ReadOwner | QFile::ExeOwner));
    QProcess vivant;
    vivant.start(copie, {QStringLiteral("30")});
    QVERIFY(vivant.waitForStarted());
    QProcess autre;
    autre.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    QVERIFY(autre.waitForStarted());

    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    auto ecrire = [&](qint64 pid) {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(QByteArray::number(pid) + "\ntst_plateforme\nhote\n");
        fichier.close();
        QVERIFY(vieillir(chemin));
    };
    ecrire(vivant.processId());
    QVERIFY(VerrouInstance(chemin).autreCopieEnCours());
    QCOMPARE(premiereLigne(chemin), QString::number(vivant.processId()));
    // The same lock naming a process of another program does not.
    ecrire(autre.processId());
    VerrouInstance verrou(chemin);
    QVERIFY(!verrou.autreCopieEnCours());
    QVERIFY(verrou.tenu());

    vivant.kill();
    autre.kill();
    vivant.waitForFinished();
    autre.waitForFinished();
}

void TestPlateforme::dossierExecution_data()
{
    QTest::addColumn<QString>("runtime");   // "unset", "missing", "file", "0755", "0700"
    QTest::addColumn<bool>("celuiDeLaSession");

    QTest::newRow("XDG_RUNTIME_DIR unset") << "unset" << false;
    QTest::newRow("XDG_RUNTIME_DIR missing") << "missing" << false;
    QTest::newRow("XDG_RUNTIME_DIR a file") << "file" << false;
    QTest::newRow("XDG_RUNTIME_DIR mode 0755") << "0755" << false;
    QTest::newRow("XDG_RUNTIME_DIR private") << "0700" << true;
}

void TestPlateforme::dossierExecution()
{
    QFETCH(QString, runtime);
    QFETCH(bool, celuiDeLaSession);
    QTemporaryDir racine;
    Environnement env;
    env.fixer("TMPDIR", QFile::encodeName(racine.filePath(QStringLiteral("tmp"))));
    QVERIFY(QDir().mkdir(racine.filePath(QStringLiteral("tmp"))));

    const QString session = racine.filePath(QStringLiteral("session"));
    if (runtime == QLatin1String("unset")) {
        env.fixer("XDG_RUNTIME_DIR", std::nullopt);
    } else {
        env.fixer("XDG_RUNTIME_DIR", QFile::encodeName(session));
        if (runtime == QLatin1String("file")) {
            QFile fichier(session);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
        } else if (runtime != QLatin1String("missing")) {
            QVERIFY(QDir().mkdir(session));
            QVERIFY(::chmod(QFile::encodeName(session).constData(), runtime == QLatin1String("0755") ? 0755 : 0700) == 0);
        }
    }

    const QString dossier = ::dossierExecution();
    if (celuiDeLaSession) {
        QCOMPARE(dossier, session);
    } else {
        QVERIFY2(dossier.startsWith(racine.filePath(QStringLiteral("tmp/runtime-"))), qPrintable(dossier));
        QVERIFY(QFileInfo(dossier).isDir());
        QCOMPARE(mode(dossier), 0700);
        // Asked again, the same folder, as the lock needs.
        QCOMPARE(::dossierExecution(), dossier);
    }
    QVERIFY(dossierPrive(dossier));
    QCOMPARE(VerrouInstance::cheminParDefaut(), dossier + QStringLiteral("/lanepacev1.lock"));
}

void TestPlateforme::dossierExecutionRendQtSilencieux()
{
    QTemporaryDir racine;
    Environnement env;
    env.fixer("TMPDIR", QFile::encodeName(racine.path()));
    const QString session = racine.filePath(QStringLiteral("session"));
    QVERIFY(QDir().mkdir(session));
    QVERIFY(::chmod(QFile::encodeName(session).constData(), 0755) == 0);
    env.fixer("XDG_RUNTIME_DIR", QFile::encodeName(session));
    env.fixer("WAYLAND_DISPLAY", QByteArray("wayland-1"));

    const QString dossier = preparerDossierExecution();
    QVERIFY(dossier != session);
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), dossier);
    // The compositor's socket stays where it was.
    QCOMPARE(qEnvironmentVariable("WAYLAND_DISPLAY"), session + QStringLiteral("/wayland-1"));

    static QStringList avertissements;
    avertissements.clear();
    const QtMessageHandler avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &texte) {
        avertissements << texte;
    });
    const QString vuParQt = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(avant);
    QCOMPARE(vuParQt, dossier);
    QCOMPARE(avertissements, QStringList());
}

void TestPlateforme::plateformesATenter_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArrayList>("attendu");

    QTest::newRow("nothing set: X11, Qt's default") << QByteArray() << false << QByteArray() << QByteArrayList{"xcb"};
    QTest::newRow("WAYLAND_DISPLAY: Wayland, then X11") << QByteArray() << true << QByteArray() << QByteArrayList{"wayland", "xcb"};
    QTest::newRow("Wayland session type") << QByteArray() << false << QByteArray("wayland") << QByteArrayList{"wayland", "xcb"};
    QTest::newRow("X11 session type") << QByteArray() << false << QByteArray("x11") << QByteArrayList{"xcb"};
    QTest::newRow("QT_QPA_PLATFORM wins") << QByteArray("offscreen") << true << QByteArray("wayland") << QByteArrayList{"offscreen"};
    QTest::newRow("QT_QPA_PLATFORM list with arguments")
        << QByteArray("wayland;xcb:nograb;") << false << QByteArray() << QByteArrayList{"wayland", "xcb:nograb"};
    QTest::newRow("QT_QPA_PLATFORM of separators only") << QByteArray(";;") << false << QByteArray() << QByteArrayList{"xcb"};
}

void TestPlateforme::plateformesATenter()
{
    QFETCH(QByteArray, qpa);
    QFETCH(bool, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArrayList, attendu);
    QCOMPARE(::plateformesATenter(qpa, wayland, session), attendu);
}

void TestPlateforme::argumentsQt()
{
    char programme[] = "LANEPACEv1";
    char option[] = "-reverse";
    char *argv[] = {programme, option, nullptr};
    ArgumentsQt arguments(2, argv, QByteArray("xcb:nograb"));
    QCOMPARE(arguments.argc(), 4);
    QCOMPARE(QByteArray(arguments.argv()[0]), QByteArray("LANEPACEv1"));
    QCOMPARE(QByteArray(arguments.argv()[1]), QByteArray("-platform"));
    QCOMPARE(QByteArray(arguments.argv()[2]), QByteArray("xcb:nograb"));
    QCOMPARE(QByteArray(arguments.argv()[3]), QByteArray("-reverse"));
    QCOMPARE(arguments.argv()[4], nullptr);
}

QTEST_MAIN(TestPlateforme)
#include "tst_plateforme.moc"

/*
 * Exercises the real services behind the window's interfaces: Qt message boxes built by BoitesQt
 * and how they fit the screen, the single-instance lock file held by VerrouInstance, the choice of
 * a private runtime folder, and how display options and the Qt platform are read from the command
 * line and environment. The box tests install French translations once, then go through
 * afficherEt, which queues an inspecting callback before the modal box opens so it can read the
 * box and close it. The lock tests work on paths in a QTemporaryDir and use fork, pipes and flock
 * to play other running copies. Tests that change environment variables go through Environnement,
 * so each variable is put back when the test function returns.
 */
#include "affichage.h"
#include "boites_qt.h"
#include "dialogue_pilote.h"
#include "dossier_execution.h"
#include "instance_unique.h"
#include "langue.h"
#include "notice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Sets environment variables for the life of the object, then puts them back.
class Environnement
{
public:
    // Puts back every variable that fixer touched: set again to its recorded value when it had
    // one, unset when it was absent at the first change; each key is restored on its own, so the
    // map's key order does not matter.
    ~Environnement()
    {
        for (auto it = m_avant.cbegin(); it != m_avant.cend(); ++it) {
            if (it.value().has_value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    // Records the value only on the first change of a given name, so two calls for the same
    // variable still restore what was there before the test. Example: TMPDIR is /a, fixer sets /b
    // then /c; the destructor puts /a back. A nullopt value unsets the variable rather than
    // setting it empty.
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
    // Original value per variable name; nullopt marks a variable that was not set, which differs
    // from one set to an empty value.
    QMap<QByteArray, std::optional<QByteArray>> m_avant;
};

// Permission bits, including setuid, setgid and sticky, of the path through stat, so a symlink is
// followed; -1 when stat fails, so a missing path never compares equal to a mode such as 0700.
int mode(const QString &chemin)
{
    struct stat etat{};
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? int(etat.st_mode & 07777) : -1;
}

// Moves the modification time an hour back, to make a file look left from an earlier run; the file
// is opened first because QFileDevice::setFileTime acts on an open file; false if either step
// fails.
bool vieillir(const QString &chemin)
{
    QFile fichier(chemin);
    const QDateTime autrefois = QDateTime::currentDateTime().addSecs(-3600);
    return fichier.open(QIODevice::ReadWrite) && fichier.setFileTime(autrefois, QFileDevice::FileModificationTime);
}

} // namespace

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
    void detailsDansLEcran();
    void verrouRefuseUneSecondeCopie();
    void verrouAbandonneParUneCopieMorte();
    void verrouSelonCeQuiEstEnPlace_data();
    void verrouSelonCeQuiEstEnPlace();
    void verrouLacheALaFin();
    void verrouDossierNonVide();
    void verrouDisputeParSeptCopies();
    void dossierExecution_data();
    void dossierExecution();
    void dossierExecutionRendQtSilencieux();
    void plateformesATenter_data();
    void plateformesATenter();
    void lireOptionsAffichage_data();
    void lireOptionsAffichage();
    void argumentsQt_data();
    void argumentsQt();
    void choisirAffichageSelonLaLigneDeCommande_data();
    void choisirAffichageSelonLaLigneDeCommande();

private:
    // Runs `agir` on the message box once it is up (it is closed afterwards whatever
    // happened); returns what afficher answered.
    Reponse afficherEt(const Boite &boite, const std::function<void(QMessageBox *)> &agir)
    {
        // Registered before afficher because afficher does not return until the modal box is
        // closed; the callback must already be waiting when the box appears.
        quandOuvert<QMessageBox>(this, [agir](QMessageBox &message) { agir(&message); });
        BoitesQt boites;
        return boites.afficher(boite);
    }
};

// French translations for the whole run, so the standard buttons compared in boitesQt read "OK"
// and "Annuler".
void TestPlateforme::initTestCase()
{
    installerTraductions(Langue::Francais);
}

// Each row gives the buttons offered, the default answer, the key pressed and the answer expected.
// With OK alone even Escape answers Ok, so a one-button box never yields Annuler; with OK and
// Cancel, Escape answers Annuler whatever the default.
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

    // Lines are broken with QChar(13) carriage returns; the box is expected to show each as '\n',
    // so the text becomes "Ligne un\n\nLigne trois" with an empty middle line.
    const Boite boite{QStringLiteral("Ligne un") + QChar(13) + QChar(13) + QStringLiteral("Ligne trois"),
                      QStringLiteral("LANEPACEv1 - Essai"), Icone::Information, boutons, defaut};
    QString texte, titre;
    QStringList libelles;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    const Reponse resultat = afficherEt(boite, [&](QMessageBox *message) {
        texte = message->text();
        titre = message->windowTitle();
        icone = message->icon();
        // Mnemonic ampersands are removed so a label compares equal wherever the accelerator
        // marker sits.
        for (QAbstractButton *b : message->buttons())
            libelles << b->text().remove(QLatin1Char('&'));
        // Return activates the default button and Escape the box's escape button, which is what
        // the rows' expected answers depend on.
        QTest::keyClick(message, touche == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    });

    QCOMPARE(resultat, reponse);
    QCOMPARE(texte, QStringLiteral("Ligne un\n\nLigne trois"));
    QCOMPARE(titre, QStringLiteral("LANEPACEv1 - Essai"));
    QCOMPARE(icone, QMessageBox::Information);
    // Sorted because QMessageBox orders its buttons by the platform's button layout, not by the
    // order they were added.
    libelles.sort();
    // Qt's own French texts: the buttons read "OK" and "Annuler".
    const QStringList attendus = boutons == Boutons::Ok ? QStringList{u"OK"_s} : QStringList{u"Annuler"_s, u"OK"_s};
    QCOMPARE(libelles, attendus);
}

namespace {

// The QLabel holding a QMessageBox's main text carries the object name qt_msgbox_label; findChild
// gives nullptr if no such child exists.
QLabel *texteDe(QMessageBox *message)
{
    return message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

// Height the label needs at its own width, and with all the width it could want: the
// same when no line of its text is broken again on screen.
struct Hauteurs
{
    // Label height from heightForWidth at the width the label actually has.
    int aSaLargeur = 0;
    // Label height from heightForWidth with QWIDGETSIZE_MAX, the height of the text with no line
    // wrapped.
    int sansLimite = 0;
    // Counted from newlines plus one: "a\nb" gives 2, an empty text gives 1.
    int lignes = 0;   // its text's own lines
    // The font's lineSpacing, used to turn a height into a number of lines.
    int interligne = 0;
};

// When aSaLargeur equals sansLimite, no line of the text wraps at the label's real width; a larger
// aSaLargeur means at least one line was broken again on screen.
Hauteurs hauteurs(QMessageBox *message)
{
    const QLabel *texte = texteDe(message);
    return Hauteurs{texte->heightForWidth(texte->width()), texte->heightForWidth(QWIDGETSIZE_MAX),
                    int(texte->text().count(QLatin1Char('\n'))) + 1, texte->fontMetrics().lineSpacing()};
}

} // namespace

// The notice must show its eighteen lines exactly as written, each on one screen line, with the
// box no wider than the available screen area.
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
    // retourChariot stands for the line breaks in the notice's text; the box is expected to have
    // turned each into '\n'.
    QCOMPARE(texte, attendu.replace(retourChariot, QLatin1Char('\n')));
    QCOMPARE(h.lignes, 18);
    // Unwrapped, eighteen lines of text take eighteen line heights.
    QVERIFY2(h.sansLimite > 17 * h.interligne && h.sansLimite < 19 * h.interligne,
             qPrintable(QStringLiteral("%1 for lines of %2").arg(h.sansLimite).arg(h.interligne)));
    // Equal heights prove no line is wrapped at the width the label got.
    QCOMPARE(h.aSaLargeur, h.sansLimite);
    // The label's actual height must fit its text at its width, so no last line is cut off.
    QVERIFY(hauteurTexte >= h.aSaLargeur);
    QVERIFY(largeurBoite <= ecran.width());
}

void TestPlateforme::boitesCourtesALaLargeurDeQt_data()
{
    // Icon and buttons are carried as int and cast back to Icone and Boutons in the test function.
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
    // This row breaks its line with QChar(10), a plain newline, instead of a carriage return.
    QTest::newRow("error box") << u"Erreur N° 30009"_s + QChar(10) + u"Valeur de Row incorrecte"_s << int(Icone::Critique)
                               << int(Boutons::Ok);
}

// BoitesQt's box must come out the same size as a plain QMessageBox built from the same text, icon
// and buttons, for texts short enough that Qt's own wrapping width is not reached.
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

    // A copy, because QString::replace changes the string it is called on and texte is still
    // needed unchanged for boite.
    QString lignes = texte;
    QMessageBox reference(icone == int(Icone::Critique) ? QMessageBox::Critical : QMessageBox::Information, boite.titre,
                          lignes.replace(retourChariot, QLatin1Char('\n')), QMessageBox::NoButton);
    // Plain text, as the box under test shows it, so neither is laid out as rich text and the
    // sizes compare like for like.
    reference.setTextFormat(Qt::PlainText);
    reference.addButton(QMessageBox::Ok);
    if (boutons == int(Boutons::OkAnnuler))
        reference.addButton(QMessageBox::Cancel);
    reference.show();
    // Waiting for exposure lets the reference box finish its layout and get its final size before
    // it is read.
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QCOMPARE(taille, reference.size());
    QCOMPARE(tailleTexte, texteDe(&reference)->size());
}

void TestPlateforme::ligneTropLongueDansLEcran()
{
    // A line wider than the screen: the box stays within it and the text is wrapped
    // between words at its width, never squeezed below what it needs nor cut at its edge.
    QString ligne;
    // Sixty words "mot0 " to "mot59 ", one line far wider than the screen; trimmed removes the
    // last trailing space.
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
        // The larger of minimumWidth and minimumSizeHint, since either can be what the label needs
        // at least.
        minimumTexte = qMax(texteDe(message)->minimumWidth(), texteDe(message)->minimumSizeHint().width());
        // Geometry is in the box's coordinates, so a right edge below the box width means the text
        // is not cut at the box's edge.
        droiteTexte = texteDe(message)->geometry().right();
        ecran = message->screen()->availableGeometry();
        message->accept();
    });
    QVERIFY2(largeurBoite <= ecran.width(), qPrintable(QStringLiteral("%1 > %2").arg(largeurBoite).arg(ecran.width())));
    QVERIFY(droiteTexte < largeurBoite);
    QVERIFY(largeurTexte >= minimumTexte);
    // Greater height at the label's width than unwrapped proves the long line was broken between
    // words.
    QVERIFY(h.aSaLargeur > h.sansLimite);   // wrapped, since it cannot be one line
}

void TestPlateforme::detailsDansLEcran()
{
    // A list of fifteen hundred lines given as the box's details: shown on demand, the whole
    // of it, and the box, details open, stays within the screen with its OK button.
    QStringList liste;
    // Lines numbered from 2 to 1501, matching a summary that counts from a first line that is not
    // in the list.
    for (int i = 0; i < 1500; ++i)
        liste << u"ligne %1 : distance « 13 » refusée"_s.arg(i + 2);
    Boite boite{u"1 feuille(s) écrite(s) sur 1501"_s + retourChariot + u"… et 1490 de plus (voir les détails)"_s,
                u"LANEPACEv1 - Essai"_s, Icone::Information, Boutons::Ok, Reponse::Ok};
    // The details use carriage returns between lines, like the main text; the box is expected to
    // show them as '\n'.
    boite.details = liste.join(retourChariot);
    QString details;
    QRect cadre;
    QRect ecran;
    bool okDansLEcran = false;
    afficherEt(boite, [&](QMessageBox *message) {
        details = message->detailedText();
        for (QAbstractButton *bouton : message->buttons()) {
            // The ActionRole button is the one that opens the details area; clicking it makes the
            // box grow.
            if (message->buttonRole(bouton) == QMessageBox::ActionRole)
                bouton->click();   // "Afficher les détails…"
        }
        // Lets the box handle the resize from opening the details before its geometry and the OK
        // button's position are read.
        QCoreApplication::processEvents();
        cadre = message->geometry();
        ecran = message->screen()->availableGeometry();
        const QAbstractButton *ok = message->button(QMessageBox::Ok);
        // The OK button's rectangle in global coordinates must lie wholly in the screen's
        // available area; a missing OK button counts as not in the screen.
        okDansLEcran = ok && ecran.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
        message->accept();
    });
    // The whole list must be there, each carriage return turned into '\n'.
    QCOMPARE(details, liste.join(u'\n'));
    QVERIFY2(cadre.height() <= ecran.height(), qPrintable(u"%1 > %2"_s.arg(cadre.height()).arg(ecran.height())));
    QVERIFY(okDansLEcran);
}

// Two instances on one path inside one process: the second must report another copy, and asking
// the first again must not make it report itself.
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

// A lock left by a crashed copy must not block the next start, even when its file names a PID.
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
    // A process that has run and exited gives a PID of a process that is no longer running;
    // waitForFinished ensures it has ended before its PID is written.
    QProcess enfant;
    enfant.start(QStringLiteral("true"), {});
    QVERIFY(enfant.waitForStarted());
    const qint64 pidMort = enfant.processId();
    QVERIFY(enfant.waitForFinished());
    // Only the first line is replaced with the dead PID; the other lines the owner wrote are kept
    // as they were.
    QStringList lignes = contenu.split(QLatin1Char('\n'));
    lignes[0] = QString::number(pidMort);
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(lignes.join(QLatin1Char('\n')).toUtf8());
    fichier.close();

    VerrouInstance suivante(chemin);
    QVERIFY(!suivante.autreCopieEnCours());
}

void TestPlateforme::verrouSelonCeQuiEstEnPlace_data()
{
    // "rien" leaves nothing at the path, "fichier" writes contenu there, "dossier" makes an empty
    // directory there.
    QTest::addColumn<QString>("nature");       // "rien", "fichier" or "dossier"
    QTest::addColumn<QByteArray>("contenu");   // "<vivante>": the PID of a live copy of this program
    QTest::addColumn<bool>("vieilli");         // written an hour ago
    QTest::addColumn<bool>("tenuAilleurs");    // another open file holds the kernel lock
    QTest::addColumn<bool>("autreCopie");

    // This test process's own PID, then two more lines; aged an hour, it reads like a lock from
    // before a restart that reused the PID.
    const QByteArray pidLu = QByteArray::number(QCoreApplication::applicationPid()) + "\ntst_plateforme\nhote\n";
    QTest::newRow("nothing there") << "rien" << QByteArray() << false << false << false;
    // The expected answer follows tenuAilleurs alone in every row: what the file says, how old it
    // is or whose PID it names decides nothing.
    QTest::newRow("empty file, just written") << "fichier" << QByteArray() << false << false << false;
    QTest::newRow("empty file, left by a power cut") << "fichier" << QByteArray() << true << false << false;
    QTest::newRow("garbage") << "fichier" << QByteArray("\x01\xffpas un verrou\n") << true << false << false;
    QTest::newRow("PID line only, no newline") << "fichier" << QByteArray("12") << false << false << false;
    QTest::newRow("our own PID, left before a restart") << "fichier" << pidLu << true << false << false;
    QTest::newRow("PID 1, another program") << "fichier" << QByteArray("1\ntst_plateforme\nhote\n") << false << false << false;
    // The PID is only information: a live copy that does not hold the lock stops nobody.
    QTest::newRow("PID of a live copy, lock not held") << "fichier" << QByteArray("<vivante>") << false << false << false;
    QTest::newRow("held, nothing written yet") << "fichier" << QByteArray() << false << true << true;
    QTest::newRow("held, naming a dead process") << "fichier" << QByteArray("12\n") << true << true << true;
    QTest::newRow("held, garbage") << "fichier" << QByteArray("\x01\xffpas un verrou\n") << true << true << true;
    QTest::newRow("empty directory") << "dossier" << QByteArray() << false << false << false;
}

void TestPlateforme::verrouSelonCeQuiEstEnPlace()
{
    QFETCH(QString, nature);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, vieilli);
    QFETCH(bool, tenuAilleurs);
    QFETCH(bool, autreCopie);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    const QByteArray natif = QFile::encodeName(chemin);

    pid_t vivante = 0;
    // The child loops on pause so it stays alive, since a signal can end a single pause; its PID
    // followed by '\n' replaces the marker as the file's contents.
    if (contenu == "<vivante>") {
        // A fork is this same executable, running.
        vivante = ::fork();
        if (vivante == 0) {
            for (;;)
                ::pause();
        }
        QVERIFY(vivante > 0);
        contenu = QByteArray::number(vivante) + '\n';
    }
    // The child is killed and reaped when the function returns, including an early return from a
    // failed QVERIFY, so no process outlives the test.
    const auto finir = qScopeGuard([vivante] {
        if (vivante > 0) {
            ::kill(vivante, SIGKILL);
            ::waitpid(vivante, nullptr, 0);
        }
    });

    // The lock is expected to replace an empty directory at its path with a file.
    if (nature == QLatin1String("dossier")) {
        QVERIFY(QDir().mkdir(chemin));
    } else if (nature == QLatin1String("fichier")) {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QCOMPARE(fichier.write(contenu), contenu.size());
        fichier.close();
        if (vieilli)
            QVERIFY(vieillir(chemin));
    }
    // Open apart from the lock under test, as another process would hold it; and kept
    // open, the file in place cannot be replaced unseen.
    int ouvert = -1;
    if (nature == QLatin1String("fichier")) {
        // A separate open of the file, so a flock taken on it is a distinct open file description
        // and conflicts with VerrouInstance's lock even inside this same process.
        ouvert = ::open(natif.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(ouvert >= 0);
        if (tenuAilleurs)
            QCOMPARE(::flock(ouvert, LOCK_EX | LOCK_NB), 0);
    }
    const auto fermer = qScopeGuard([ouvert] {
        if (ouvert >= 0)
            ::close(ouvert);
    });

    VerrouInstance verrou(chemin);
    QCOMPARE(verrou.autreCopieEnCours(), autreCopie);
    QCOMPARE(verrou.tenu(), !autreCopie);
    QVERIFY(QFileInfo(chemin).isFile());
    // A link count of 1 and the same inode as the descriptor opened earlier show the file in place
    // is still that one, not removed and created again.
    if (ouvert >= 0) {
        struct stat avant{}, maintenant{};
        QCOMPARE(::fstat(ouvert, &avant), 0);
        QCOMPARE(::stat(natif.constData(), &maintenant), 0);
        QCOMPARE(avant.st_nlink, nlink_t(1));
        QCOMPARE(maintenant.st_ino, avant.st_ino);
    }
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // The holder's bytes must be left unchanged by a start that gives way.
    if (autreCopie) {
        // A start that leaves writes nothing: the holder's contents stay as they were.
        QCOMPARE(fichier.readAll(), contenu);
    } else {
        // The new holder writes exactly its own PID and a newline, replacing any earlier contents.
        QCOMPARE(fichier.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        // Held for good: a next start sees this copy.
        QVERIFY(VerrouInstance(chemin).autreCopieEnCours());
    }
}

// A child process started while the lock was held must not keep it once the holder is gone; the
// next instance takes the same file.
void TestPlateforme::verrouLacheALaFin()
{
    // The lock goes with the copy, the file stays: the next start takes the same file,
    // even while a program the copy started (a browser, a mail program) still runs.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    QProcess lance;
    {
        VerrouInstance premiere(chemin);
        QVERIFY(!premiere.autreCopieEnCours());
        // The child keeps running after premiere is destroyed; killed and reaped at the end of the
        // test.
        lance.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(lance.waitForStarted());
    }
    QVERIFY(QFileInfo(chemin).isFile());
    VerrouInstance suivante(chemin);
    QVERIFY(!suivante.autreCopieEnCours());
    QVERIFY(suivante.tenu());
    lance.kill();
    lance.waitForFinished();
}

// A non-empty directory at the lock's path is left alone: no other copy is reported, no lock is
// held, and its contents remain.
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

// Seven copies compete for the lock in each of two hundred rounds, each round over a lock whose
// holder was killed with SIGKILL.
void TestPlateforme::verrouDisputeParSeptCopies()
{
    // Seven starts let go at the same instant over the lock of a copy killed while it held
    // it, round after round: each round exactly one may come out holding it, and the lock
    // file stays the one file it was.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lanepacev1.lock"));
    const QByteArray cheminNatif = QFile::encodeName(chemin);
    constexpr int copies = 7;
    constexpr int tours = 200;

    // The copy that takes the lock, says so, then waits to be killed.
    const auto tuerUneCopie = [&] {
        int pret[2];
        if (::pipe(pret) != 0)
            return false;
        const pid_t pid = ::fork();
        if (pid == 0) {
            VerrouInstance verrou(chemin);
            const char issue = !verrou.autreCopieEnCours() && verrou.tenu() ? 'g' : 'p';
            [[maybe_unused]] const ssize_t n = ::write(pret[1], &issue, 1);
            for (;;)
                ::pause();
        }
        ::close(pret[1]);
        char issue = 0;
        const bool tenu = pid > 0 && ::read(pret[0], &issue, 1) == 1 && issue == 'g';
        ::close(pret[0]);
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        return tenu;
    };
    QVERIFY(tuerUneCopie());
    // Kept open, the first file cannot be replaced unseen: once removed it has no name left.
    const int temoin = ::open(cheminNatif.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(temoin >= 0);
    const auto memeFichier = [&] {
        struct stat ouvert{}, nomme{};
        // Same file means still linked once and the path naming the same inode on the same device
        // as the open descriptor.
        return ::fstat(temoin, &ouvert) == 0 && ouvert.st_nlink == 1 && ::stat(cheminNatif.constData(), &nomme) == 0
               && nomme.st_ino == ouvert.st_ino && nomme.st_dev == ouvert.st_dev;
    };
    int remplace = 0;

    QStringList rates;
    for (int tour = 1; tour <= tours; ++tour) {
        // depart: closed by the parent to let every copy go at once; resultats: one letter
        // per copy, g when it goes on, p when it leaves; fin: closed once all have decided,
        // so that a winner holds the lock while the others look.
        int depart[2], resultats[2], fin[2];
        // depart releases the copies, resultats carries their answers, fin holds them alive until
        // all have answered.
        QVERIFY(::pipe(depart) == 0 && ::pipe(resultats) == 0 && ::pipe(fin) == 0);
        QList<pid_t> enfants;
        for (int i = 0; i < copies; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(depart[1]);
                ::close(resultats[0]);
                ::close(fin[1]);
                char c;
                // Blocks until the parent closes the last write end of depart; the read then
                // returns end of file in every child at once.
                [[maybe_unused]] ssize_t n = ::read(depart[0], &c, 1);
                VerrouInstance verrou(chemin);
                const char issue = verrou.autreCopieEnCours() ? 'p' : 'g';
                n = ::write(resultats[1], &issue, 1);
                // Waits for fin to close, so a winner keeps its lock while the other copies are
                // still trying theirs.
                n = ::read(fin[0], &c, 1);
                ::_exit(0);
            }
            if (pid > 0)
                enfants << pid;
        }
        ::close(depart[0]);
        ::close(resultats[1]);
        ::close(fin[0]);
        ::close(depart[1]);
        QByteArray issues;
        char lu[copies];
        ssize_t n;
        // Reads until one byte per copy has arrived or all write ends are closed; several copies'
        // bytes can come in one read.
        while (issues.size() < copies && (n = ::read(resultats[0], lu, sizeof lu)) > 0)
            issues.append(lu, n);
        ::close(resultats[0]);
        ::close(fin[1]);
        for (const pid_t pid : std::as_const(enfants))
            ::waitpid(pid, nullptr, 0);
        // A round fails if a fork failed, an answer is missing, or the count of 'g' is not exactly
        // one; the answers are kept for the message.
        if (enfants.size() != copies || issues.size() != copies || issues.count('g') != 1)
            rates << u"round %1: %2"_s.arg(tour).arg(QString::fromLatin1(issues));
        // Only the first round where the file was removed or replaced is recorded.
        if (remplace == 0 && !memeFichier())
            remplace = tour;
        // The next round starts over a lock left by a killed copy again.
        QVERIFY(tuerUneCopie());
    }
    ::close(temoin);
    // The message lists at most ten failing rounds.
    QVERIFY2(rates.isEmpty(), qPrintable(u"%1 rounds of %2 without exactly one winner: "_s.arg(rates.size()).arg(tours)
                                         + rates.mid(0, 10).join(u", "_s)));
    QVERIFY2(remplace == 0, qPrintable(u"the lock file was removed or replaced in round %1"_s.arg(remplace)));
}

void TestPlateforme::dossierExecution_data()
{
    QTest::addColumn<QString>("runtime");   // "unset", "missing", "file", "0755", "0700"
    QTest::addColumn<bool>("celuiDeLaSession");

    // Only a directory with mode 0700 is used as the session's folder; unset, missing, a plain
    // file or mode 0755 fall back to a folder named "runtime-…" under TMPDIR.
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
    // TMPDIR points inside the temporary root, so any fallback folder is created there and removed
    // with it.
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
            // chmod is called after mkdir because mkdir's mode is reduced by the umask.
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
    // The default lock path is the chosen folder plus "/lanepacev1.lock".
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

    // With a 0755 session folder, a private folder is expected to replace XDG_RUNTIME_DIR in the
    // environment, and WAYLAND_DISPLAY to become a full path into the old folder so the
    // compositor's socket is still reached.
    const QString dossier = preparerDossierExecution();
    QVERIFY(dossier != session);
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), dossier);
    // The compositor's socket stays where it was.
    QCOMPARE(qEnvironmentVariable("WAYLAND_DISPLAY"), session + QStringLiteral("/wayland-1"));

    // Static, because a lambda used as a QtMessageHandler must capture nothing to convert to a
    // function pointer; the list is cleared first in case of an earlier call.
    static QStringList avertissements;
    avertissements.clear();
    const QtMessageHandler avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &texte) {
        avertissements << texte;
    });
    const QString vuParQt = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The previous handler is put back before the comparisons, so a failure's output is not
    // captured.
    qInstallMessageHandler(avant);
    QCOMPARE(vuParQt, dossier);
    // No message of any kind may be logged while Qt resolves the runtime location.
    QCOMPARE(avertissements, QStringList());
}

void TestPlateforme::plateformesATenter_data()
{
    // QT_QPA_PLATFORM's value, whether WAYLAND_DISPLAY is set, and XDG_SESSION_TYPE's value.
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArrayList>("attendu");

    QTest::newRow("nothing set: X11, Qt's default") << QByteArray() << false << QByteArray() << QByteArrayList{"xcb"};
    QTest::newRow("WAYLAND_DISPLAY: Wayland, then X11") << QByteArray() << true << QByteArray() << QByteArrayList{"wayland", "xcb"};
    QTest::newRow("Wayland session type") << QByteArray() << false << QByteArray("wayland") << QByteArrayList{"wayland", "xcb"};
    QTest::newRow("X11 session type") << QByteArray() << false << QByteArray("x11") << QByteArrayList{"xcb"};
    QTest::newRow("QT_QPA_PLATFORM wins") << QByteArray("offscreen") << true << QByteArray("wayland") << QByteArrayList{"offscreen"};
    // The list is split on ';', empty pieces dropped, and ":nograb" kept as the platform's
    // arguments.
    QTest::newRow("QT_QPA_PLATFORM list with arguments")
        << QByteArray("wayland;xcb:nograb;") << false << QByteArray() << QByteArrayList{"wayland", "xcb:nograb"};
    // A value of separators only gives no platform, and the choice falls back to xcb as if the
    // variable were unset.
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

namespace {

// argv as main receives it, for the words given.
class Argv
{
public:
    // m_argv holds pointers into m_mots' own buffers; the non-const data() makes each QByteArray
    // detach, so the pointers are to this object's storage, and m_mots must not change afterwards.
    explicit Argv(QByteArrayList mots) : m_mots(std::move(mots))
    {
        for (QByteArray &mot : m_mots)
            m_argv << mot.data();
        // A null after the last word, as argv[argc] is in a real main; argc does not count it.
        m_argv << nullptr;
    }
    int argc() const { return int(m_mots.size()); }
    char **argv() { return m_argv.data(); }

private:
    QByteArrayList m_mots;
    QList<char *> m_argv;
};

// One line per options, so a single QCOMPARE shows every field; "(none)" marks an option not
// given.
QByteArray decrire(const OptionsAffichage &o)
{
    const auto valeur = [](const std::optional<QByteArray> &v) { return v ? *v : QByteArray("(none)"); };
    return "platform=" + valeur(o.plateforme) + " display=" + valeur(o.display) + " path=" + valeur(o.dossierModules);
}

} // namespace

void TestPlateforme::lireOptionsAffichage_data()
{
    QTest::addColumn<QByteArrayList>("mots");
    QTest::addColumn<QByteArray>("attendu");

    const QByteArray rien = "platform=(none) display=(none) path=(none)";
    // Both one and two dashes are accepted, the value may follow "=" or be the next word, the last
    // occurrence wins, an option without its value is ignored, and -platformtheme is not read as
    // -platform.
    QTest::newRow("no option") << QByteArrayList{} << rien;
    QTest::newRow("-platform value") << QByteArrayList{"-platform", "offscreen"} << QByteArray("platform=offscreen display=(none) path=(none)");
    QTest::newRow("--platform value") << QByteArrayList{"--platform", "vnc"} << QByteArray("platform=vnc display=(none) path=(none)");
    QTest::newRow("--platform=list") << QByteArrayList{"--platform=wayland;xcb"} << QByteArray("platform=wayland;xcb display=(none) path=(none)");
    QTest::newRow("the last one counts") << QByteArrayList{"-platform", "a", "-platform=b"} << QByteArray("platform=b display=(none) path=(none)");
    QTest::newRow("-display among others") << QByteArrayList{"-reverse", "-display", ":3", "-style", "fusion"}
                                           << QByteArray("platform=(none) display=:3 path=(none)");
    QTest::newRow("-display=value") << QByteArrayList{"-display=host:1.0"} << QByteArray("platform=(none) display=host:1.0 path=(none)");
    QTest::newRow("plugin folder") << QByteArrayList{"-platformpluginpath", "/d", "-platform", "x"} << QByteArray("platform=x display=(none) path=/d");
    QTest::newRow("-platformtheme is another option") << QByteArrayList{"-platformtheme", "gtk3"} << rien;
    QTest::newRow("a value word is not read as an option") << QByteArrayList{"-display", "-platform"} << QByteArray("platform=(none) display=-platform path=(none)");
    QTest::newRow("-platform without its value") << QByteArrayList{"-platform"} << rien;
}

void TestPlateforme::lireOptionsAffichage()
{
    QFETCH(QByteArrayList, mots);
    QFETCH(QByteArray, attendu);
    // The program name becomes argv[0], as main receives it.
    Argv argv(QByteArrayList{"lanepacev1"} + mots);
    QCOMPARE(decrire(::lireOptionsAffichage(argv.argc(), argv.argv())), attendu);
}

void TestPlateforme::argumentsQt_data()
{
    QTest::addColumn<QByteArrayList>("mots");
    QTest::addColumn<QByteArray>("plateforme");
    QTest::addColumn<QByteArrayList>("pourQt");

    // Expected: "-platform" and the chosen platform first, every platform option of the user
    // dropped, other options kept in order, and display and plugin folder rewritten as two words
    // "-name value".
    QTest::newRow("other options kept, in order") << QByteArrayList{"-reverse", "-style=fusion"} << QByteArray("xcb:nograb")
                                                  << QByteArrayList{"-platform", "xcb:nograb", "-reverse", "-style=fusion"};
    QTest::newRow("the user's platform gives way to the one that answered")
        << QByteArrayList{"-platform", "wayland;xcb", "-reverse", "--platform=bogus"} << QByteArray("xcb")
        << QByteArrayList{"-platform", "xcb", "-reverse"};
    QTest::newRow("-display=value in the form Qt reads") << QByteArrayList{"-display=:5"} << QByteArray("xcb")
                                                         << QByteArrayList{"-platform", "xcb", "-display", ":5"};
    QTest::newRow("--display value") << QByteArrayList{"--display", ":5"} << QByteArray("xcb")
                                     << QByteArrayList{"-platform", "xcb", "-display", ":5"};
    QTest::newRow("plugin folder") << QByteArrayList{"--platformpluginpath=/d"} << QByteArray("vnc")
                                   << QByteArrayList{"-platform", "vnc", "-platformpluginpath", "/d"};
}

void TestPlateforme::argumentsQt()
{
    QFETCH(QByteArrayList, mots);
    QFETCH(QByteArray, plateforme);
    QFETCH(QByteArrayList, pourQt);
    Argv argv(QByteArrayList{"LANEPACEv1"} + mots);
    ArgumentsQt arguments(argv.argc(), argv.argv(), plateforme);
    QByteArrayList obtenus;
    for (int i = 0; i < arguments.argc(); ++i)
        obtenus << QByteArray(arguments.argv()[i]);
    QCOMPARE(obtenus, QByteArrayList{"LANEPACEv1"} + pourQt);
    // The argument list must end with a null pointer at argv[argc].
    QCOMPARE(arguments.argv()[arguments.argc()], nullptr);
}

void TestPlateforme::choisirAffichageSelonLaLigneDeCommande_data()
{
    QTest::addColumn<QByteArrayList>("mots");
    QTest::addColumn<QByteArray>("qpa");           // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("choisie");       // empty when none answers
    // The attempts that failed, joined with ", "; empty when the first attempt answered.
    QTest::addColumn<QString>("essais");

    QTest::newRow("-platform over QT_QPA_PLATFORM") << QByteArrayList{"-platform", "offscreen"} << QByteArray("bogus")
                                                    << QByteArray("offscreen") << QString();
    QTest::newRow("a platform that is not installed") << QByteArrayList{"--platform=bogus"} << QByteArray("offscreen") << QByteArray()
                                                      << u"plateforme Qt « bogus » (module absent)"_s;
    QTest::newRow("-display over DISPLAY") << QByteArrayList{"-platform", "xcb", "-display", "/nonexistent/x:0"} << QByteArray()
                                           << QByteArray() << u"X11 sur « /nonexistent/x:0 »"_s;
    QTest::newRow("a plugin folder of the command line") << QByteArrayList{"-platformpluginpath", "/nonexistent", "-platform", "offscreen"}
                                                         << QByteArray() << QByteArray("offscreen") << QString();
}

void TestPlateforme::choisirAffichageSelonLaLigneDeCommande()
{
    QFETCH(QByteArrayList, mots);
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, choisie);
    QFETCH(QString, essais);
    Environnement env;
    // Only the command line and QT_QPA_PLATFORM may decide: DISPLAY is fixed to ":0" and the
    // Wayland hints are removed.
    env.fixer("QT_QPA_PLATFORM", qpa.isEmpty() ? std::nullopt : std::optional(qpa));
    env.fixer("DISPLAY", QByteArray(":0"));
    env.fixer("WAYLAND_DISPLAY", std::nullopt);
    env.fixer("XDG_SESSION_TYPE", std::nullopt);
    Argv argv(QByteArrayList{"lanepacev1"} + mots);
    // In the "-display over DISPLAY" row the path given to -display cannot be opened, so xcb fails
    // there and nothing is chosen, while DISPLAY's ":0" is never tried.
    const ChoixAffichage choix = choisirAffichage(argv.argc(), argv.argv());
    QCOMPARE(choix.plateforme, choisie);
    QCOMPARE(choix.essais.join(u", "_s), essais);
}

// QTEST_MAIN creates the application object the message-box tests need before running the slots in
// order.
QTEST_MAIN(TestPlateforme)
#include "tst_plateforme.moc"

// The real executable natively on Wayland, with no X server named: a headless weston that
// the test command starts (its socket in LANEPACE_WAYLAND_DISPLAY) shows the window, read
// back with weston's screenshooter; a second copy leaves at once with status 0; and a
// compositor that ends takes the program with it, with a message and status 1, as the end
// of the X server does.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <functional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int attenteMs = 20000;

// The window's background, a pale lavender, is found nowhere on weston's own desktop.
bool lavande(QRgb p)
{
    return qRed(p) >= 180 && qGreen(p) >= 180 && qBlue(p) >= 220 && qBlue(p) - qRed(p) >= 8;
}

// The rectangle spanned by the lavender pixels, how many there are, and how many pure
// white ones lie within it (the results grid's empty cells).
struct Lavande
{
    QRect etendue;
    qint64 pixels = 0;
    qint64 blancs = 0;
};

Lavande chercherLavande(const QImage &image)
{
    Lavande trouvee;
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (lavande(ligne[x])) {
                ++trouvee.pixels;
                trouvee.etendue |= QRect(x, y, 1, 1);
            }
        }
    }
    for (int y = trouvee.etendue.top(); y <= trouvee.etendue.bottom(); ++y) {
        for (int x = trouvee.etendue.left(); x <= trouvee.etendue.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == 0xffffff)
                ++trouvee.blancs;
        }
    }
    return trouvee;
}

QString lireTout(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(fichier.readAll()) : QString();
}

bool attendre(const std::function<bool()> &condition, int delaiMs = attenteMs)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > delaiMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fenetreAffichee();
    void secondeCopie();
    void finDuCompositeur();

private:
    // The program started on the compositor at `prise`, with a runtime folder of its own.
    void demarrer(QProcess &copie, const QString &prise, const QString &nom);
    // What the compositor at `prise` shows now; null when it cannot be read.
    QImage capture(const QString &prise);
    QString verrou() const { return m_execution.filePath(u"lanepacev1.lock"_s); }
    QString pidDansVerrou() const { return lireTout(verrou()).section(u'\n', 0, 0); }

    QString m_prise;
    QTemporaryDir m_execution;   // the program's runtime folder
    QTemporaryDir m_travail;     // outputs and screenshots
    QProcess m_premiere;
};

void TestWayland::demarrer(QProcess &copie, const QString &prise, const QString &nom)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_SOCKET"})
        env.remove(QLatin1String(variable));
    env.insert(u"WAYLAND_DISPLAY"_s, prise);
    env.insert(u"XDG_RUNTIME_DIR"_s, m_execution.path());
    copie.setProcessEnvironment(env);
    copie.setStandardOutputFile(m_travail.filePath(u"sortie."_s + nom));
    copie.setStandardErrorFile(m_travail.filePath(u"erreurs."_s + nom));
    copie.start(QStringLiteral(LANEPACE_PROGRAMME), {});
}

QImage TestWayland::capture(const QString &prise)
{
    static int numero = 0;
    const QString dossier = m_travail.filePath(u"capture-%1"_s.arg(++numero));
    if (!QDir().mkpath(dossier))
        return {};
    QProcess outil;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.insert(u"WAYLAND_DISPLAY"_s, prise);
    env.insert(u"XDG_RUNTIME_DIR"_s, m_execution.path());
    outil.setProcessEnvironment(env);
    outil.setWorkingDirectory(dossier);
    outil.start(u"weston-screenshooter"_s, {});
    if (!outil.waitForFinished(10000) || outil.exitCode() != 0)
        return {};
    const QStringList images = QDir(dossier).entryList({u"*.png"_s}, QDir::Files);
    return images.isEmpty() ? QImage() : QImage(dossier + u'/' + images.constFirst()).convertToFormat(QImage::Format_RGB32);
}

void TestWayland::initTestCase()
{
    QVERIFY(m_execution.isValid() && m_travail.isValid());
    QCOMPARE(::chmod(QFile::encodeName(m_execution.path()).constData(), 0700), 0);
    m_prise = qEnvironmentVariable("LANEPACE_WAYLAND_DISPLAY");
    QVERIFY(!m_prise.isEmpty());
    QVERIFY2(!QStandardPaths::findExecutable(u"weston-screenshooter"_s).isEmpty(), "weston-screenshooter is not installed");
}

void TestWayland::cleanupTestCase()
{
    if (m_premiere.state() != QProcess::NotRunning) {
        m_premiere.kill();
        m_premiere.waitForFinished();
    }
}

void TestWayland::fenetreAffichee()
{
    const QImage avant = capture(m_prise);
    QVERIFY2(!avant.isNull(), "weston-screenshooter could not read the compositor (is it started with --debug?)");
    QCOMPARE(chercherLavande(avant).pixels, 0);

    demarrer(m_premiere, m_prise, u"premiere"_s);
    QVERIFY(m_premiere.waitForStarted());
    const qint64 pid = m_premiere.processId();
    QVERIFY2(attendre([&] { return pidDansVerrou() == QString::number(pid) || m_premiere.state() == QProcess::NotRunning; }),
             "the copy took no lock");
    QCOMPARE(m_premiere.state(), QProcess::Running);

    // Shown and painted: the background spans the window's client area, 783 × 550 pixels,
    // and the results grid is white within it.
    QImage apres;
    Lavande vue;
    attendre([&] {
        apres = capture(m_prise);
        vue = chercherLavande(apres);
        return vue.etendue.width() >= 700;
    });
    QVERIFY(!apres.isNull());
    QVERIFY(QDir().mkpath(QStringLiteral(LANEPACE_ARTEFACTS)));
    apres.save(QStringLiteral(LANEPACE_ARTEFACTS) + u"/fenetre_wayland.png"_s);
    const QByteArray vu = u"lavender: %1 pixels over %2×%3, %4 white pixels within"_s.arg(vue.pixels)
                              .arg(vue.etendue.width()).arg(vue.etendue.height()).arg(vue.blancs).toUtf8();
    QVERIFY2(vue.etendue.width() >= 700 && vue.etendue.width() <= 800, vu.constData());
    QVERIFY2(vue.etendue.height() >= 450 && vue.etendue.height() <= 620, vu.constData());
    QVERIFY2(vue.pixels >= 30000, vu.constData());
    QVERIFY2(vue.blancs >= 100000, vu.constData());
    QCOMPARE(m_premiere.state(), QProcess::Running);
    QCOMPARE(lireTout(m_travail.filePath(u"erreurs.premiere"_s)), QString());
}

void TestWayland::secondeCopie()
{
    QVERIFY2(m_premiere.state() == QProcess::Running, "needs the first copy of fenetreAffichee");
    QProcess seconde;
    QElapsedTimer chrono;
    chrono.start();
    demarrer(seconde, m_prise, u"seconde"_s);
    QVERIFY(seconde.waitForStarted());
    const bool finie = seconde.waitForFinished(attenteMs);
    const qint64 duree = chrono.elapsed();
    if (!finie) {
        seconde.kill();
        seconde.waitForFinished();
    }
    QVERIFY2(finie, "the second copy did not end");
    QCOMPARE(seconde.exitStatus(), QProcess::NormalExit);
    QCOMPARE(seconde.exitCode(), 0);
    QVERIFY2(duree < 5000, QByteArray::number(duree));
    QCOMPARE(lireTout(m_travail.filePath(u"sortie.seconde"_s)), QString());
    QCOMPARE(lireTout(m_travail.filePath(u"erreurs.seconde"_s)), QString());
    QCOMPARE(m_premiere.state(), QProcess::Running);
    QCOMPARE(pidDansVerrou(), QString::number(m_premiere.processId()));

    m_premiere.kill();
    m_premiere.waitForFinished();
}

void TestWayland::finDuCompositeur()
{
    // A compositor of this test alone, since it is ended here.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString prise = dossier.filePath(u"prive/wayland-fin"_s);
    QProcess compositeur;
    compositeur.setProcessChannelMode(QProcess::MergedChannels);
    compositeur.setStandardOutputFile(dossier.filePath(u"weston.log"_s));
    compositeur.start(u"bash"_s, {QStringLiteral(LANEPACE_COMPOSITEUR), dossier.filePath(u"prive"_s), u"wayland-fin"_s});
    QVERIFY(compositeur.waitForStarted());
    const bool pret = attendre([&] { return QFileInfo::exists(prise) || compositeur.state() == QProcess::NotRunning; }, 10000)
                      && compositeur.state() == QProcess::Running;
    if (!pret) {
        compositeur.kill();
        compositeur.waitForFinished();
        QFAIL(qPrintable(u"weston did not start: "_s + lireTout(dossier.filePath(u"weston.log"_s)).right(1000)));
    }

    QFile::remove(verrou());
    QProcess copie;
    demarrer(copie, prise, u"orpheline"_s);
    QVERIFY(copie.waitForStarted());
    const qint64 pid = copie.processId();
    // The lock is taken once the application is connected, and the window then shows.
    QVERIFY(attendre([&] { return pidDansVerrou() == QString::number(pid) || copie.state() == QProcess::NotRunning; }));
    QVERIFY(attendre([&] { return chercherLavande(capture(prise)).etendue.width() >= 700; }));

    compositeur.terminate();
    QVERIFY(compositeur.waitForFinished(10000));
    const bool finie = copie.waitForFinished(attenteMs);
    if (!finie) {
        copie.kill();
        copie.waitForFinished();
    }
    QVERIFY2(finie, "the program outlived its compositor");
    // Ended by itself, not by a signal or an abort.
    QCOMPARE(copie.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copie.exitCode(), 1);
    const QString erreurs = lireTout(m_travail.filePath(u"erreurs.orpheline"_s));
    QVERIFY2(erreurs.contains(u"Wayland connection broke"_s), qPrintable(erreurs));
    // Nothing else is said. Qt's Wayland plugin may say it twice (its event thread and the
    // window's thread both find the connection broken), as seen under the sanitizers.
    QStringList lignes = erreurs.split(u'\n', Qt::SkipEmptyParts);
    lignes.removeDuplicates();
    QCOMPARE(lignes.size(), 1);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("LANEPACE_WAYLAND_DISPLAY")) {
        const QByteArray raison = qgetenv("LANEPACE_WAYLAND_ABSENT");
        std::fprintf(stderr, "tst_wayland: SKIP: no Wayland compositor: %s\n",
                     raison.isEmpty() ? "LANEPACE_WAYLAND_DISPLAY is not set (./test.sh starts a headless weston and sets it)"
                                      : raison.constData());
        return 77;
    }
    QCoreApplication application(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"

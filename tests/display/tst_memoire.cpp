// Memory over a long session on a real X server: once every part of the window has been
// painted in each of its states, using it must not make the process grow. Painting for
// real matters: the growth came from the style's pixmap cache while the grid repainted.

#include "fenetre_test.h"
#include "usage_memoire.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// What the process may still gain between the warmed-up window and the end of the session.
// A flat session moves by tens of kB; the grid's headers once cost 16 KB per Calculate and
// 70 KB per scrolling round, which this catches within a few hundred steps.
constexpr qint64 croissanceAdmiseKo = 2048;

QByteArray mo(qint64 ko)
{
    return QByteArray::number(double(ko) / 1024.0, 'f', 1) + " MiB";
}

} // namespace

class TestMemoire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calculsRepetes();
    void defilementRepete();
    void groupesRepetes();
};

void TestMemoire::initTestCase()
{
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory in quarantine and pads every allocation: the
    // resident size then says nothing of the program's own growth.
    QSKIP("resident memory is not the program's under AddressSanitizer");
#endif
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(memoireResidenteKo() > 0, "VmRSS cannot be read from /proc/self/status");
}

void TestMemoire::calculsRepetes()
{
    FenetreTest f;
    QVERIFY(f.demarre);
    UsageMemoire usage(f);
    const qint64 depart = memoireResidenteKo();
    QVERIFY(usage.calculer(100));
    const qint64 apres100 = memoireResidenteKo();
    QVERIFY(usage.calculer(100));
    const qint64 apres200 = memoireResidenteKo();
    QVERIFY(usage.calculer(800));
    const qint64 apres1000 = memoireResidenteKo();
    qInfo("Calculate 1500 m: %s at start, %s after 100, %s after 200, %s after 1000", mo(depart).constData(),
          mo(apres100).constData(), mo(apres200).constData(), mo(apres1000).constData());
    QVERIFY2(apres1000 - apres100 <= croissanceAdmiseKo,
             ("grew by " + QByteArray::number(apres1000 - apres100) + " kB between 100 and 1000 calculations").constData());
}

void TestMemoire::defilementRepete()
{
    FenetreTest f;
    QVERIFY(f.demarre);
    UsageMemoire usage(f);
    const qint64 depart = memoireResidenteKo();
    // A few rounds paint every page of the grid and its headers at least once.
    QVERIFY(usage.defiler(10));
    const qint64 apres10 = memoireResidenteKo();
    QVERIFY(usage.defiler(190));
    const qint64 apres200 = memoireResidenteKo();
    qInfo("Scrolling the grid: %s at start, %s after 10 rounds, %s after 200", mo(depart).constData(),
          mo(apres10).constData(), mo(apres200).constData());
    QVERIFY2(apres200 - apres10 <= croissanceAdmiseKo,
             ("grew by " + QByteArray::number(apres200 - apres10) + " kB between 10 and 200 scrolling rounds").constData());
}

void TestMemoire::groupesRepetes()
{
    // Squads written one after another from the window, each replacing the last one's files:
    // once the first has been through every step, a squad must leave nothing behind (its
    // threads, what they kept for themselves and the memory the drawing freed are let go).
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString lot = dossier.filePath(QStringLiteral("groupe.csv"));
    const QString feuilles = dossier.filePath(QStringLiteral("feuilles"));
    QByteArray csv = "nom;distance;bassin;temps;pourcentage\n";
    static const char *const courses[][2] = {{"1500", "17:45,30"}, {"50", "0:30,00"}, {"400", "4:50,00"}, {"800", "10:00,00"}};
    for (int i = 0; i < 12; ++i)
        csv += "Nageur " + QByteArray::number(i + 1) + ';' + courses[i % 4][0] + ";25;" + courses[i % 4][1] + ";90\n";
    QFile fichier(lot);
    QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(csv) == csv.size());
    fichier.close();
    QVERIFY(QDir().mkpath(feuilles));

    FenetreTest f;
    QVERIFY(f.demarre);
    const QString titre = QStringLiteral("LANEPACEv1 - Feuilles d'un groupe");
    const auto groupes = [&](int n) {
        for (int i = 0; i < n; ++i) {
            f.dialogues.reponses = {Reponse::Ok, Reponse::Ok};
            if (!f.feuillesGroupe(lot, feuilles, titre) || f.dialogues.boites.constLast().icone != Icone::Information)
                return false;
            f.dialogues.boites.clear();
        }
        return true;
    };
    // The first squad loads what drawing a PDF needs (code, fonts), once.
    const qint64 depart = memoireResidenteKo();
    QVERIFY(groupes(1));
    const qint64 apres1 = memoireResidenteKo();
    QVERIFY(groupes(29));
    const qint64 apres30 = memoireResidenteKo();
    qInfo("Squads of 12: %s at start, %s after the first, %s after 30", mo(depart).constData(), mo(apres1).constData(),
          mo(apres30).constData());
    QVERIFY2(apres30 - apres1 <= croissanceAdmiseKo,
             ("grew by " + QByteArray::number(apres30 - apres1) + " kB between the first squad and the thirtieth").constData());
}

int main(int argc, char *argv[])
{
    // The figures are those of the real X server's painting path; the offscreen platform
    // inherited from a caller's environment would measure something else.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("tst_memoire: DISPLAY is not set; start an X server (Xvfb) and export DISPLAY\n", stderr);
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestMemoire test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memoire.moc"

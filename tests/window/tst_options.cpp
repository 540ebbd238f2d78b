#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

// The two boxes that hide the 12.5 m and 25 m rows of the grid.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void rangeesMasquees_data();
    void rangeesMasquees();
    void rangeesMasqueesRecoiventLesResultats();
    void vueGardeSaPlace_data();
    void vueGardeSaPlace();
};

namespace {

QCheckBox *caseOption(const FenetreTest &f, int indice)
{
    return f.controle<QCheckBox>(indice == 0 ? QStringLiteral("masquer12m5") : QStringLiteral("masquer25m"));
}

void cliquer(QCheckBox *c)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

// Grid rows (1 to 120) at the top and at the bottom of what the grid shows.
int rangeeEnHaut(QTableView *v)
{
    return v->rowAt(0) + 1;
}

int rangeeEnBas(QTableView *v)
{
    return v->rowAt(v->viewport()->height() - 1) + 1;
}

} // namespace

void TestOptions::rangeesMasquees_data()
{
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QList<int>>("visiblesAttendues");

    QList<int> toutes;
    QList<int> sans12;    // rows 2, 4 ... 120
    QList<int> sans25;    // all but 2, 6 ... 118
    QList<int> cent;      // rows 4, 8 ... 120
    for (int r = 1; r <= 120; ++r) {
        toutes << r;
        if (r % 2 == 0)
            sans12 << r;
        if (r % 4 != 2)
            sans25 << r;
        if (r % 4 == 0)
            cent << r;
    }

    QTest::newRow("12.5 M hides the odd rows") << QList<int>{0} << sans12;
    QTest::newRow("25 M hides rows 2, 6 .. 118") << QList<int>{1} << sans25;
    QTest::newRow("both leave rows 4, 8 .. 120") << QList<int>{0, 1} << cent;
    QTest::newRow("both, checked in the other order") << QList<int>{1, 0} << cent;
    QTest::newRow("12.5 M unchecked again after both") << QList<int>{0, 1, 0} << sans25;
    QTest::newRow("25 M unchecked again after both") << QList<int>{0, 1, 1} << sans12;
    QTest::newRow("12.5 M on and off") << QList<int>{0, 0} << toutes;
}

void TestOptions::rangeesMasquees()
{
    QFETCH(QList<int>, clics);
    QFETCH(QList<int>, visiblesAttendues);

    FenetreTest f(true);
    for (int indice : clics)
        cliquer(caseOption(f, indice));

    const GrilleResultats &g = *f.grille();
    QVERIFY(g.rangeeVisible(0));
    for (int r = 1; r <= 120; ++r)
        QVERIFY2(g.rangeeVisible(r) == visiblesAttendues.contains(r), qPrintable(QStringLiteral("row %1").arg(r)));
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestOptions::rangeesMasqueesRecoiventLesResultats()
{
    // The same race with and without hidden rows must fill the same cells.
    FenetreTest masquee;
    FenetreTest ordinaire;
    caseOption(masquee, 0)->click();
    caseOption(masquee, 1)->click();
    for (FenetreTest *f : {&masquee, &ordinaire}) {
        f->choisirTemps(QStringLiteral("200"), QStringLiteral("00"), QStringLiteral("02"), QStringLiteral("15"),
                        QStringLiteral("40"), QStringLiteral("95"));
        f->calculer();
    }

    const GrilleResultats &g = *masquee.grille();
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 4; ++c) {
            QVERIFY(!g.texte(r, c).isEmpty());
            QCOMPARE(g.texte(r, c), ordinaire.grille()->texte(r, c));
        }
    }
    // Calculating does not bring the hidden rows back.
    QVERIFY(!g.rangeeVisible(1));
    QVERIFY(!g.rangeeVisible(2));
    QVERIFY(g.rangeeVisible(4));
}

void TestOptions::vueGardeSaPlace_data()
{
    QTest::addColumn<QString>("distance");   // empty: no result in the grid
    QTest::addColumn<int>("enHautAvant");
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<int>("gardee");        // the row the last change keeps in view
    QTest::addColumn<int>("enHautApres");

    // The row at the top stays there, or the nearest shown row above it takes its place.
    QTest::newRow("1500 m, row 61 at the top, 12.5 M") << "1500" << 61 << QList<int>{0} << 60 << 60;
    QTest::newRow("1500 m, row 62 at the top, 25 M") << "1500" << 62 << QList<int>{1} << 61 << 61;
    QTest::newRow("1500 m, row 60 at the top, 25 M") << "1500" << 60 << QList<int>{1} << 60 << 60;
    QTest::newRow("1500 m, row 31 at the top, both") << "1500" << 31 << QList<int>{0, 1} << 28 << 28;
    QTest::newRow("1500 m, row 31 at the top, both the other way") << "1500" << 31 << QList<int>{1, 0} << 28 << 28;
    QTest::newRow("no result, row 61 at the top, 12.5 M") << "" << 61 << QList<int>{0} << 60 << 60;
    // Near the end of the grid the view cannot put the row at its top: it ends on row 120.
    QTest::newRow("1500 m, row 61 at the top, both") << "1500" << 61 << QList<int>{0, 1} << 60 << 44;
    // Rows shown again appear below the top row, which stays.
    QTest::newRow("1500 m, row 60 at the top, 12.5 M on and off") << "1500" << 60 << QList<int>{0, 0} << 60 << 60;
    QTest::newRow("1500 m, row 31 at the top, both, then 25 M off") << "1500" << 31 << QList<int>{0, 1, 1} << 28 << 28;
    QTest::newRow("1500 m, row 31 at the top, both, then both off") << "1500" << 31 << QList<int>{0, 1, 0, 1} << 28 << 28;
    // A short result: the view does not stay past its end while result rows lie above.
    QTest::newRow("400 m, end of the result in view, 12.5 M") << "400" << 14 << QList<int>{0} << 14 << 2;
    QTest::newRow("400 m, end of the result in view, both") << "400" << 14 << QList<int>{0, 1} << 4 << 4;
    QTest::newRow("400 m, end of the result in view, both the other way") << "400" << 14 << QList<int>{1, 0} << 4 << 4;
    QTest::newRow("400 m, end of the result in view, both, then 25 M off") << "400" << 14 << QList<int>{0, 1, 1} << 4 << 2;
}

void TestOptions::vueGardeSaPlace()
{
    QFETCH(QString, distance);
    QFETCH(int, enHautAvant);
    QFETCH(QList<int>, clics);
    QFETCH(int, gardee);
    QFETCH(int, enHautApres);

    FenetreTest f;
    int lignes = 0;
    if (!distance.isEmpty()) {
        // Plausible times, so that no question stops the calculation.
        const bool court = distance == QLatin1String("400");
        f.choisirTemps(distance, QStringLiteral("00"), court ? QStringLiteral("04") : QStringLiteral("18"),
                       QStringLiteral("30"), QStringLiteral("00"), QStringLiteral("95"));
        f.calculer();
        QVERIFY(f.dialogues.boites.isEmpty());
        lignes = distance.toInt() * 2 / 25;
        QVERIFY(!f.grille()->texte(lignes, 4).isEmpty());
    }
    QTableView *v = f.grille()->findChild<QTableView *>();
    v->verticalScrollBar()->setValue(enHautAvant - 1);
    QCOMPARE(rangeeEnHaut(v), enHautAvant);
    if (lignes == 400 * 2 / 25)
        QVERIFY(rangeeEnBas(v) >= lignes);   // the end of the result in view

    for (int indice : clics)
        cliquer(caseOption(f, indice));
    // What is painted next: the view's pending layout done.
    QCoreApplication::sendPostedEvents();
    QTest::qWait(0);

    QCOMPARE(rangeeEnHaut(v), enHautApres);
    QVERIFY(f.grille()->rangeeVisible(enHautApres));
    QVERIFY(f.grille()->rangeeVisible(gardee));
    QVERIFY2(gardee >= rangeeEnHaut(v) && gardee < rangeeEnBas(v), qPrintable(QString::number(rangeeEnBas(v))));
    // No empty row past the result is in view while result rows lie above it.
    if (lignes > 0 && rangeeEnBas(v) > lignes) {
        for (int r = 1; r < enHautApres; ++r)
            QVERIFY2(!f.grille()->rangeeVisible(r), qPrintable(QStringLiteral("row %1 shown above the view").arg(r)));
    }
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"

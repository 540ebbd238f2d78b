#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QCheckBox>
#include <QTest>

// The two boxes that hide the 12.5 m and 25 m rows of the grid.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void rangeesMasquees_data();
    void rangeesMasquees();
    void rangeesMasqueesRecoiventLesResultats();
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

QTEST_MAIN(TestOptions)
#include "tst_options.moc"

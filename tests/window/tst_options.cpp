#include "erreur.h"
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
    void panneDeLaGrille();
};

namespace {

QCheckBox *caseOption(const FenetreTest &f, int indice)
{
    return f.controle<QCheckBox>(QStringLiteral("Check1(%1)").arg(indice));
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

    const GrilleResultats &g = *f.fenetre->grille();
    QCOMPARE(g.RowHeight(0), 250);
    QVERIFY(g.rangeeVisible(0));
    for (int r = 1; r <= 120; ++r) {
        const bool visible = visiblesAttendues.contains(r);
        QVERIFY2(g.RowHeight(r) == (visible ? 250 : 0), qPrintable(QStringLiteral("row %1").arg(r)));
        QVERIFY2(g.rangeeVisible(r) == visible, qPrintable(QStringLiteral("row %1").arg(r)));
    }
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
        f->fenetre->Command1_Click(0);
    }

    const GrilleResultats &g = *masquee.fenetre->grille();
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 4; ++c) {
            QVERIFY(!g.TextMatrix(r, c).isEmpty());
            QCOMPARE(g.TextMatrix(r, c), ordinaire.fenetre->grille()->TextMatrix(r, c));
        }
    }
    // Calculating does not bring the hidden rows back.
    QVERIFY(!g.rangeeVisible(1));
    QVERIFY(!g.rangeeVisible(2));
    QVERIFY(g.rangeeVisible(4));
}

void TestOptions::panneDeLaGrille()
{
    FenetreTest f(true);
    GrilleResultats &g = *f.fenetre->grille();
    const QString description = QStringLiteral("Valeur de Row incorrecte");
    g.setSondePanne([&](int rangee, int) {
        if (rangee == 7)
            throw ErreurOutil(30009, description);
    });

    cliquer(caseOption(f, 0));
    g.setSondePanne({});

    QCOMPARE(f.dialogues.boites.size(), 1);
    const Boite &boite = f.dialogues.boites.first();
    QCOMPARE(boite.icone, Icone::Critique);
    QCOMPARE(boite.boutons, Boutons::Ok);
    QCOMPARE(boite.titre, QStringLiteral("LANEPACEv1 - ERREUR"));
    QCOMPARE(boite.texte, QStringLiteral("Erreur N° 30009") + QChar(10) + description);

    // What was done before the failure stays done; nothing after it was.
    for (int r : {1, 3, 5})
        QCOMPARE(g.RowHeight(r), 0);
    for (int r = 7; r <= 119; r += 2)
        QCOMPARE(g.RowHeight(r), 250);
    for (int r = 2; r <= 120; r += 2)
        QCOMPARE(g.RowHeight(r), 250);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"

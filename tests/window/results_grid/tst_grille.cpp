#include "erreur.h"
#include "grille_resultats.h"

#include <QFont>
#include <QTableView>
#include <QTest>

#include <functional>

using OperationGrille = std::function<void(GrilleResultats &)>;
Q_DECLARE_METATYPE(OperationGrille)

// The results grid on its own, through the operations the window uses.
class TestGrille : public QObject
{
    Q_OBJECT

private slots:
    void texteAllerRetour_data();
    void texteAllerRetour();
    void celluleCourante_data();
    void celluleCourante();
    void alignementCellule_data();
    void alignementCellule();
    void horsLimites_data();
    void horsLimites();
    void hauteurRangee();
    void rolesDuModele_data();
    void rolesDuModele();
    void sondeDePanne();
};

namespace {

QTableView *vue(GrilleResultats &g)
{
    return g.findChild<QTableView *>();
}

// A cell (r, c) is read through the model where the view shows it: fixed row 0 and
// column 0 as header sections, the body as items shifted by one.
QVariant roleModele(GrilleResultats &g, int r, int c, int role)
{
    const QAbstractItemModel *m = vue(g)->model();
    if (r == 0)
        return m->headerData(c - 1, Qt::Horizontal, role);
    if (c == 0)
        return m->headerData(r - 1, Qt::Vertical, role);
    return m->data(m->index(r - 1, c - 1), role);
}

} // namespace

void TestGrille::texteAllerRetour_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("c");

    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("column header") << 0 << 3;
    QTest::newRow("distance column") << 5 << 0;
    QTest::newRow("body cell") << 7 << 2;
    QTest::newRow("last cell") << 120 << 4;
}

void TestGrille::texteAllerRetour()
{
    QFETCH(int, r);
    QFETCH(int, c);

    GrilleResultats g;
    QCOMPARE(g.TextMatrix(r, c), QString());
    g.setTextMatrix(r, c, QStringLiteral("00 : 01 ' : 02 '' : 03"));
    QCOMPARE(g.TextMatrix(r, c), QStringLiteral("00 : 01 ' : 02 '' : 03"));
    // Only that cell.
    for (int rr = 0; rr < GrilleResultats::Rows; ++rr) {
        for (int cc = 0; cc < GrilleResultats::Cols; ++cc) {
            if (rr != r || cc != c)
                QVERIFY(g.TextMatrix(rr, cc).isEmpty());
        }
    }
    g.setTextMatrix(r, c, QString());
    QCOMPARE(g.TextMatrix(r, c), QString());
}

void TestGrille::celluleCourante_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("c");

    QTest::newRow("body cell") << 3 << 2;
    QTest::newRow("column header") << 0 << 4;
    QTest::newRow("distance column") << 9 << 0;
}

void TestGrille::celluleCourante()
{
    QFETCH(int, r);
    QFETCH(int, c);

    GrilleResultats g;
    const QColor avant = g.couleurTexte(r, c);
    g.setRow(r);
    g.setCol(c);
    QCOMPARE(g.Row(), r);
    QCOMPARE(g.Col(), c);
    g.setText(QStringLiteral("x"));
    g.setCellForeColor(QColor(0, 0, 255));
    g.setCellFontBold(true);
    g.setCellAlignment(GrilleResultats::alignDroite);

    QCOMPARE(g.TextMatrix(r, c), QStringLiteral("x"));
    QCOMPARE(g.couleurTexte(r, c), QColor(0, 0, 255));
    QVERIFY(g.gras(r, c));
    QCOMPARE(g.alignement(r, c), Qt::AlignRight | Qt::AlignVCenter);

    // The neighbours keep their defaults: the operations touch the selected cell only.
    const int rv = r == 120 ? r - 1 : r + 1;
    const int cv = c == 4 ? c - 1 : c + 1;
    for (const auto &[vr, vc] : {std::pair{rv, c}, std::pair{r, cv}}) {
        QVERIFY(g.TextMatrix(vr, vc).isEmpty());
        QVERIFY(!g.gras(vr, vc));
        QVERIFY(g.couleurTexte(vr, vc) != QColor(0, 0, 255));
    }
    QVERIFY(avant != QColor(0, 0, 255));
}

void TestGrille::alignementCellule_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("cellule");
    QTest::addColumn<Qt::Alignment>("attenduColonne");
    QTest::addColumn<Qt::Alignment>("attenduCellule");

    const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("left column, centred cell") << 1 << 4 << gauche << centre;
    QTest::newRow("left column, right cell") << 1 << 7 << gauche << droite;
    QTest::newRow("centred column, left cell") << 4 << 1 << centre << gauche;
    QTest::newRow("right column, centred cell") << 7 << 4 << droite << centre;
}

void TestGrille::alignementCellule()
{
    QFETCH(int, colonne);
    QFETCH(int, cellule);
    QFETCH(Qt::Alignment, attenduColonne);
    QFETCH(Qt::Alignment, attenduCellule);

    // The distance column is aligned this way at start-up, so it is tried with a body column.
    for (int c : {0, 3}) {
        GrilleResultats g;
        g.setColAlignment(c, colonne);
        g.setRow(8);
        g.setCol(c);
        g.setCellAlignment(cellule);
        QCOMPARE(g.alignement(8, c), attenduCellule);
        QCOMPARE(g.alignement(7, c), attenduColonne);
        QCOMPARE(g.alignement(9, c), attenduColonne);
        // Setting the column again later does not undo the cell's own alignment.
        g.setColAlignment(c, colonne);
        QCOMPARE(g.alignement(8, c), attenduCellule);
        QCOMPARE(roleModele(g, 8, c, Qt::TextAlignmentRole).value<Qt::Alignment>(), attenduCellule);
        QCOMPARE(roleModele(g, 7, c, Qt::TextAlignmentRole).value<Qt::Alignment>(), attenduColonne);
    }
}

void TestGrille::horsLimites_data()
{
    QTest::addColumn<OperationGrille>("operation");
    QTest::addColumn<int>("numero");

    QTest::newRow("Row -1") << OperationGrille([](GrilleResultats &g) { g.setRow(-1); }) << 30009;
    QTest::newRow("Row 121") << OperationGrille([](GrilleResultats &g) { g.setRow(121); }) << 30009;
    QTest::newRow("Col -1") << OperationGrille([](GrilleResultats &g) { g.setCol(-1); }) << 30010;
    QTest::newRow("Col 5") << OperationGrille([](GrilleResultats &g) { g.setCol(5); }) << 30010;
    QTest::newRow("TextMatrix row 121") << OperationGrille([](GrilleResultats &g) { (void)g.TextMatrix(121, 0); }) << 30009;
    QTest::newRow("TextMatrix col 5") << OperationGrille([](GrilleResultats &g) { (void)g.TextMatrix(0, 5); }) << 30010;
    QTest::newRow("set TextMatrix row -1") << OperationGrille([](GrilleResultats &g) { g.setTextMatrix(-1, 1, QStringLiteral("x")); })
                                           << 30009;
    QTest::newRow("set TextMatrix col 5") << OperationGrille([](GrilleResultats &g) { g.setTextMatrix(1, 5, QStringLiteral("x")); })
                                          << 30010;
}

void TestGrille::horsLimites()
{
    QFETCH(OperationGrille, operation);
    QFETCH(int, numero);

    GrilleResultats g;
    g.setRow(4);
    g.setCol(2);
    try {
        operation(g);
        QFAIL("no error raised");
    } catch (const ErreurOutil &e) {
        QCOMPARE(e.numero(), numero);
        QVERIFY(!e.description().isEmpty());
    }
    // The current cell stays where it was.
    QCOMPARE(g.Row(), 4);
    QCOMPARE(g.Col(), 2);
    g.setText(QStringLiteral("y"));
    QCOMPARE(g.TextMatrix(4, 2), QStringLiteral("y"));
}

void TestGrille::hauteurRangee()
{
    GrilleResultats g;
    QTableView *v = vue(g);
    QVERIFY(v);
    QCOMPARE(g.RowHeight(10), 250);
    QVERIFY(g.rangeeVisible(10));

    g.setRowHeight(10, 0);
    QCOMPARE(g.RowHeight(10), 0);
    QVERIFY(!g.rangeeVisible(10));
    QVERIFY(v->isRowHidden(9));
    QVERIFY(!v->isRowHidden(8));
    QVERIFY(!v->isRowHidden(10));

    g.setRowHeight(10, 250);
    QCOMPARE(g.RowHeight(10), 250);
    QVERIFY(g.rangeeVisible(10));
    QVERIFY(!v->isRowHidden(9));
    QCOMPARE(v->rowHeight(9), 17);   // 250 twips
}

void TestGrille::rolesDuModele_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("c");

    QTest::newRow("column header") << 0 << 3;
    QTest::newRow("distance column") << 12 << 0;
    QTest::newRow("body cell") << 12 << 3;
}

void TestGrille::rolesDuModele()
{
    QFETCH(int, r);
    QFETCH(int, c);

    GrilleResultats g;
    QVERIFY(!roleModele(g, r, c, Qt::FontRole).value<QFont>().bold());

    g.setRow(r);
    g.setCol(c);
    g.setText(QStringLiteral("Ecart théorique à 95%"));
    g.setCellForeColor(QColor(255, 0, 0));
    g.setCellFontBold(true);
    g.setCellAlignment(GrilleResultats::alignCentre);

    QCOMPARE(roleModele(g, r, c, Qt::DisplayRole).toString(), QStringLiteral("Ecart théorique à 95%"));
    QCOMPARE(roleModele(g, r, c, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QVERIFY(roleModele(g, r, c, Qt::FontRole).value<QFont>().bold());
    QCOMPARE(roleModele(g, r, c, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignHCenter | Qt::AlignVCenter);
    // The same through the grid's own read-back.
    QCOMPARE(g.couleurTexte(r, c), QColor(255, 0, 0));
    QVERIFY(g.gras(r, c));
    QCOMPARE(g.alignement(r, c), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TestGrille::sondeDePanne()
{
    GrilleResultats g;
    QList<std::pair<int, int>> appels;
    g.setSondePanne([&](int r, int c) { appels.append({r, c}); });

    g.setRow(6);
    g.setCol(3);
    g.setText(QStringLiteral("a"));
    QCOMPARE(appels, (QList<std::pair<int, int>>{{6, 3}}));
    g.setCellForeColor(Qt::red);
    g.setTextMatrix(2, 1, QStringLiteral("b"));
    g.setRowHeight(9, 0);
    QCOMPARE(appels, (QList<std::pair<int, int>>{{6, 3}, {6, 3}, {2, 1}, {9, 0}}));

    // A failing grid: the error reaches the caller and the cell is left as it was.
    g.setSondePanne([](int r, int c) {
        if (r == 6 && c == 3)
            throw ErreurOutil(30009, QStringLiteral("Valeur de Row incorrecte"));
    });
    try {
        g.setText(QStringLiteral("c"));
        QFAIL("no error raised");
    } catch (const ErreurOutil &e) {
        QCOMPARE(e.numero(), 30009);
        QCOMPARE(e.description(), QStringLiteral("Valeur de Row incorrecte"));
    }
    g.setSondePanne({});
    QCOMPARE(g.TextMatrix(6, 3), QStringLiteral("a"));
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("b"));
}

QTEST_MAIN(TestGrille)
#include "tst_grille.moc"

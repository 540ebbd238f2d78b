/*
 * Tests the results grid widget on its own. Each test builds a GrilleResultats for a locale, fills
 * it through afficherTableau with generated tables, and reads it back two ways: through the grid's
 * own accessors (texte, couleurTexte, gras, alignement, rangeeVisible) and through its
 * QTableView's model, so what the code reports and what the view draws must agree. Row 0 and
 * column 0 hold the heads and the distance marks, which the model exposes as header sections, not
 * items. Reads and writes outside the grid must throw ErreurOutil with one number for rows and
 * another for columns.
 */
#include "erreur.h"
#include "grille_resultats.h"
#include "tableau.h"

#include <QFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <functional>

using OperationGrille = std::function<void(GrilleResultats &)>;
// Registering the std::function type lets each out-of-range call be a QTest data row that
// horsLimites simply runs.
Q_DECLARE_METATYPE(OperationGrille)

// The results grid on its own: the whole values it is handed and what it shows of them.
class TestGrille : public QObject
{
    Q_OBJECT

private slots:
    void tableau();
    void regles_data();
    void regles();
    void rangeeDistanceSuitLeChoix();
    void entetes();
    void horsLimites_data();
    void horsLimites();
    void rangeesMasquees();
    void rangeesMasqueesGardentLaColonneEnVue();
    void distancesEnLocaleAVirgule();
};

namespace {

// The grid's table is reached as a QTableView child, so the tests can reach the model and the rows
// the user actually sees.
QTableView *vue(GrilleResultats &g)
{
    return g.findChild<QTableView *>();
}

// A cell (r, c) is read through the model where the view shows it: fixed row 0 and
// column 0 as header sections, the body as items shifted by one.
QVariant roleModele(GrilleResultats &g, int r, int c, int role)
{
    // Example: (0,3) asks the horizontal header for section 2, (5,0) the vertical header for
    // section 4, (2,1) the item at model index (1,0).
    const QAbstractItemModel *m = vue(g)->model();
    if (r == 0)
        return m->headerData(c - 1, Qt::Horizontal, role);
    if (c == 0)
        return m->headerData(r - 1, Qt::Vertical, role);
    return m->data(m->index(r - 1, c - 1), role);
}

// Example: tableauDe(2, "a") gives two rows whose third cell in row 2 is "a 2,3"; the row count is
// narrowed to std::int16_t as TableauTemps stores it.
TableauTemps tableauDe(int lignes, const QString &prefixe)
{
    TableauTemps t;
    t.lignes = static_cast<std::int16_t>(lignes);
    for (int r = 1; r <= lignes; ++r) {
        std::array<QString, 4> rangee;
        for (int c = 1; c <= 4; ++c)
            rangee[c - 1] = QStringLiteral("%1 %2,%3").arg(prefixe).arg(r).arg(c);
        t.rangees << rangee;
    }
    return t;
}

} // namespace

void TestGrille::tableau()
{
    GrilleResultats g(QLocale::c());
    // Exactly one dataChanged per afficherTableau: the whole table is expected to reach the view
    // in a single update.
    QSignalSpy changements(vue(g)->model(), &QAbstractItemModel::dataChanged);
    g.afficherTableau(tableauDe(12, QStringLiteral("a")));
    QCOMPARE(changements.size(), 1);

    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const QString attendu = QStringLiteral("a %1,%2").arg(r).arg(c);
            QCOMPARE(g.texte(r, c), attendu);
            QCOMPARE(roleModele(g, r, c, Qt::DisplayRole).toString(), attendu);
        }
    }
    // Only 12 rows were handed, so row 13 must read empty.
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(g.texte(13, c), QString());

    // A shorter table leaves nothing of the longer one.
    g.afficherTableau(tableauDe(3, QStringLiteral("b")));
    QCOMPARE(g.texte(3, 4), QStringLiteral("b 3,4"));
    QCOMPARE(g.texte(4, 1), QString());
    QCOMPARE(g.texte(12, 4), QString());

    g.effacer();
    // Every body cell is read through the model, not texte(), so a stale item left in the view
    // would also fail.
    for (int r = 1; r < GrilleResultats::rangees; ++r) {
        for (int c = 1; c < GrilleResultats::colonnes; ++c)
            QCOMPARE(roleModele(g, r, c, Qt::DisplayRole).toString(), QString());
    }
    // The heads and the distances are not results: clearing leaves them.
    QCOMPARE(g.texte(0, 0), QStringLiteral("METRES\\TEMPS"));
    // Row 120 is 120 × 12.5 = 1500 m.
    QCOMPARE(g.texte(120, 0), QStringLiteral("1500"));
}

void TestGrille::regles_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("c");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<Qt::Alignment>("alignement");

    // Expected colours: navy for the distance column and the corner, green for the heads of
    // columns 1–2, red for columns 3–4.
    const QColor navy(0, 0, 128), vert(0, 192, 0), rouge(255, 0, 0);
    const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
    // Distance marks align by multiple: 100 m multiples right, other 25 m multiples centred, the
    // rest left. Row 12 is 150 m, a multiple of 25 but not of 100, so it is centred; row 120 is
    // 1500 m, both, and right wins.
    QTest::newRow("corner") << 0 << 0 << navy << true << gauche;
    QTest::newRow("12.5 m mark, left") << 1 << 0 << navy << true << gauche;
    QTest::newRow("25 m mark, centred") << 2 << 0 << navy << true << centre;
    QTest::newRow("37.5 m mark, left") << 3 << 0 << navy << true << gauche;
    QTest::newRow("100 m mark, right") << 8 << 0 << navy << true << droite;
    QTest::newRow("150 m: a 25 m mark, centred") << 12 << 0 << navy << true << centre;
    QTest::newRow("1500 m: 25 and 100 m mark, right") << 120 << 0 << navy << true << droite;
    QTest::newRow("head of column 1") << 0 << 1 << vert << true << centre;
    QTest::newRow("head of column 2") << 0 << 2 << vert << true << centre;
    QTest::newRow("head of column 3") << 0 << 3 << rouge << true << centre;
    QTest::newRow("head of column 4") << 0 << 4 << rouge << true << centre;
}

void TestGrille::regles()
{
    QFETCH(int, r);
    QFETCH(int, c);
    QFETCH(QColor, couleur);
    QFETCH(bool, gras);
    QFETCH(Qt::Alignment, alignement);

    GrilleResultats g(QLocale::c());
    QCOMPARE(g.couleurTexte(r, c), couleur);
    QCOMPARE(g.gras(r, c), gras);
    QCOMPARE(g.alignement(r, c), alignement);
    // The corner is skipped because roleModele would ask header section -1 for it.
    if (r != 0 || c != 0) {
        // What the view draws comes from the same rules.
        QCOMPARE(roleModele(g, r, c, Qt::ForegroundRole).value<QColor>(), couleur);
        QCOMPARE(roleModele(g, r, c, Qt::FontRole).value<QFont>().bold(), gras);
        QCOMPARE(roleModele(g, r, c, Qt::TextAlignmentRole).value<Qt::Alignment>(), alignement);
    }
    // Result cells: centred, regular, in the grid's ordinary text colour.
    g.afficherTableau(tableauDe(120, QStringLiteral("x")));
    // A head row (r == 0) checks body row 1 instead, so every data row tests a real result cell in
    // column 3.
    QCOMPARE(g.alignement(r == 0 ? 1 : r, 3), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(!g.gras(r == 0 ? 1 : r, 3));
    // Result text is compared with the palette's Highlight colour.
    QCOMPARE(g.couleurTexte(5, 2), g.palette().color(QPalette::Highlight));
}

void TestGrille::rangeeDistanceSuitLeChoix()
{
    const QColor navy(0, 0, 128), bleu(0, 0, 255);
    GrilleResultats g(QLocale::c());
    // The chosen distance row turns blue; its neighbours keep the navy of ordinary marks.
    g.setRangeeDistance(5);
    QCOMPARE(g.couleurTexte(5, 0), bleu);
    QCOMPARE(roleModele(g, 5, 0, Qt::ForegroundRole).value<QColor>(), bleu);
    QCOMPARE(g.couleurTexte(4, 0), navy);

    // The spy starts after the first choice, so it counts only the move from row 5 to row 120.
    QSignalSpy sections(vue(g)->model(), &QAbstractItemModel::headerDataChanged);
    g.setRangeeDistance(120);
    QCOMPARE(g.couleurTexte(5, 0), navy);
    QCOMPARE(g.couleurTexte(120, 0), bleu);
    // Both the old and the new distance are repainted.
    QCOMPARE(sections.size(), 2);
    // The corner never takes the chosen colour.
    QCOMPARE(g.couleurTexte(0, 0), navy);
}

void TestGrille::entetes()
{
    GrilleResultats g(QLocale::c());
    g.setEntete(3, QStringLiteral("Ecart théorique à 95%"));
    QCOMPARE(g.texte(0, 3), QStringLiteral("Ecart théorique à 95%"));
    QCOMPARE(roleModele(g, 0, 3, Qt::DisplayRole).toString(), QStringLiteral("Ecart théorique à 95%"));
    QCOMPARE(roleModele(g, 0, 3, Qt::AccessibleTextRole).toString(), QStringLiteral("Ecart théorique à 95%"));
    QCOMPARE(g.texte(0, 4), QString());
}

void TestGrille::horsLimites_data()
{
    QTest::addColumn<OperationGrille>("operation");
    QTest::addColumn<int>("numero");

    // Row errors carry 30009 and column errors 30010; 121 and 5 are the first indexes past the
    // last valid row 120 and column 4.
    QTest::newRow("read row -1") << OperationGrille([](GrilleResultats &g) { (void)g.texte(-1, 1); }) << 30009;
    QTest::newRow("read row 121") << OperationGrille([](GrilleResultats &g) { (void)g.texte(121, 0); }) << 30009;
    QTest::newRow("read column -1") << OperationGrille([](GrilleResultats &g) { (void)g.texte(3, -1); }) << 30010;
    QTest::newRow("read column 5") << OperationGrille([](GrilleResultats &g) { (void)g.texte(0, 5); }) << 30010;
    QTest::newRow("colour of row 121") << OperationGrille([](GrilleResultats &g) { (void)g.couleurTexte(121, 1); }) << 30009;
    QTest::newRow("head of column 5") << OperationGrille([](GrilleResultats &g) { g.setEntete(5, QStringLiteral("x")); }) << 30010;
}

void TestGrille::horsLimites()
{
    QFETCH(OperationGrille, operation);
    QFETCH(int, numero);

    GrilleResultats g(QLocale::c());
    try {
        operation(g);
        // Reached only when the operation returns without throwing.
        QFAIL("no error raised");
    } catch (const ErreurOutil &e) {
        QCOMPARE(e.numero(), numero);
        QVERIFY(!e.description().isEmpty());
    }
}

void TestGrille::rangeesMasquees()
{
    GrilleResultats g(QLocale::c());
    QTableView *v = vue(g);
    // 250 twips at 15 twips per pixel is about 16.7, shown as 17 pixels.
    QCOMPARE(v->rowHeight(9), 17);   // 250 twips

    g.setRangeesMasquees({3, 10});
    QVERIFY(!g.rangeeVisible(3));
    QVERIFY(!g.rangeeVisible(10));
    // Grid row 10 is view row 9, the model being shifted by one.
    QVERIFY(v->isRowHidden(9));
    QVERIFY(g.rangeeVisible(4));
    QVERIFY(g.rangeeVisible(0));

    // Exactly the rows handed: the others come back at their height.
    g.setRangeesMasquees({10});
    // Each call replaces the hidden set rather than adding to it.
    QVERIFY(g.rangeeVisible(3));
    QCOMPARE(v->rowHeight(2), 17);
    QVERIFY(!g.rangeeVisible(10));

    // Results reach hidden rows too.
    g.afficherTableau(tableauDe(12, QStringLiteral("c")));
    QCOMPARE(g.texte(10, 2), QStringLiteral("c 10,2"));
}

void TestGrille::rangeesMasqueesGardentLaColonneEnVue()
{
    // A grid too small for its columns, scrolled right and down: the rows kept in view
    // do not bring the first column back.
    QWidget fenetre;
    // The grid is parented to the window, which deletes it.
    auto &g = *new GrilleResultats(QLocale::c(), &fenetre);
    g.resize(300, 200);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QTableView *v = vue(g);
    QScrollBar *horizontale = v->horizontalScrollBar();
    // The grid must overflow sideways, or the check that the horizontal position is kept would
    // prove nothing.
    QVERIFY(horizontale->maximum() > 0);
    horizontale->setValue(horizontale->maximum());
    v->verticalScrollBar()->setValue(60);
    // rowAt(0) gives a view row; adding one turns it into a grid row, here 61 after scrolling by
    // 60.
    QCOMPARE(v->rowAt(0) + 1, 61);

    QList<int> impaires;
    for (int r = 1; r <= 119; r += 2)
        impaires << r;
    g.setRangeesMasquees(impaires);
    // Row 61 is now hidden, so the nearest shown row above it, 60, becomes the top, and the
    // horizontal scroll stays at its maximum.
    QCOMPARE(v->rowAt(0) + 1, 60);
    QCOMPARE(horizontale->value(), horizontale->maximum());

    // Nothing shown above the top row: the first shown row below it takes its place.
    v->verticalScrollBar()->setValue(0);
    // Row 1 is hidden, so row 2 is the top.
    QCOMPARE(v->rowAt(0) + 1, 2);
    g.setRangeesMasquees({1, 2, 3});
    // The odd rows are shown again and only 1 to 3 are hidden, so row 4 is the top.
    QCOMPARE(v->rowAt(0) + 1, 4);
}

void TestGrille::distancesEnLocaleAVirgule()
{
    GrilleResultats g(QLocale(QLocale::French, QLocale::France));
    // A French locale writes the decimal comma: 119 × 12.5 = 1487,5, and whole distances such as
    // 1500 have no decimals.
    QCOMPARE(g.texte(1, 0), QStringLiteral("12,5"));
    QCOMPARE(g.texte(119, 0), QStringLiteral("1487,5"));
    QCOMPARE(g.texte(120, 0), QStringLiteral("1500"));
}

QTEST_MAIN(TestGrille)
#include "tst_grille.moc"

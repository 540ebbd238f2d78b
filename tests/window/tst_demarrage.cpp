/*
 * Checks the window as start-up leaves it, before any calculation: each list's contents and first
 * choice, the empty grid with its headings, distances, colours, alignments and column widths, and
 * the captions shown at start. FenetreTest builds and starts the window for every test but the
 * last. The last builds FenetrePrincipale by hand from a Plateforme of scripted services, so that
 * the instance service can report another running copy. It then checks that demarrer gives up
 * without building anything.
 */
#include "fenetre_test.h"

#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void listes_data();
    void listes();
    void distancesSansTrou();
    void pourcentagesSansCent();
    void grilleTextes();
    void grilleStyles_data();
    void grilleStyles();
    void grilleLargeurs();
    void colonneDistancesEnLocaleAVirgule();
    void etatApresDemarrage();
    void secondeCopieSeTermine();
};

void TestDemarrage::listes_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("dernier");

    // Columns: the list's index, its item count, and its first and last texts.
    QTest::newRow("distance") << int(listes::distance) << 36 << u"12.50"_s << u"1500"_s;
    QTest::newRow("hours") << int(listes::heures) << 2 << u"00"_s << u"01"_s;
    QTest::newRow("minutes") << int(listes::minutes) << 60 << u"00"_s << u"59"_s;
    QTest::newRow("seconds") << int(listes::secondes) << 60 << u"00"_s << u"59"_s;
    QTest::newRow("hundredths") << int(listes::centiemes) << 100 << u"00"_s << u"99"_s;
    // 0 to 200 is 201 values; leaving out 100 gives 200 items.
    QTest::newRow("percentage") << int(listes::pourcentage) << 200 << u"0"_s << u"200"_s;
    QTest::newRow("pool") << int(listes::bassin) << 2 << u"Bassin de 25"_s << u"Bassin de 50"_s;
}

void TestDemarrage::listes()
{
    QFETCH(int, indice);
    QFETCH(int, nombre);
    QFETCH(QString, premier);
    QFETCH(QString, dernier);

    FenetreTest f;
    QComboBox *liste = f.liste(indice);
    QVERIFY(liste);
    QVERIFY(!liste->isEditable());
    QCOMPARE(liste->count(), nombre);
    QCOMPARE(liste->itemText(0), premier);
    QCOMPARE(liste->itemText(nombre - 1), dernier);
    // Each list opens on its first item.
    QCOMPARE(liste->currentIndex(), 0);
    QCOMPARE(liste->currentText(), premier);
}

void TestDemarrage::distancesSansTrou()
{
    FenetreTest f;
    QStringList items;
    for (int i = 0; i < f.liste(listes::distance)->count(); ++i)
        items << f.liste(listes::distance)->itemText(i);
    // The first eight items step by 12.5 m up to 100, then 150 to 1500 step by 50: 8 + 28 = 36
    // items.
    QCOMPARE(items.mid(0, 10), (QStringList{u"12.50"_s, u"25"_s, u"37.50"_s, u"50"_s, u"62.50"_s, u"75"_s, u"87.50"_s, u"100"_s,
                                            u"150"_s, u"200"_s}));
    QCOMPARE(items.indexOf(u"150"_s) - items.indexOf(u"100"_s), 1);
    // Starts at 9 (200 − 150) because toInt() gives 0 for texts such as "87.50", so the earlier
    // steps cannot be checked this way.
    for (int i = 9; i < items.size(); ++i)
        QCOMPARE(items[i].toInt() - items[i - 1].toInt(), 50);
}

void TestDemarrage::pourcentagesSansCent()
{
    FenetreTest f;
    QComboBox *p = f.liste(listes::pourcentage);
    // 100 is left out, so index 99 holds 99 and index 100 holds 101.
    QCOMPARE(p->findText(u"100"_s), -1);
    QCOMPARE(p->itemText(99), QStringLiteral("99"));
    QCOMPARE(p->itemText(100), QStringLiteral("101"));
}

void TestDemarrage::grilleTextes()
{
    FenetreTest f;
    const GrilleResultats *g = f.grille();
    // Row r of column 0 shows r × 12.5 without trailing zeros ("12.5", where the list says
    // "12.50"); row 120 is 1500.
    QCOMPARE(g->texte(0, 0), QStringLiteral("METRES\\TEMPS"));
    QCOMPARE(g->texte(0, 1), QStringLiteral("Ecart théorique à 100%"));
    QCOMPARE(g->texte(0, 2), QStringLiteral("Tps de pass. théor. à 100%"));
    QCOMPARE(g->texte(0, 3), QStringLiteral("Ecart théorique à 0%"));
    QCOMPARE(g->texte(0, 4), QStringLiteral("Tps de pass. théor. à 0%"));
    QCOMPARE(g->texte(1, 0), QStringLiteral("12.5"));
    QCOMPARE(g->texte(2, 0), QStringLiteral("25"));
    QCOMPARE(g->texte(3, 0), QStringLiteral("37.5"));
    QCOMPARE(g->texte(120, 0), QStringLiteral("1500"));
    // Every result cell is empty before the first calculation.
    for (int r = 1; r <= 120; ++r) {
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(g->texte(r, c), QString());
    }
}

void TestDemarrage::grilleStyles_data()
{
    QTest::addColumn<int>("rangee");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<int>("horizontal");

    const QColor navy(0, 0, 128), bleu(0, 0, 255), vert(0, 192, 0), rouge(255, 0, 0);
    QTest::newRow("corner") << 0 << 0 << navy << true << int(Qt::AlignLeft);
    // 12.5 m is the distance chosen at start, so its row label is blue instead of navy.
    QTest::newRow("12.5 m: chosen distance, left") << 1 << 0 << bleu << true << int(Qt::AlignLeft);
    QTest::newRow("25 m: centred") << 2 << 0 << navy << true << int(Qt::AlignHCenter);
    QTest::newRow("37.5 m: left") << 3 << 0 << navy << true << int(Qt::AlignLeft);
    QTest::newRow("100 m: right") << 8 << 0 << navy << true << int(Qt::AlignRight);
    QTest::newRow("150 m: centred") << 12 << 0 << navy << true << int(Qt::AlignHCenter);
    // 1500 m is in both the centred and the right-aligned sets; right is expected.
    QTest::newRow("1500 m: both steps, right wins") << 120 << 0 << navy << true << int(Qt::AlignRight);
    QTest::newRow("head 100 % interval") << 0 << 1 << vert << true << int(Qt::AlignHCenter);
    QTest::newRow("head 100 % passing") << 0 << 2 << vert << true << int(Qt::AlignHCenter);
    QTest::newRow("head percentage interval") << 0 << 3 << rouge << true << int(Qt::AlignHCenter);
    QTest::newRow("head percentage passing") << 0 << 4 << rouge << true << int(Qt::AlignHCenter);
}

void TestDemarrage::grilleStyles()
{
    QFETCH(int, rangee);
    QFETCH(int, colonne);
    QFETCH(QColor, couleur);
    QFETCH(bool, gras);
    QFETCH(int, horizontal);

    FenetreTest f;
    const GrilleResultats *g = f.grille();
    QCOMPARE(g->couleurTexte(rangee, colonne), couleur);
    QCOMPARE(g->gras(rangee, colonne), gras);
    // Only the horizontal bits are compared; the vertical alignment is masked off.
    QCOMPARE(int(g->alignement(rangee, colonne) & Qt::AlignHorizontal_Mask), horizontal);
}

void TestDemarrage::grilleLargeurs()
{
    FenetreTest f;
    const GrilleResultats *g = f.grille();
    // Expected widths are given 15 times larger than pixels and rounded: 1650 / 15 = 110.
    const int largeurs[] = {1650, 2100, 2500, 2100, 2500};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(g->largeurColonne(c), qRound(largeurs[c] / 15.0));
    // Result cells are centred, not bold, in the grid's ordinary text colour.
    QCOMPARE(int(g->alignement(7, 3) & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    QVERIFY(!g->gras(7, 3));
    // At start no row is hidden, so rows 0 to 120 are all visible.
    for (int r = 0; r <= 120; ++r)
        QVERIFY(g->rangeeVisible(r));
}

void TestDemarrage::colonneDistancesEnLocaleAVirgule()
{
    // Only construction sees the French locale; the grid's distance column, built then, keeps its
    // decimal comma after the default returns to C for later tests.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    FenetreTest f;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(f.grille()->texte(1, 0), QStringLiteral("12,5"));
    // Row 119 is 119 × 12.5 = 1487.5.
    QCOMPARE(f.grille()->texte(119, 0), QStringLiteral("1487,5"));
    QCOMPARE(f.grille()->texte(120, 0), QStringLiteral("1500"));
    // The list items keep their point: they are the tool's own notation.
    QCOMPARE(f.liste(listes::distance)->itemText(0), QStringLiteral("12.50"));
}

void TestDemarrage::etatApresDemarrage()
{
    FenetreTest f;
    QVERIFY(f.demarre);
    // Captions follow the first distance: 12.50 m is half of a 25 m pool.
    QCOMPARE(f.controle<QGroupBox>(u"cadreTemps"_s)->title(), QStringLiteral("TEMPS au 12.50 m (100%)"));
    QCOMPARE(f.controle<QLabel>(u"longueurs"_s)->text(), QStringLiteral("1/2 Longueur(s)"));
    QCOMPARE(f.tempsCible(), QStringLiteral("00 : 00 ' : 00 '' : 00"));
    QCOMPARE(f.controle<QLabel>(u"avertissement"_s)->text(),
             QStringLiteral("ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours "
                            "l'exactitude et la cohérence des résultats des calculs."));
    QVERIFY(f.dialogues.boites.isEmpty());
    QCOMPARE(f.fenetre->windowTitle(), QStringLiteral("LANEPACEv1"));
    // Nothing to reset yet; Calculate runs (and says that no time was given).
    QVERIFY(!f.initialiserDemande());
    QVERIFY(f.calculerAgit());
}

void TestDemarrage::secondeCopieSeTermine()
{
    DialoguesScript dialogues;
    InstanceScript instance;
    // The scripted instance service reports another copy already running.
    instance.autreCopie = true;
    OuvreurEnregistre ouvreur;
    SessionEnregistree courrier;
    ServiceScript imprimantes;
    ChoixScript choixFichier;
    FenetrePrincipale fenetre(Plateforme{dialogues, instance, ouvreur, courrier, imprimantes, choixFichier});
    // demarrer returns false without a box, fills no list and never shows the window.
    QVERIFY(!fenetre.demarrer());
    QVERIFY(dialogues.boites.isEmpty());
    QCOMPARE(fenetre.findChild<QComboBox *>(u"listeDistance"_s)->count(), 0);
    QVERIFY(!fenetre.isVisible());
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"

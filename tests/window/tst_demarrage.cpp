#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QGroupBox>
#include <QLabel>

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

    QTest::newRow("distance") << 0 << 36 << "12.50" << "1500";
    QTest::newRow("hours") << 1 << 2 << "00" << "01";
    QTest::newRow("minutes") << 2 << 60 << "00" << "59";
    QTest::newRow("seconds") << 3 << 60 << "00" << "59";
    QTest::newRow("hundredths") << 4 << 100 << "00" << "99";
    QTest::newRow("percentage") << 5 << 200 << "0" << "200";
    QTest::newRow("pool") << 6 << 2 << "Bassin de 25" << "Bassin de 50";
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
    QCOMPARE(liste->currentIndex(), 0);
    QCOMPARE(liste->currentText(), premier);
}

void TestDemarrage::distancesSansTrou()
{
    FenetreTest f;
    QStringList items;
    for (int i = 0; i < f.liste(0)->count(); ++i)
        items << f.liste(0)->itemText(i);
    QCOMPARE(items.mid(0, 10), (QStringList{"12.50", "25", "37.50", "50", "62.50", "75", "87.50", "100", "150", "200"}));
    QCOMPARE(items.indexOf("150") - items.indexOf("100"), 1);
    for (int i = 9; i < items.size(); ++i)
        QCOMPARE(items[i].toInt() - items[i - 1].toInt(), 50);
}

void TestDemarrage::pourcentagesSansCent()
{
    FenetreTest f;
    QComboBox *p = f.liste(5);
    QCOMPARE(p->findText("100"), -1);
    QCOMPARE(p->itemText(99), QStringLiteral("99"));
    QCOMPARE(p->itemText(100), QStringLiteral("101"));
}

void TestDemarrage::grilleTextes()
{
    FenetreTest f;
    GrilleResultats *g = f.fenetre->grille();
    QCOMPARE(g->TextMatrix(0, 0), QStringLiteral("METRES\\TEMPS"));
    QCOMPARE(g->TextMatrix(0, 1), QStringLiteral("Ecart théorique à 100%"));
    QCOMPARE(g->TextMatrix(0, 2), QStringLiteral("Tps de pass. théor. à 100%"));
    QCOMPARE(g->TextMatrix(0, 3), QStringLiteral("Ecart théorique à 0%"));
    QCOMPARE(g->TextMatrix(0, 4), QStringLiteral("Tps de pass. théor. à 0%"));
    QCOMPARE(g->TextMatrix(1, 0), QStringLiteral("12.5"));
    QCOMPARE(g->TextMatrix(2, 0), QStringLiteral("25"));
    QCOMPARE(g->TextMatrix(3, 0), QStringLiteral("37.5"));
    QCOMPARE(g->TextMatrix(120, 0), QStringLiteral("1500"));
    for (int r = 1; r <= 120; ++r) {
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(g->TextMatrix(r, c), QString());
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
    QTest::newRow("12.5 m: chosen distance, left") << 1 << 0 << bleu << true << int(Qt::AlignLeft);
    QTest::newRow("25 m: centred") << 2 << 0 << navy << true << int(Qt::AlignHCenter);
    QTest::newRow("37.5 m: left") << 3 << 0 << navy << true << int(Qt::AlignLeft);
    QTest::newRow("100 m: right") << 8 << 0 << navy << true << int(Qt::AlignRight);
    QTest::newRow("150 m: centred") << 12 << 0 << navy << true << int(Qt::AlignHCenter);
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
    GrilleResultats *g = f.fenetre->grille();
    QCOMPARE(g->couleurTexte(rangee, colonne), couleur);
    QCOMPARE(g->gras(rangee, colonne), gras);
    QCOMPARE(int(g->alignement(rangee, colonne) & Qt::AlignHorizontal_Mask), horizontal);
}

void TestDemarrage::grilleLargeurs()
{
    FenetreTest f;
    GrilleResultats *g = f.fenetre->grille();
    const int largeurs[] = {1650, 2100, 2500, 2100, 2500};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(g->ColWidth(c), qRound(largeurs[c] / 15.0) * 15);
    // Result cells are centred, not bold, in the grid's ordinary text colour.
    QCOMPARE(int(g->alignement(7, 3) & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    QVERIFY(!g->gras(7, 3));
    for (int r = 0; r <= 120; ++r)
        QCOMPARE(g->RowHeight(r), 250);
}

void TestDemarrage::colonneDistancesEnLocaleAVirgule()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    FenetreTest f;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(f.fenetre->grille()->TextMatrix(1, 0), QStringLiteral("12,5"));
    QCOMPARE(f.fenetre->grille()->TextMatrix(119, 0), QStringLiteral("1487,5"));
    QCOMPARE(f.fenetre->grille()->TextMatrix(120, 0), QStringLiteral("1500"));
    // The list items keep their point: they are the tool's own notation.
    QCOMPARE(f.liste(0)->itemText(0), QStringLiteral("12.50"));
}

void TestDemarrage::etatApresDemarrage()
{
    FenetreTest f;
    QVERIFY(f.demarre);
    const SaisieCourse &s = f.fenetre->saisieCourse();
    QCOMPARE(s.grilleEffacee, vrai);
    QCOMPARE(s.saisieModifiee, faux);
    QCOMPARE(f.controle<QGroupBox>("Frame1(1)")->title(), QStringLiteral("TEMPS au 12.50 m (100%)"));
    QCOMPARE(f.controle<QLabel>("Label2")->text(), QStringLiteral("1/2 Longueur(s)"));
    QCOMPARE(f.controle<QLabel>("Label1(5)")->text(), QStringLiteral("00 : 00 ' : 00 '' : 00"));
    QCOMPARE(f.controle<QLabel>("Label1(7)")->text(),
             QStringLiteral("ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours "
                            "l'exactitude et la cohérence des résultats des calculs."));
    QVERIFY(f.dialogues.boites.isEmpty());
    QCOMPARE(f.fenetre->windowTitle(), QStringLiteral("LANEPACEv1"));
}

void TestDemarrage::secondeCopieSeTermine()
{
    DialoguesScript dialogues;
    InstanceScript instance;
    instance.autreCopie = true;
    Form1 fenetre(dialogues, instance);
    QVERIFY(!fenetre.Form_Load());
    QVERIFY(dialogues.boites.isEmpty());
    QCOMPARE(fenetre.findChild<QComboBox *>("Combo1(0)")->count(), 0);
    QVERIFY(!fenetre.isVisible());
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"

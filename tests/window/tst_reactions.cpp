/*
 * Drives the main window through the FenetreTest harness to check how it reacts when an item is
 * chosen in one of its lists. Each test picks items, and sometimes enters a time and presses
 * Calculate first. It then reads the result grid's cells, colours and boldness, the tempsCible and
 * longueurs labels, the cadreTemps title and the boxes recorded in dialogues. Each test builds its
 * own window, so no grid or list state carries from one test to the next. Only the default locale
 * is shared, and LocaleTemporaire puts it back when its test ends.
 */
#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTest>

// How the window answers a choice in one of its seven lists.
class TestReactions : public QObject
{
    Q_OBJECT

private slots:
    void distanceEffaceResultats_data();
    void distanceEffaceResultats();
    void longueurs_data();
    void longueurs();
    void longueursSuiventLeBassin();
    void longueursEnFrancais();
    void pourcentageEnTete_data();
    void pourcentageEnTete();
    void choixMarqueLaSaisie_data();
    void choixMarqueLaSaisie();
    void bassinSeulNeMarquePasLaSaisie();
    void bassinEffaceResultats();
    void memeHeureSansResultat();
    void tempsCalculeResteAffiche_data();
    void tempsCalculeResteAffiche();
    void nombreTropGrand();
};

namespace {

// Column 0 shows every distance row in navy except the marked one in blue; the percentage headers
// in row 0 are red.
const QColor navy(0, 0, 128);
const QColor bleu(0, 0, 255);
const QColor rouge(255, 0, 0);

// 100 m in 1:01.23 at 90 %: plausible, so the table comes without any question box.
void calculerCentMetres(FenetreTest &f)
{
    // Arguments run distance, hours, minutes, seconds, hundredths, then percentage.
    f.choisirTemps(QStringLiteral("100"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("23"),
                   QStringLiteral("90"));
    f.calculer();
}

// Row r stands for r × 12.5 m, so rows 1 to 8 cover 12.50 to 100 m, the whole 100 m table. Rows
// past 8 and the header row are not checked.
bool resultatsAffiches(const GrilleResultats &g)
{
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (g.texte(r, c).isEmpty())
                return false;
        }
    }
    return true;
}

// Skips header row 0 and distance column 0, which a choice leaves filled, and checks every other
// cell up to the grid's edges.
bool resultatsVides(const GrilleResultats &g)
{
    for (int r = 1; r < lignesGrille; ++r) {
        for (int c = 1; c < colonnesGrille; ++c) {
            if (!g.texte(r, c).isEmpty())
                return false;
        }
    }
    return true;
}

// Everything the user sees of the grid.
struct EtatGrille
{
    QStringList textes;
    QList<QColor> couleurs;
    QList<bool> gras;

    // Walks every cell, headers and distances included, row by row, so two snapshots line up cell
    // for cell.
    explicit EtatGrille(const GrilleResultats &g)
    {
        for (int r = 0; r < lignesGrille; ++r) {
            for (int c = 0; c < colonnesGrille; ++c) {
                textes << g.texte(r, c);
                couleurs << g.couleurTexte(r, c);
                gras << g.gras(r, c);
            }
        }
    }
    // Equal only when all three lists match element by element, so any changed text, colour or
    // weight makes it false.
    bool operator==(const EtatGrille &) const = default;
};

// Restores the default locale whatever the test's outcome.
struct LocaleTemporaire
{
    // Default-constructed before the constructor body runs, so it holds the locale in force before
    // the new one is set.
    QLocale avant;
    explicit LocaleTemporaire(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleTemporaire() { QLocale::setDefault(avant); }
};

} // namespace

void TestReactions::distanceEffaceResultats_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("rangee");

    // The expected row is distance / 12.5, for example 37.50 / 12.5 = 3 and 1500 / 12.5 = 120.
    QTest::newRow("37.50 m, a fractional row") << QStringLiteral("37.50") << 3;
    QTest::newRow("12.50 m, first row") << QStringLiteral("12.50") << 1;
    QTest::newRow("1500 m, last row") << QStringLiteral("1500") << 120;
}

void TestReactions::distanceEffaceResultats()
{
    QFETCH(QString, distance);
    QFETCH(int, rangee);

    FenetreTest f;
    calculerCentMetres(f);
    GrilleResultats &g = *f.grille();
    QVERIFY(resultatsAffiches(g));
    // Before the choice, the 100 m row (8) carries the blue mark.
    QCOMPARE(g.couleurTexte(8, 0), bleu);

    f.choisir(listes::distance, distance);

    QVERIFY(resultatsVides(g));
    // Exactly one row turns blue, the one for the new distance; every other row reverts to navy.
    for (int r = 1; r < lignesGrille; ++r)
        QCOMPARE(g.couleurTexte(r, 0), r == rangee ? bleu : navy);
    // The distances themselves stay.
    QCOMPARE(g.texte(8, 0), QStringLiteral("100"));
    // The title echoes the list text as chosen and shows 100% even though 90 % was chosen for the
    // table.
    QCOMPARE(f.controle<QGroupBox>(QStringLiteral("cadreTemps"))->title(), QStringLiteral("TEMPS au %1 m (100%)").arg(distance));
    // Clearing the table raises no question box.
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestReactions::longueurs_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("bassin");
    QTest::addColumn<QString>("libelle");

    const QString b25 = QStringLiteral("Bassin de 25");
    const QString b50 = QStringLiteral("Bassin de 50");
    // The caption is distance / pool. For example, 37.50 / 25 = 1.5 gives "1 Longueur(s) 1/2",
    // 12.50 / 50 = 0.25 gives "1/4 de Longueur(s)", and 100 / 25 = 4 has no fraction.
    QTest::newRow("25 m pool, 12.50") << QStringLiteral("12.50") << b25 << QStringLiteral("1/2 Longueur(s)");
    QTest::newRow("25 m pool, 37.50") << QStringLiteral("37.50") << b25 << QStringLiteral("1 Longueur(s) 1/2");
    QTest::newRow("25 m pool, 62.50") << QStringLiteral("62.50") << b25 << QStringLiteral("2 Longueur(s) 1/2");
    QTest::newRow("25 m pool, 87.50") << QStringLiteral("87.50") << b25 << QStringLiteral("3 Longueur(s) 1/2");
    QTest::newRow("25 m pool, 100") << QStringLiteral("100") << b25 << QStringLiteral("4 Longueur(s)");
    QTest::newRow("25 m pool, 1500") << QStringLiteral("1500") << b25 << QStringLiteral("60 Longueur(s)");
    QTest::newRow("50 m pool, 12.50") << QStringLiteral("12.50") << b50 << QStringLiteral("1/4 de Longueur(s)");
    QTest::newRow("50 m pool, 25") << QStringLiteral("25") << b50 << QStringLiteral("1/2 Longueur(s)");
    QTest::newRow("50 m pool, 37.50") << QStringLiteral("37.50") << b50 << QStringLiteral("3/4 de Longueur(s)");
    QTest::newRow("50 m pool, 62.50") << QStringLiteral("62.50") << b50 << QStringLiteral("1 Longueur(s) 1/4");
    QTest::newRow("50 m pool, 75") << QStringLiteral("75") << b50 << QStringLiteral("1 Longueur(s) 1/2");
    QTest::newRow("50 m pool, 87.50") << QStringLiteral("87.50") << b50 << QStringLiteral("1 Longueur(s) 3/4");
    QTest::newRow("50 m pool, 100") << QStringLiteral("100") << b50 << QStringLiteral("2 Longueur(s)");
    QTest::newRow("50 m pool, 1500") << QStringLiteral("1500") << b50 << QStringLiteral("30 Longueur(s)");
}

void TestReactions::longueurs()
{
    QFETCH(QString, distance);
    QFETCH(QString, bassin);
    QFETCH(QString, libelle);

    // Pool first, then distance: the distance choice must read the pool in place.
    {
        FenetreTest f;
        f.choisir(listes::bassin, bassin);
        f.choisir(listes::distance, distance);
        QCOMPARE(f.controle<QLabel>(QStringLiteral("longueurs"))->text(), libelle);
    }
    // Distance first, then pool: the pool choice alone must bring the caption up to date.
    {
        FenetreTest f;
        f.choisir(listes::distance, distance);
        f.choisir(listes::bassin, bassin);
        QCOMPARE(f.controle<QLabel>(QStringLiteral("longueurs"))->text(), libelle);
    }
}

void TestReactions::longueursSuiventLeBassin()
{
    FenetreTest f;
    QLabel *longueurs = f.controle<QLabel>(QStringLiteral("longueurs"));
    f.choisir(listes::distance, QStringLiteral("100"));
    // 100 / 25 = 4; changing the pool to 50 halves it to 2, and going back restores 4 with no new
    // distance choice.
    QCOMPARE(longueurs->text(), QStringLiteral("4 Longueur(s)"));
    f.choisir(listes::bassin, QStringLiteral("Bassin de 50"));
    QCOMPARE(longueurs->text(), QStringLiteral("2 Longueur(s)"));
    f.choisir(listes::bassin, QStringLiteral("Bassin de 25"));
    QCOMPARE(longueurs->text(), QStringLiteral("4 Longueur(s)"));
}

void TestReactions::longueursEnFrancais()
{
    // A comma decimal separator must not turn every fraction into whole lengths.
    LocaleTemporaire francais(QLocale(QLocale::French, QLocale::France));
    FenetreTest f;
    QLabel *longueurs = f.controle<QLabel>(QStringLiteral("longueurs"));
    // The start-up caption already shows a fraction, so the comma locale is handled from the first
    // display.
    QCOMPARE(longueurs->text(), QStringLiteral("1/2 Longueur(s)"));
    f.choisir(listes::bassin, QStringLiteral("Bassin de 50"));
    f.choisir(listes::distance, QStringLiteral("37.50"));
    // 37.50 / 50 = 0.75, so the fraction survives the locale; 1500 / 50 = 30 is whole.
    QCOMPARE(longueurs->text(), QStringLiteral("3/4 de Longueur(s)"));
    f.choisir(listes::distance, QStringLiteral("1500"));
    QCOMPARE(longueurs->text(), QStringLiteral("30 Longueur(s)"));
}

void TestReactions::pourcentageEnTete_data()
{
    QTest::addColumn<QString>("pourcentage");

    // 0 and 200 are the list's two ends.
    QTest::newRow("95 %") << QStringLiteral("95");
    QTest::newRow("0 %, first item") << QStringLiteral("0");
    QTest::newRow("200 %, last item") << QStringLiteral("200");
    QTest::newRow("101 %, just past the removed 100") << QStringLiteral("101");
}

void TestReactions::pourcentageEnTete()
{
    QFETCH(QString, pourcentage);

    FenetreTest f;
    // Move away first so that the "0" row shows the headers rewritten, not left alone.
    f.choisir(listes::pourcentage, QStringLiteral("50"));
    f.choisir(listes::pourcentage, pourcentage);

    const GrilleResultats &g = *f.grille();
    // Only columns 3 and 4 follow the chosen percentage, in red bold type.
    QCOMPARE(g.texte(0, 3), QStringLiteral("Ecart théorique à %1%").arg(pourcentage));
    QCOMPARE(g.texte(0, 4), QStringLiteral("Tps de pass. théor. à %1%").arg(pourcentage));
    for (int c : {3, 4}) {
        QCOMPARE(g.couleurTexte(0, c), rouge);
        QVERIFY(g.gras(0, c));
    }
    // The 100 % headers do not follow the list.
    QCOMPARE(g.texte(0, 1), QStringLiteral("Ecart théorique à 100%"));
    QCOMPARE(g.texte(0, 2), QStringLiteral("Tps de pass. théor. à 100%"));
}

void TestReactions::choixMarqueLaSaisie_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("item");

    // Every list but the pool; the pool is tested apart below because it does not mark the entry.
    QTest::newRow("distance") << int(listes::distance) << QStringLiteral("50");
    QTest::newRow("hours") << int(listes::heures) << QStringLiteral("01");
    QTest::newRow("minutes") << int(listes::minutes) << QStringLiteral("02");
    QTest::newRow("seconds") << int(listes::secondes) << QStringLiteral("30");
    QTest::newRow("hundredths") << int(listes::centiemes) << QStringLiteral("45");
    QTest::newRow("percentage") << int(listes::pourcentage) << QStringLiteral("80");
    // The expected answer at the check below depends on whether "00" is the hours list's first
    // entry.
    QTest::newRow("hours, same item as before") << int(listes::heures) << QStringLiteral("00");
}

void TestReactions::choixMarqueLaSaisie()
{
    QFETCH(int, liste);
    QFETCH(QString, item);

    // From start-up, where nothing was touched yet...
    {
        FenetreTest f;
        // A fresh window has nothing for Initialise to reset.
        QVERIFY(!f.initialiserDemande());
        f.choisir(liste, item);
        // Initialise asks once a list is off its first entry; the first entry chosen
        // again leaves nothing to reset.
        QCOMPARE(f.initialiserDemande(), item != f.liste(liste)->itemText(0));
        // Calculate stays active whichever item was chosen.
        QVERIFY(f.calculerAgit());
    }
    // ... and with a result on show, which the choice wipes.
    {
        FenetreTest f;
        calculerCentMetres(f);
        QVERIFY(resultatsAffiches(*f.grille()));
        f.choisir(liste, item);
        // Wiping the table leaves a result to reset, so Initialise asks whatever item was chosen.
        QVERIFY(resultatsVides(*f.grille()));
        QVERIFY(f.initialiserDemande());
        // Calculate runs again, even after the same item chosen again.
        QVERIFY(f.calculerAgit());
    }
}

void TestReactions::bassinSeulNeMarquePasLaSaisie()
{
    FenetreTest f;
    f.choisir(listes::bassin, QStringLiteral("Bassin de 50"));
    // Nothing was entered, so Initialise still has nothing to ask.
    f.initialiser();
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestReactions::bassinEffaceResultats()
{
    FenetreTest f;
    calculerCentMetres(f);
    GrilleResultats &g = *f.grille();
    QVERIFY(resultatsAffiches(g));

    f.choisir(listes::bassin, QStringLiteral("Bassin de 50"));

    QVERIFY(resultatsVides(g));
    // Clearing a shown result is enough for Initialise to ask, even though the pool alone does not
    // mark the entry.
    QVERIFY(f.initialiserDemande());
    // The distance stays marked: the pool does not touch column 0.
    QCOMPARE(g.couleurTexte(8, 0), bleu);
    // With the grid cleared, Calculate runs again.
    f.calculer();
    QVERIFY(resultatsAffiches(g));
}

void TestReactions::memeHeureSansResultat()
{
    FenetreTest f;
    // Enters a time but never calculates, so the grid holds no results; hours is already "00".
    f.choisirTemps(QStringLiteral("75"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("50"), QStringLiteral("10"),
                   QStringLiteral("95"));
    // Snapshots the grid, both labels, the title and all list positions, then re-chooses the
    // current hours item.
    const EtatGrille grilleAvant(*f.grille());
    QStringList textesAvant;
    for (const QString &nom : {QStringLiteral("tempsCible"), QStringLiteral("longueurs")})
        textesAvant << f.controle<QLabel>(nom)->text();
    textesAvant << f.controle<QGroupBox>(QStringLiteral("cadreTemps"))->title();
    QList<int> positionsAvant;
    // The seven lists are indexed 0 to 6, the same numbers as the listes constants.
    for (int i = 0; i < 7; ++i)
        positionsAvant << f.liste(i)->currentIndex();

    f.choisir(listes::heures, QStringLiteral("00"));

    // Re-choosing the current item changes nothing visible: grid, texts and positions all match.
    QVERIFY(EtatGrille(*f.grille()) == grilleAvant);
    QStringList textesApres;
    for (const QString &nom : {QStringLiteral("tempsCible"), QStringLiteral("longueurs")})
        textesApres << f.controle<QLabel>(nom)->text();
    textesApres << f.controle<QGroupBox>(QStringLiteral("cadreTemps"))->title();
    QCOMPARE(textesApres, textesAvant);
    QList<int> positionsApres;
    for (int i = 0; i < 7; ++i)
        positionsApres << f.liste(i)->currentIndex();
    QCOMPARE(positionsApres, positionsAvant);
    QVERIFY(f.dialogues.boites.isEmpty());
    // Calculate still works afterwards.
    QVERIFY(f.calculerAgit());
}

void TestReactions::tempsCalculeResteAffiche_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("item");

    // Covers all seven lists, pool included.
    QTest::newRow("distance") << int(listes::distance) << QStringLiteral("200");
    QTest::newRow("hours") << int(listes::heures) << QStringLiteral("01");
    QTest::newRow("minutes") << int(listes::minutes) << QStringLiteral("05");
    QTest::newRow("seconds") << int(listes::secondes) << QStringLiteral("10");
    QTest::newRow("hundredths") << int(listes::centiemes) << QStringLiteral("99");
    QTest::newRow("percentage") << int(listes::pourcentage) << QStringLiteral("120");
    QTest::newRow("pool") << int(listes::bassin) << QStringLiteral("Bassin de 50");
}

void TestReactions::tempsCalculeResteAffiche()
{
    QFETCH(int, liste);
    QFETCH(QString, item);

    FenetreTest f;
    QLabel *temps = f.controle<QLabel>(QStringLiteral("tempsCible"));
    calculerCentMetres(f);
    const QString calcule = temps->text();
    // Checks that the calculation really produced a time, so the comparison below cannot pass on
    // an all-zero display.
    QVERIFY(calcule != QStringLiteral("00 : 00 ' : 00 '' : 00"));

    f.choisir(liste, item);

    // The choice clears the table elsewhere but keeps the calculated target time on show.
    QCOMPARE(temps->text(), calcule);
}

void TestReactions::nombreTropGrand()
{
    // No list item comes near, but a list text whose number is too large to read, or to
    // count in rows and lengths, is taken as 0 without a word; the lengths label stays.
    FenetreTest f;
    const QString longueurs = f.controle<QLabel>(QStringLiteral("longueurs"))->text();
    // 1e308 still fits in a double while 1e400 does not, so both the too-large-to-count and the
    // too-large-to-read paths run.
    for (const QString &texte : {QStringLiteral("1e308"), QStringLiteral("1e400")}) {
        // Added first, because choisir picks items from those already in the list.
        f.liste(listes::distance)->addItem(texte);
        f.choisir(listes::distance, texte);
        // The title copies the text as listed, the caption keeps its previous text, and no row is
        // marked blue.
        QCOMPARE(f.controle<QGroupBox>(QStringLiteral("cadreTemps"))->title(), QStringLiteral("TEMPS au ") + texte + QStringLiteral(" m (100%)"));
        QCOMPARE(f.controle<QLabel>(QStringLiteral("longueurs"))->text(), longueurs);
        for (int r = 1; r < lignesGrille; ++r)
            QCOMPARE(f.grille()->couleurTexte(r, 0), navy);

        // Moving to 90 first means a "0%" header shows a rewrite, not the previous text.
        f.choisir(listes::pourcentage, QStringLiteral("90"));
        f.liste(listes::pourcentage)->addItem(texte);
        f.choisir(listes::pourcentage, texte);
        // The unreadable percentage is shown as 0 in both theoretical headers.
        QCOMPARE(f.grille()->texte(0, 3), QStringLiteral("Ecart théorique à 0%"));
        QCOMPARE(f.grille()->texte(0, 4), QStringLiteral("Tps de pass. théor. à 0%"));
    }
    // Neither text raised a question box.
    QVERIFY(f.dialogues.boites.isEmpty());
}

// Creates the application object the widgets need and runs every private slot with each of its
// data rows.
QTEST_MAIN(TestReactions)
#include "tst_reactions.moc"

/*
 * Drives the Calculate command through the FenetreTest harness: each test picks a distance, a time
 * and a percentage, presses Calculate, then checks the target-time label, the result grid and the
 * message boxes. Answers for any boxes are put in f.dialogues.reponses before calculer(), and
 * every box shown is recorded in f.dialogues.boites, so a test both steers the checks and sees
 * which fired. Several tests start from calculerRoute so that a later calculation that stops can
 * be seen to leave the earlier target time alone. calculerAgit tells whether pressing Calculate
 * again would do anything.
 */
#include "fenetre_test.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// The Calculate command as the user drives it: the button, the checks' boxes, the target
// time and the table in the grid.
class TestCalcul : public QObject
{
    Q_OBJECT

private slots:
    void routeUnCalcul();
    void secondCalculNeFaitRien();
    void controles_data();
    void controles();
    void boitesExactes();
    void annulerPuisRecalculer();
    void pasDeLignesPerimees();
    void pourcentageDeuxCents();
    void texteQuiNeTientPas();
};

namespace {

const QString routeCible = u"00 : 01 ' : 07 '' : 35"_s;

// Titles of the recorded boxes in the order they were shown, so a test checks which checks fired
// and in what sequence without comparing whole messages.
QStringList titres(const DialoguesScript &d)
{
    QStringList t;
    for (const Boite &b : d.boites)
        t << b.titre;
    return t;
}

// Only the result cells (rows 1 to 120, columns 1 to 4) are checked; row 0 and column 0 hold the
// fixed headings and distances.
bool grilleVide(const GrilleResultats *g)
{
    for (int r = 1; r <= 120; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!g->texte(r, c).isEmpty())
                return false;
        }
    }
    return true;
}

// A finished calculation: 100 m in 1:01.23 at 90 %.
void calculerRoute(FenetreTest &f)
{
    // Arguments in order: distance, hours, minutes, seconds, hundredths, percentage.
    f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s);
    f.calculer();
}

} // namespace

void TestCalcul::routeUnCalcul()
{
    FenetreTest f;
    calculerRoute(f);
    const GrilleResultats *g = f.grille();

    // Valid input shows no box at all.
    QVERIFY(f.dialogues.boites.isEmpty());
    QCOMPARE(f.tempsCible(), routeCible);
    QVERIFY(g->isVisible());

    // 61.23 / 8 = 7.65375: six decimals 7.653750, a tie at the fifth that goes to 7.6538.
    QCOMPARE(g->texte(1, 1), u"00 : 00 ' : 07 '' : 65"_s);
    // Row 8 is 100 m (8 × 12.5), the chosen distance, so its passing time in column 2 is the full
    // 1:01.23.
    QCOMPARE(g->texte(8, 1), u"00 : 00 ' : 07 '' : 65"_s);
    QCOMPARE(g->texte(8, 2), u"00 : 01 ' : 01 '' : 23"_s);
    QCOMPARE(g->texte(1, 3), u"00 : 00 ' : 08 '' : 41"_s);
    // Column 4 at the chosen distance is the same as the target time.
    QCOMPARE(g->texte(8, 4), routeCible);
    // Rows past the chosen distance stay empty.
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(g->texte(9, c), QString());
    // After a calculation, AC has something to reset.
    QVERIFY(f.initialiserDemande());
}

void TestCalcul::secondCalculNeFaitRien()
{
    FenetreTest f;
    calculerRoute(f);
    // A mark the command would overwrite if it ran again.
    f.controle<QLabel>(u"tempsCible"_s)->setText(u"marque"_s);
    f.calculer();
    // The mark survives: the repeat press changed nothing, and the grid keeps its values.
    QCOMPARE(f.tempsCible(), u"marque"_s);
    QCOMPARE(f.grille()->texte(8, 4), routeCible);
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestCalcul::controles_data()
{
    QTest::addColumn<QStringList>("entrees");
    QTest::addColumn<QList<Reponse>>("reponses");
    QTest::addColumn<QStringList>("titresAttendus");
    QTest::addColumn<bool>("tableau");

    // The three box titles the checks use, compared in titresAttendus.
    const QString saisie = u"LANEPACEv1 - Saisie des données"_s;
    const QString coherence = u"LANEPACEv1 - Cohérence espace/temps"_s;
    const QString pourcentage = u"LANEPACEv1 - Pourcentage"_s;

    // Columns: the six list choices, the answers for the boxes, the titles expected in order, and
    // whether a table results.
    QTest::newRow("no time: informs and stops")
        << QStringList{u"100"_s, u"00"_s, u"00"_s, u"00"_s, u"00"_s, u"90"_s} << QList<Reponse>{} << QStringList{saisie} << false;
    QTest::newRow("hundredths only: informs and stops")
        << QStringList{u"200"_s, u"00"_s, u"00"_s, u"00"_s, u"45"_s, u"90"_s} << QList<Reponse>{} << QStringList{coherence} << false;
    QTest::newRow("percentage 111, Cancel")
        << QStringList{u"100"_s, u"00"_s, u"01"_s, u"00"_s, u"00"_s, u"111"_s} << QList<Reponse>{Reponse::Annuler} << QStringList{pourcentage} << false;
    QTest::newRow("percentage 111, OK")
        << QStringList{u"100"_s, u"00"_s, u"01"_s, u"00"_s, u"00"_s, u"111"_s} << QList<Reponse>{Reponse::Ok} << QStringList{pourcentage} << true;
    // With 40 s for 100 m at 150 %, the percentage box comes first and the speed box second;
    // cancelling the second still stops.
    QTest::newRow("percentage before speed, OK then Cancel")
        << QStringList{u"100"_s, u"00"_s, u"00"_s, u"40"_s, u"00"_s, u"150"_s} << QList<Reponse>{Reponse::Ok, Reponse::Annuler}
        << QStringList{pourcentage, coherence} << false;
    QTest::newRow("percentage and speed, OK twice")
        << QStringList{u"100"_s, u"00"_s, u"00"_s, u"40"_s, u"00"_s, u"150"_s} << QList<Reponse>{Reponse::Ok, Reponse::Ok}
        << QStringList{pourcentage, coherence} << true;
    // 3:06.01 for 100 m is flagged as too slow; OK goes on anyway.
    QTest::newRow("too slow, Cancel")
        << QStringList{u"100"_s, u"00"_s, u"03"_s, u"06"_s, u"01"_s, u"90"_s} << QList<Reponse>{Reponse::Annuler} << QStringList{coherence} << false;
    QTest::newRow("too slow, OK")
        << QStringList{u"100"_s, u"00"_s, u"03"_s, u"06"_s, u"01"_s, u"90"_s} << QList<Reponse>{Reponse::Ok} << QStringList{coherence} << true;
    // 110 passes without a box, while 111 already asks.
    QTest::newRow("percentage 110 asks nothing")
        << QStringList{u"100"_s, u"00"_s, u"01"_s, u"00"_s, u"00"_s, u"110"_s} << QList<Reponse>{} << QStringList{} << true;
}

void TestCalcul::controles()
{
    QFETCH(QStringList, entrees);
    QFETCH(QList<Reponse>, reponses);
    QFETCH(QStringList, titresAttendus);
    QFETCH(bool, tableau);

    FenetreTest f;
    calculerRoute(f);
    QCOMPARE(f.tempsCible(), routeCible);

    f.choisirTemps(entrees[0], entrees[1], entrees[2], entrees[3], entrees[4], entrees[5]);
    f.dialogues.reponses = reponses;
    f.calculer();

    QCOMPARE(titres(f.dialogues), titresAttendus);
    const GrilleResultats *g = f.grille();
    QVERIFY(g->isVisible());
    QVERIFY(f.initialiserDemande());
    if (tableau) {
        QVERIFY(!g->texte(1, 1).isEmpty());
        // A table means a new target time has replaced routeCible.
        QVERIFY(f.tempsCible() != routeCible);
    } else {
        // Stopped: empty grid, the previous target time left as it was.
        QVERIFY(grilleVide(g));
        QCOMPARE(f.tempsCible(), routeCible);
    }
    // Calculate runs again only when it stopped.
    QCOMPARE(f.calculerAgit(), !tableau);
}

void TestCalcul::boitesExactes()
{
    FenetreTest f;
    // 40 s for 100 m trips the speed check; the Cancel answer is recorded in the box.
    f.choisirTemps(u"100"_s, u"00"_s, u"00"_s, u"40"_s, u"00"_s, u"90"_s);
    f.dialogues.reponses = {Reponse::Annuler};
    f.calculer();
    QCOMPARE(f.dialogues.boites.size(), 1);
    // Lines in this box are separated by carriage returns (code 13), two after the time line.
    const QChar cr(13);
    QCOMPARE(f.dialogues.boites.first(),
             (Boite{u"00  :  00' :  40'':  00  ?   Pst ... Pst ...! un peu rapide pour un 100m, non ?"_s + cr + cr
                        + u"Voulez-vous quand même afficher les résultats ?"_s + cr
                        + u"[Les calculs seront peut-être incohérents au regard de l'épreuve proposée qui sera "
                          "certainement irréalisable]"_s,
                    u"LANEPACEv1 - Cohérence espace/temps"_s, Icone::Information, Boutons::OkAnnuler, Reponse::Annuler}));

    // Cleared so the count below sees only the next calculation's boxes.
    f.dialogues.boites.clear();
    // 25 m in 0.45 s gets a box with only OK: it informs, with no choice to go on.
    f.choisirTemps(u"25"_s, u"00"_s, u"00"_s, u"00"_s, u"45"_s, u"90"_s);
    f.calculer();
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first(), (Boite{u"Pst ... Pst ...! un peu trop rapide pour un 25m, non ?"_s,
                                                u"LANEPACEv1 - Cohérence espace/temps"_s, Icone::Information, Boutons::Ok, Reponse::Ok}));
}

void TestCalcul::annulerPuisRecalculer()
{
    FenetreTest f;
    f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"00"_s, u"00"_s, u"111"_s);
    f.dialogues.reponses = {Reponse::Annuler};
    f.calculer();
    // Cancel stops the calculation with the grid left empty.
    QVERIFY(grilleVide(f.grille()));
    // Calculate runs again at once, without touching a list.
    f.dialogues.reponses = {Reponse::Ok};
    f.calculer();
    // The list was not cleared, so both runs' percentage boxes are counted, one each.
    QCOMPARE(f.dialogues.boites.size(), 2);
    // 60 s × (2 − 1.11) = 53.40 s.
    QCOMPARE(f.tempsCible(), u"00 : 00 ' : 53 '' : 40"_s);
    QCOMPARE(f.grille()->texte(8, 2), u"00 : 01 ' : 00 '' : 00"_s);
}

void TestCalcul::pasDeLignesPerimees()
{
    FenetreTest f;
    // 1500 m fills all 120 rows (1500 / 12.5).
    f.choisirTemps(u"1500"_s, u"00"_s, u"16"_s, u"00"_s, u"01"_s, u"90"_s);
    f.calculer();
    const GrilleResultats *g = f.grille();
    QCOMPARE(g->texte(120, 2), u"00 : 16 ' : 00 '' : 01"_s);
    // 16:00.01 × 1.10 = 17:36.011, shown as 17:36.01.
    QCOMPARE(g->texte(120, 4), u"00 : 17 ' : 36 '' : 01"_s);

    // A shorter distance must clear rows 9 to 120 that the 1500 m run filled.
    f.choisirTemps(u"100"_s, u"00"_s, u"01"_s, u"01"_s, u"23"_s, u"90"_s);
    f.calculer();
    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(!g->texte(8, 4).isEmpty());
    for (int r = 9; r <= 120; ++r) {
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(g->texte(r, c), QString());
    }
}

void TestCalcul::pourcentageDeuxCents()
{
    FenetreTest f;
    // 200 % makes the factor 2 − 2 = 0, so every percentage time comes out zero; the percentage
    // box is answered OK.
    f.choisirTemps(u"50"_s, u"00"_s, u"00"_s, u"30"_s, u"00"_s, u"200"_s);
    f.dialogues.reponses = {Reponse::Ok};
    f.calculer();
    QCOMPARE(f.tempsCible(), u"00 : 00 ' : 00 '' : 00"_s);
    // Rows 1 to 4 cover 12.5 m to 50 m.
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(f.grille()->texte(r, 3), u"00 : 00 ' : 00 '' : 00"_s);
        QCOMPARE(f.grille()->texte(r, 4), u"00 : 00 ' : 00 '' : 00"_s);
    }
}

void TestCalcul::texteQuiNeTientPas()
{
    // A list text whose number does not fit its 16-bit field stops the calculation with the
    // error box; nothing is computed.
    FenetreTest f;
    calculerRoute(f);
    // The minutes list holds only 00 to 59, so the oversized value is added before it is chosen.
    f.liste(listes::minutes)->addItem(u"40000"_s);
    f.choisir(listes::minutes, u"40000"_s);
    f.calculer();

    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first(), (Boite{u"Erreur N° 6"_s + QChar(10) + u"Dépassement de capacité"_s,
                                                u"LANEPACEv1 - ERREUR"_s, Icone::Critique, Boutons::Ok, Reponse::Ok}));
    // The target time from calculerRoute is left as it was.
    QCOMPARE(f.tempsCible(), routeCible);
    QVERIFY(grilleVide(f.grille()));
    QVERIFY(f.grille()->isVisible());
    QVERIFY(f.initialiserDemande());

    // Until a list changes, Calculate does not run again.
    QVERIFY(!f.calculerAgit());
    QCOMPARE(f.dialogues.boites.size(), 1);
}

QTEST_MAIN(TestCalcul)
#include "tst_calcul.moc"

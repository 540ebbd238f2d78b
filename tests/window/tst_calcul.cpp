#include "erreur.h"
#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QLabel>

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
    void panneDansLeTableau();
    void panneDansEffacerGrille();
};

namespace {

const QString routeCible = QStringLiteral("00 : 01 ' : 07 '' : 35");

QString etiquette(const FenetreTest &f)
{
    return f.controle<QLabel>("Label1(5)")->text();
}

QStringList titres(const DialoguesScript &d)
{
    QStringList t;
    for (const Boite &b : d.boites)
        t << b.titre;
    return t;
}

bool grilleVide(GrilleResultats *g)
{
    for (int r = 1; r <= 120; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!g->TextMatrix(r, c).isEmpty())
                return false;
        }
    }
    return true;
}

// A finished calculation: 100 m in 1:01.23 at 90 %.
void calculerRoute(FenetreTest &f)
{
    f.choisirTemps("100", "00", "01", "01", "23", "90");
    f.fenetre->Command1_Click(0);
}

} // namespace

void TestCalcul::routeUnCalcul()
{
    FenetreTest f;
    calculerRoute(f);
    GrilleResultats *g = f.fenetre->grille();

    QVERIFY(f.dialogues.boites.isEmpty());
    QCOMPARE(etiquette(f), routeCible);
    QCOMPARE(int(f.fenetre->saisieCourse().nombreLignes), 8);
    QCOMPARE(f.fenetre->saisieCourse().distance, std::int16_t(100));
    QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, faux);
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, vrai);
    QVERIFY(!g->isHidden());

    // 61.23 / 8 = 7.65375: six decimals 7.653750, a tie at the fifth that goes to 7.6538.
    QCOMPARE(g->TextMatrix(1, 1), QStringLiteral("00 : 00 ' : 07 '' : 65"));
    QCOMPARE(g->TextMatrix(8, 1), QStringLiteral("00 : 00 ' : 07 '' : 65"));
    QCOMPARE(g->TextMatrix(8, 2), QStringLiteral("00 : 01 ' : 01 '' : 23"));
    QCOMPARE(g->TextMatrix(1, 3), QStringLiteral("00 : 00 ' : 08 '' : 41"));
    QCOMPARE(g->TextMatrix(8, 4), routeCible);
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(g->TextMatrix(9, c), QString());
    QCOMPARE(g->Row(), 8);
    QCOMPARE(g->Col(), 4);
}

void TestCalcul::secondCalculNeFaitRien()
{
    FenetreTest f;
    calculerRoute(f);
    // A mark the command would overwrite if it ran again.
    f.fenetre->grille()->setTextMatrix(1, 1, QStringLiteral("marque"));
    f.controle<QLabel>("Label1(5)")->setText(QStringLiteral("marque"));
    f.fenetre->Command1_Click(0);
    QCOMPARE(f.fenetre->grille()->TextMatrix(1, 1), QStringLiteral("marque"));
    QCOMPARE(etiquette(f), QStringLiteral("marque"));
    QVERIFY(f.dialogues.boites.isEmpty());
}

void TestCalcul::controles_data()
{
    QTest::addColumn<QStringList>("entrees");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("titresAttendus");
    QTest::addColumn<bool>("tableau");

    const QString saisie = QStringLiteral("LANEPACEv1 - Saisie des données");
    const QString coherence = QStringLiteral("LANEPACEv1 - Cohérence espace/temps");
    const QString pourcentage = QStringLiteral("LANEPACEv1 - Pourcentage");

    QTest::newRow("no time: informs and stops") << QStringList{"100", "00", "00", "00", "00", "90"} << QList<int>{}
                                                << QStringList{saisie} << false;
    QTest::newRow("hundredths only: informs and stops") << QStringList{"200", "00", "00", "00", "45", "90"} << QList<int>{}
                                                        << QStringList{coherence} << false;
    QTest::newRow("percentage 111, Cancel") << QStringList{"100", "00", "01", "00", "00", "111"} << QList<int>{2}
                                            << QStringList{pourcentage} << false;
    QTest::newRow("percentage 111, OK") << QStringList{"100", "00", "01", "00", "00", "111"} << QList<int>{1}
                                        << QStringList{pourcentage} << true;
    QTest::newRow("percentage before speed, OK then Cancel") << QStringList{"100", "00", "00", "40", "00", "150"} << QList<int>{1, 2}
                                                             << QStringList{pourcentage, coherence} << false;
    QTest::newRow("percentage and speed, OK twice") << QStringList{"100", "00", "00", "40", "00", "150"} << QList<int>{1, 1}
                                                    << QStringList{pourcentage, coherence} << true;
    QTest::newRow("too slow, Cancel") << QStringList{"100", "00", "03", "06", "01", "90"} << QList<int>{2} << QStringList{coherence}
                                      << false;
    QTest::newRow("too slow, OK") << QStringList{"100", "00", "03", "06", "01", "90"} << QList<int>{1} << QStringList{coherence}
                                  << true;
    QTest::newRow("percentage 110 asks nothing") << QStringList{"100", "00", "01", "00", "00", "110"} << QList<int>{}
                                                 << QStringList{} << true;
}

void TestCalcul::controles()
{
    QFETCH(QStringList, entrees);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, titresAttendus);
    QFETCH(bool, tableau);

    FenetreTest f;
    calculerRoute(f);
    QCOMPARE(etiquette(f), routeCible);

    f.choisirTemps(entrees[0], entrees[1], entrees[2], entrees[3], entrees[4], entrees[5]);
    f.dialogues.reponses = reponses;
    f.fenetre->Command1_Click(0);

    QCOMPARE(titres(f.dialogues), titresAttendus);
    GrilleResultats *g = f.fenetre->grille();
    QVERIFY(!g->isHidden());
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, vrai);
    if (tableau) {
        QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, faux);
        QVERIFY(!g->TextMatrix(1, 1).isEmpty());
        QVERIFY(etiquette(f) != routeCible);
    } else {
        // Stopped: empty grid, the previous target time left as it was, Calculate available.
        QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, vrai);
        QVERIFY(grilleVide(g));
        QCOMPARE(etiquette(f), routeCible);
    }
}

void TestCalcul::boitesExactes()
{
    FenetreTest f;
    f.choisirTemps("100", "00", "00", "40", "00", "90");
    f.dialogues.reponses = {2};
    f.fenetre->Command1_Click(0);
    QCOMPARE(f.dialogues.boites.size(), 1);
    const QChar cr(13);
    QCOMPARE(f.dialogues.boites.first(),
             (Boite{QStringLiteral("00  :  00' :  40'':  00  ?   Pst ... Pst ...! un peu rapide pour un 100m, non ?") + cr + cr
                        + QStringLiteral("Voulez-vous quand même afficher les résultats ?") + cr
                        + QStringLiteral("[Les calculs seront peut-être incohérents au regard de l'épreuve proposée qui sera "
                                         "certainement irréalisable]"),
                    QStringLiteral("LANEPACEv1 - Cohérence espace/temps"), Icone::Information, Boutons::OkAnnuler, 2}));

    f.dialogues.boites.clear();
    f.choisirTemps("25", "00", "00", "00", "45", "90");
    f.fenetre->Command1_Click(0);
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first(), (Boite{QStringLiteral("Pst ... Pst ...! un peu trop rapide pour un 25m, non ?"),
                                                QStringLiteral("LANEPACEv1 - Cohérence espace/temps"), Icone::Information,
                                                Boutons::Ok, 1}));
}

void TestCalcul::annulerPuisRecalculer()
{
    FenetreTest f;
    f.choisirTemps("100", "00", "01", "00", "00", "111");
    f.dialogues.reponses = {2};
    f.fenetre->Command1_Click(0);
    QVERIFY(grilleVide(f.fenetre->grille()));
    // Calculate runs again at once, without touching a list.
    f.dialogues.reponses = {1};
    f.fenetre->Command1_Click(0);
    QCOMPARE(f.dialogues.boites.size(), 2);
    QCOMPARE(etiquette(f), QStringLiteral("00 : 00 ' : 53 '' : 40"));
    QCOMPARE(f.fenetre->grille()->TextMatrix(8, 2), QStringLiteral("00 : 01 ' : 00 '' : 00"));
}

void TestCalcul::pasDeLignesPerimees()
{
    FenetreTest f;
    f.choisirTemps("1500", "00", "16", "00", "01", "90");
    f.fenetre->Command1_Click(0);
    GrilleResultats *g = f.fenetre->grille();
    QCOMPARE(int(f.fenetre->saisieCourse().nombreLignes), 120);
    QCOMPARE(g->TextMatrix(120, 2), QStringLiteral("00 : 16 ' : 00 '' : 01"));
    QCOMPARE(g->TextMatrix(120, 4), QStringLiteral("00 : 17 ' : 36 '' : 01"));

    f.choisirTemps("100", "00", "01", "01", "23", "90");
    f.fenetre->Command1_Click(0);
    QVERIFY(f.dialogues.boites.isEmpty());
    QCOMPARE(int(f.fenetre->saisieCourse().nombreLignes), 8);
    QVERIFY(!g->TextMatrix(8, 4).isEmpty());
    for (int r = 9; r <= 120; ++r) {
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(g->TextMatrix(r, c), QString());
    }
}

void TestCalcul::pourcentageDeuxCents()
{
    FenetreTest f;
    f.choisirTemps("50", "00", "00", "30", "00", "200");
    f.dialogues.reponses = {1};
    f.fenetre->Command1_Click(0);
    QCOMPARE(etiquette(f), QStringLiteral("00 : 00 ' : 00 '' : 00"));
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(f.fenetre->grille()->TextMatrix(r, 3), QStringLiteral("00 : 00 ' : 00 '' : 00"));
        QCOMPARE(f.fenetre->grille()->TextMatrix(r, 4), QStringLiteral("00 : 00 ' : 00 '' : 00"));
    }
}

void TestCalcul::panneDansLeTableau()
{
    FenetreTest f;
    f.choisirTemps("100", "00", "01", "01", "23", "90");
    GrilleResultats *g = f.fenetre->grille();
    // Cell (5, 2) is touched once when calcul clears the grid, then when the table is written.
    int passages = 0;
    g->setSondePanne([&passages](int r, int c) {
        if (r == 5 && c == 2 && ++passages == 2)
            throw ErreurOutil(30009, QStringLiteral("Valeur de Row incorrecte"));
    });
    f.fenetre->Command1_Click(0);
    g->setSondePanne({});

    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first(), (Boite{QStringLiteral("Erreur N° 30009") + QChar(10) + QStringLiteral("Valeur de Row incorrecte"),
                                                QStringLiteral("LANEPACEv1 - ERREUR"), Icone::Critique, Boutons::Ok, 1}));
    // What was written before the failure stays; the rest stays empty.
    QCOMPARE(etiquette(f), routeCible);
    QCOMPARE(g->TextMatrix(8, 1), QStringLiteral("00 : 00 ' : 07 '' : 65"));
    QCOMPARE(g->TextMatrix(4, 2), QStringLiteral("00 : 00 ' : 30 '' : 61"));
    QCOMPARE(g->TextMatrix(5, 2), QString());
    QCOMPARE(g->TextMatrix(1, 3), QString());
    QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, faux);
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, vrai);
    QVERIFY(!g->isHidden());
}

void TestCalcul::panneDansEffacerGrille()
{
    FenetreTest f;
    f.choisirTemps("1500", "00", "16", "00", "01", "90");
    f.fenetre->Command1_Click(0);
    GrilleResultats *g = f.fenetre->grille();
    g->setSondePanne([](int r, int c) {
        if (r == 60 && c == 3)
            throw ErreurOutil(30009, QStringLiteral("Valeur de Row incorrecte"));
    });
    f.choisir(5, "80");
    g->setSondePanne({});

    QCOMPARE(titres(f.dialogues), QStringList{QStringLiteral("LANEPACEv1 - ERREUR")});
    // Rows cleared before the failure stay clear, the others keep their text; the
    // reaction still goes on with the percentage headers.
    QCOMPARE(g->TextMatrix(59, 4), QString());
    QCOMPARE(g->TextMatrix(60, 2), QString());
    QVERIFY(!g->TextMatrix(60, 3).isEmpty());
    QVERIFY(!g->TextMatrix(61, 1).isEmpty());
    QCOMPARE(g->TextMatrix(0, 3), QStringLiteral("Ecart théorique à 80%"));
    QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, vrai);
    QVERIFY(!g->isHidden());
}

QTEST_MAIN(TestCalcul)
#include "tst_calcul.moc"

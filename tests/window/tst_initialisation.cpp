/*
 * Tests the Initialise command through FenetreTest. With nothing entered, or with the lists set
 * back to their first items, it does nothing. Otherwise it asks one question. Annuler leaves
 * everything as it was. Ok resets the lists from distance to pourcentage to index 0, keeps the
 * pool list, empties the grid body and redraws the labels for the first distance. Etat snapshots
 * what is shown, so a before/after check is one ==. initialiserDemande and calculerAgit report
 * whether each command would act next.
 */
#include "fenetre_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

// The Initialise command (button "AC").
class TestInitialisation : public QObject
{
    Q_OBJECT

private slots:
    void rienAuDemarrage();
    void rienQuandLesListesSontRevenues();
    void question_data();
    void question();
    void annuler();
    void confirmer();
    void confirmerPuisRienAReinitialiser();
};

namespace {

QString tempsNul()
{
    // The target time text expected once every time list is at zero.
    return QStringLiteral("00 : 00 ' : 00 '' : 00");
}

Boite questionAttendue()
{
    // The default answer is Annuler, so a box with no queued answer changes nothing.
    return Boite{QStringLiteral("Effacer toutes les données et/ou initialiser."), QStringLiteral("LANEPACEv1 - Initialisation"),
                 Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
}

void saisirEtCalculer(FenetreTest &f)
{
    // Pool 50 is chosen so that confirmer can show the pool list is not reset.
    f.choisir(listes::bassin, QStringLiteral("Bassin de 50"));
    f.choisirTemps(QStringLiteral("200"), QStringLiteral("00"), QStringLiteral("02"), QStringLiteral("15"), QStringLiteral("40"),
                   QStringLiteral("95"));
    f.calculer();
}

// What the user sees.
struct Etat
{
    // Index of each of the seven lists, the two labels plus the group box title, then every grid
    // cell row by row.
    QList<int> positions;
    QStringList textes;
    QStringList grille;

    explicit Etat(const FenetreTest &f)
    {
        for (int i = 0; i < 7; ++i)
            positions << f.liste(i)->currentIndex();
        for (const QString &nom : {QStringLiteral("tempsCible"), QStringLiteral("longueurs")})
            textes << f.controle<QLabel>(nom)->text();
        textes << f.controle<QGroupBox>(QStringLiteral("cadreTemps"))->title();
        const GrilleResultats &g = *f.grille();
        for (int r = 0; r < lignesGrille; ++r) {
            for (int c = 0; c < colonnesGrille; ++c)
                grille << g.texte(r, c);
        }
    }
    // The defaulted == compares all three lists member by member.
    bool operator==(const Etat &) const = default;
};

} // namespace

void TestInitialisation::rienAuDemarrage()
{
    FenetreTest f;
    const Etat avant(f);
    // A fresh window has nothing to clear: no box and no visible change.
    f.initialiser();
    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(Etat(f) == avant);
}

void TestInitialisation::rienQuandLesListesSontRevenues()
{
    FenetreTest f;
    f.choisirTemps(QStringLiteral("100"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                   QStringLiteral("5"));
    // The first call moves every list; this one sets them back to their first items. The command
    // then sees nothing entered and asks nothing.
    f.choisirTemps(QStringLiteral("12.50"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
                   QStringLiteral("0"));
    const Etat avant(f);

    f.initialiser();

    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(Etat(f) == avant);
    // Calculate still acts, since no result is on show.
    QVERIFY(f.calculerAgit());
}

void TestInitialisation::question_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("item");

    // Each input alone is enough to ask, the distance included although it adds no time.
    QTest::newRow("distance only") << int(listes::distance) << QStringLiteral("25");
    QTest::newRow("hours only") << int(listes::heures) << QStringLiteral("01");
    QTest::newRow("minutes only") << int(listes::minutes) << QStringLiteral("01");
    QTest::newRow("seconds only") << int(listes::secondes) << QStringLiteral("01");
    QTest::newRow("hundredths only") << int(listes::centiemes) << QStringLiteral("01");
    QTest::newRow("percentage only") << int(listes::pourcentage) << QStringLiteral("1");
}

void TestInitialisation::question()
{
    QFETCH(int, liste);
    QFETCH(QString, item);

    FenetreTest f;
    f.choisir(liste, item);
    f.initialiser();
    QCOMPARE(f.dialogues.boites, QList<Boite>{questionAttendue()});
}

void TestInitialisation::annuler()
{
    FenetreTest f;
    saisirEtCalculer(f);
    QVERIFY(f.dialogues.boites.isEmpty());
    // 200 m at one row per 12.5 m fills 16 rows, so cell (16, 4) shows that the calculation ran.
    QVERIFY(!f.grille()->texte(16, 4).isEmpty());
    const Etat avant(f);

    f.dialogues.reponses = {Reponse::Annuler};
    f.initialiser();

    QCOMPARE(f.dialogues.boites, QList<Boite>{questionAttendue()});
    QVERIFY(Etat(f) == avant);
    // Both commands answer as before: the question again, the result still current.
    QVERIFY(f.initialiserDemande());
    QVERIFY(!f.calculerAgit());
}

void TestInitialisation::confirmer()
{
    FenetreTest f;
    saisirEtCalculer(f);
    QVERIFY(!f.grille()->texte(16, 4).isEmpty());

    f.dialogues.reponses = {Reponse::Ok};
    f.initialiser();

    QCOMPARE(f.dialogues.boites, QList<Boite>{questionAttendue()});
    // The loop relies on the list enumerators from distance to pourcentage being consecutive.
    for (int i = listes::distance; i <= listes::pourcentage; ++i)
        QCOMPARE(f.liste(i)->currentIndex(), 0);
    QCOMPARE(f.liste(listes::bassin)->currentText(), QStringLiteral("Bassin de 50"));
    QCOMPARE(f.tempsCible(), tempsNul());

    const GrilleResultats &g = *f.grille();
    // Starting at 1 skips the header row and column 0, which stay filled after a reset.
    for (int r = 1; r < lignesGrille; ++r) {
        for (int c = 1; c < colonnesGrille; ++c)
            QVERIFY2(g.texte(r, c).isEmpty(), qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
    }
    // The headers are rewritten with 0 %, the percentage now selected.
    QCOMPARE(g.texte(0, 3), QStringLiteral("Ecart théorique à 0%"));
    QCOMPARE(g.texte(0, 4), QStringLiteral("Tps de pass. théor. à 0%"));
    // The lists went back through their reactions: the first distance is marked again.
    QCOMPARE(f.controle<QGroupBox>(QStringLiteral("cadreTemps"))->title(), QStringLiteral("TEMPS au 12.50 m (100%)"));
    QCOMPARE(f.controle<QLabel>(QStringLiteral("longueurs"))->text(), QStringLiteral("1/4 de Longueur(s)"));
    // The colours of rows 1 and 16 in column 0 show that the row marking was redone for the first
    // distance.
    QCOMPARE(g.couleurTexte(1, 0), QColor(0, 0, 255));
    QCOMPARE(g.couleurTexte(16, 0), QColor(0, 0, 128));

    // Calculate runs again: with every list on zero it says that no time was given.
    f.dialogues.boites.clear();
    f.calculer();
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first().texte, QStringLiteral("Vous n'avez pas proposé de temps !"));
}

void TestInitialisation::confirmerPuisRienAReinitialiser()
{
    FenetreTest f;
    saisirEtCalculer(f);
    f.dialogues.reponses = {Reponse::Ok};
    f.initialiser();
    QCOMPARE(f.dialogues.boites.size(), 1);

    // Right after a reset nothing is left to clear, so no new box appears.
    f.initialiser();
    QCOMPARE(f.dialogues.boites.size(), 1);

    // A new entry makes the question come back.
    f.choisir(listes::secondes, QStringLiteral("40"));
    f.initialiser();
    QCOMPARE(f.dialogues.boites.size(), 2);
    QCOMPARE(f.dialogues.boites.last(), questionAttendue());
}

QTEST_MAIN(TestInitialisation)
#include "tst_initialisation.moc"

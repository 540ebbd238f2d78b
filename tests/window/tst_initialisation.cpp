#include "fenetre_test.h"
#include "grille_resultats.h"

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
    void autresIndices_data();
    void autresIndices();
};

namespace {

const QString tempsNul = QStringLiteral("00 : 00 ' : 00 '' : 00");

Boite questionAttendue()
{
    return Boite{QStringLiteral("Effacer toutes les données et/ou initialiser."), QStringLiteral("LANEPACEv1 - Initialisation"),
                 Icone::Information, Boutons::OkAnnuler, 2};
}

void saisirEtCalculer(FenetreTest &f)
{
    f.choisir(6, QStringLiteral("Bassin de 50"));
    f.choisirTemps(QStringLiteral("200"), QStringLiteral("00"), QStringLiteral("02"), QStringLiteral("15"), QStringLiteral("40"),
                   QStringLiteral("95"));
    f.fenetre->Command1_Click(0);
}

// What the user sees and what the commands rely on.
struct Etat
{
    QList<int> positions;
    QStringList textes;
    QStringList grille;
    std::int16_t grilleEffacee = 0;
    std::int16_t saisieModifiee = 0;

    explicit Etat(const FenetreTest &f)
    {
        for (int i = 0; i < 7; ++i)
            positions << f.liste(i)->currentIndex();
        for (const QString &nom : {QStringLiteral("Label1(5)"), QStringLiteral("Label2")})
            textes << f.controle<QLabel>(nom)->text();
        textes << f.controle<QGroupBox>(QStringLiteral("Frame1(1)"))->title();
        const GrilleResultats &g = *f.fenetre->grille();
        for (int r = 0; r < GrilleResultats::Rows; ++r) {
            for (int c = 0; c < GrilleResultats::Cols; ++c)
                grille << g.TextMatrix(r, c);
        }
        grilleEffacee = f.fenetre->saisieCourse().grilleEffacee;
        saisieModifiee = f.fenetre->saisieCourse().saisieModifiee;
    }
    bool operator==(const Etat &) const = default;
};

} // namespace

void TestInitialisation::rienAuDemarrage()
{
    FenetreTest f;
    const Etat avant(f);
    f.fenetre->Command1_Click(1);
    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(Etat(f) == avant);
}

void TestInitialisation::rienQuandLesListesSontRevenues()
{
    FenetreTest f;
    f.choisirTemps(QStringLiteral("100"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                   QStringLiteral("5"));
    f.choisirTemps(QStringLiteral("12.50"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
                   QStringLiteral("0"));
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, vrai);
    const Etat avant(f);

    f.fenetre->Command1_Click(1);

    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(Etat(f) == avant);
}

void TestInitialisation::question_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("item");

    // Each input alone is enough to ask, the distance included although it adds no time.
    QTest::newRow("distance only") << 0 << QStringLiteral("25");
    QTest::newRow("hours only") << 1 << QStringLiteral("01");
    QTest::newRow("minutes only") << 2 << QStringLiteral("01");
    QTest::newRow("seconds only") << 3 << QStringLiteral("01");
    QTest::newRow("hundredths only") << 4 << QStringLiteral("01");
    QTest::newRow("percentage only") << 5 << QStringLiteral("1");
}

void TestInitialisation::question()
{
    QFETCH(int, liste);
    QFETCH(QString, item);

    FenetreTest f;
    f.choisir(liste, item);
    f.fenetre->Command1_Click(1);
    QCOMPARE(f.dialogues.boites, QList<Boite>{questionAttendue()});
}

void TestInitialisation::annuler()
{
    FenetreTest f;
    saisirEtCalculer(f);
    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(!f.fenetre->grille()->TextMatrix(16, 4).isEmpty());
    const Etat avant(f);

    f.dialogues.reponses = {reponseAnnuler};
    f.fenetre->Command1_Click(1);

    QCOMPARE(f.dialogues.boites, QList<Boite>{questionAttendue()});
    QVERIFY(Etat(f) == avant);
}

void TestInitialisation::confirmer()
{
    FenetreTest f;
    saisirEtCalculer(f);
    QVERIFY(!f.fenetre->grille()->TextMatrix(16, 4).isEmpty());

    f.dialogues.reponses = {reponseOk};
    f.fenetre->Command1_Click(1);

    QCOMPARE(f.dialogues.boites, QList<Boite>{questionAttendue()});
    for (int i = 0; i <= 5; ++i)
        QCOMPARE(f.liste(i)->currentIndex(), 0);
    QCOMPARE(f.liste(6)->currentText(), QStringLiteral("Bassin de 50"));
    QCOMPARE(f.controle<QLabel>(QStringLiteral("Label1(5)"))->text(), tempsNul);

    const GrilleResultats &g = *f.fenetre->grille();
    for (int r = 1; r < GrilleResultats::Rows; ++r) {
        for (int c = 1; c < GrilleResultats::Cols; ++c)
            QVERIFY2(g.TextMatrix(r, c).isEmpty(), qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
    }
    QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("Ecart théorique à 0%"));
    QCOMPARE(g.TextMatrix(0, 4), QStringLiteral("Tps de pass. théor. à 0%"));
    // The lists went back through their reactions: the first distance is marked again.
    QCOMPARE(f.controle<QGroupBox>(QStringLiteral("Frame1(1)"))->title(), QStringLiteral("TEMPS au 12.50 m (100%)"));
    QCOMPARE(f.controle<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("1/4 de Longueur(s)"));
    QCOMPARE(g.couleurTexte(1, 0), QColor(0, 0, 255));
    QCOMPARE(g.couleurTexte(16, 0), QColor(0, 0, 128));

    QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, vrai);
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, faux);

    // Calculate runs again: with every list on zero it says that no time was given.
    f.dialogues.boites.clear();
    f.fenetre->Command1_Click(0);
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first().texte, QStringLiteral("Vous n'avez pas proposé de temps !"));
}

void TestInitialisation::confirmerPuisRienAReinitialiser()
{
    FenetreTest f;
    saisirEtCalculer(f);
    f.dialogues.reponses = {reponseOk};
    f.fenetre->Command1_Click(1);
    QCOMPARE(f.dialogues.boites.size(), 1);

    f.fenetre->Command1_Click(1);
    QCOMPARE(f.dialogues.boites.size(), 1);

    // A new entry makes the question come back.
    f.choisir(3, QStringLiteral("40"));
    f.fenetre->Command1_Click(1);
    QCOMPARE(f.dialogues.boites.size(), 2);
    QCOMPARE(f.dialogues.boites.last(), questionAttendue());
}

void TestInitialisation::autresIndices_data()
{
    QTest::addColumn<int>("indice");

    QTest::newRow("print button") << 2;
    QTest::newRow("index past the buttons") << 7;
    QTest::newRow("negative index") << -1;
}

void TestInitialisation::autresIndices()
{
    QFETCH(int, indice);

    FenetreTest f;
    saisirEtCalculer(f);
    const Etat avant(f);
    f.fenetre->Command1_Click(static_cast<std::int16_t>(indice));
    QVERIFY(f.dialogues.boites.isEmpty());
    QVERIFY(Etat(f) == avant);
}

QTEST_MAIN(TestInitialisation)
#include "tst_initialisation.moc"

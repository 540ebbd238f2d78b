#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The menu bar, what its items do, and closing the window.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void structure_data();
    void structure();
    void calculer();
    void initialiser();
    void sansEffet_data();
    void sansEffet();
    void quitter_data();
    void quitter();
    void demandeDeFermeture_data();
    void demandeDeFermeture();
};

namespace {

Boite questionQuitter()
{
    return Boite{QStringLiteral("Quitter LANEPACEv1 !"), QStringLiteral("LANEPACEv1 - Quitter la session"), Icone::Information,
                 Boutons::OkAnnuler, 2};
}

QAction *action(const FenetreTest &f, const QString &nom)
{
    for (QAction *a : f.fenetre->findChildren<QAction *>(nom)) {
        if (!a->menu())
            return a;
    }
    return nullptr;
}

void saisirEtCalculer(FenetreTest &f)
{
    f.choisirTemps(QStringLiteral("100"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("00"),
                   QStringLiteral("90"));
    f.fenetre->Command1_Click(0);
}

// What the user sees in the lists, the computed time and the grid.
QStringList contenu(const FenetreTest &f)
{
    QStringList textes;
    for (int i = 0; i < 7; ++i)
        textes << f.liste(i)->currentText();
    textes << f.controle<QLabel>(QStringLiteral("Label1(5)"))->text();
    const GrilleResultats &g = *f.fenetre->grille();
    for (int r = 0; r < GrilleResultats::Rows; ++r) {
        for (int c = 0; c < GrilleResultats::Cols; ++c)
            textes << g.TextMatrix(r, c);
    }
    return textes;
}

} // namespace

void TestMenus::initTestCase()
{
    // Windows are closed on purpose here; the test run must go on.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMenus::structure_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QStringList>("nomsEntrees");
    QTest::addColumn<QStringList>("legendesEntrees");

    QTest::newRow("file menu") << 0 << QStringLiteral("menu(0)") << QStringLiteral("&Fichier")
                               << QStringList{QStringLiteral("menu1(1)"), QStringLiteral("menu1(2)")}
                               << QStringList{QStringLiteral("&Imprimer"), QStringLiteral("&Quitter")};
    QTest::newRow("calculations menu") << 1 << QStringLiteral("menu(3)") << QStringLiteral("&Calculs")
                                       << QStringList{QStringLiteral("menu2(4)"), QStringLiteral("menu2(5)")}
                                       << QStringList{QStringLiteral("C&alculer"), QStringLiteral("I&nitialiser")};
    QTest::newRow("help menu") << 2 << QStringLiteral("menu(6)") << QStringLiteral("&?")
                               << QStringList{QStringLiteral("menu3(7)"), QStringLiteral("menu3(8)"), QStringLiteral("menu3(9)")}
                               << QStringList{QStringLiteral("À &propos d'LANEPACEv1"), QStringLiteral("Contact  -  &E-Mail"),
                                              QStringLiteral("Site &Web")};
}

void TestMenus::structure()
{
    QFETCH(int, position);
    QFETCH(QString, nom);
    QFETCH(QString, legende);
    QFETCH(QStringList, nomsEntrees);
    QFETCH(QStringList, legendesEntrees);

    FenetreTest f;
    const QList<QAction *> barre = f.fenetre->menuBar()->actions();
    QCOMPARE(barre.size(), 3);
    QAction *titre = barre.at(position);
    QCOMPARE(titre->text(), legende);
    QVERIFY(titre->shortcut().isEmpty());
    QMenu *menu = titre->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), nom);

    QStringList noms;
    QStringList legendes;
    for (QAction *entree : menu->actions()) {
        noms << entree->objectName();
        legendes << entree->text();
        QVERIFY2(entree->shortcut().isEmpty(), qPrintable(entree->text()));
        QVERIFY(entree->isEnabled());
        QVERIFY(!entree->isSeparator());
    }
    QCOMPARE(noms, nomsEntrees);
    QCOMPARE(legendes, legendesEntrees);
}

void TestMenus::calculer()
{
    FenetreTest f;
    // 150 % asks whether to go on: each run of Calculate shows one more box.
    f.choisirTemps(QStringLiteral("100"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("00"),
                   QStringLiteral("150"));
    f.dialogues.reponses = {reponseOk, reponseOk};
    QAction *calculer = action(f, QStringLiteral("menu2(4)"));
    QVERIFY(calculer);

    calculer->trigger();
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first().titre, QStringLiteral("LANEPACEv1 - Pourcentage"));
    const GrilleResultats &g = *f.fenetre->grille();
    for (int r = 1; r <= 8; ++r)
        QVERIFY(!g.TextMatrix(r, 4).isEmpty());
    QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, faux);
    const QStringList apres = contenu(f);

    // The result is on show: a second Calculate does nothing.
    calculer->trigger();
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(contenu(f), apres);
}

void TestMenus::initialiser()
{
    FenetreTest f;
    QAction *initialiser = action(f, QStringLiteral("menu2(5)"));
    QVERIFY(initialiser);

    // Nothing entered yet: nothing to ask.
    initialiser->trigger();
    QVERIFY(f.dialogues.boites.isEmpty());

    f.choisir(2, QStringLiteral("03"));
    f.dialogues.reponses = {reponseOk};
    initialiser->trigger();
    const Boite question{QStringLiteral("Effacer toutes les données et/ou initialiser."), QStringLiteral("LANEPACEv1 - Initialisation"),
                         Icone::Information, Boutons::OkAnnuler, 2};
    QCOMPARE(f.dialogues.boites, QList<Boite>{question});
    QCOMPARE(f.liste(2)->currentIndex(), 0);
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, faux);
}

void TestMenus::sansEffet_data()
{
    QTest::addColumn<QString>("nom");

    QTest::newRow("print") << QStringLiteral("menu1(1)");
    QTest::newRow("about") << QStringLiteral("menu3(7)");
    QTest::newRow("contact e-mail") << QStringLiteral("menu3(8)");
    QTest::newRow("web site") << QStringLiteral("menu3(9)");
}

void TestMenus::sansEffet()
{
    QFETCH(QString, nom);

    FenetreTest f(true);
    saisirEtCalculer(f);
    QVERIFY(f.dialogues.boites.isEmpty());
    const QStringList avant = contenu(f);
    const auto saisie = f.fenetre->saisieCourse();
    QAction *a = action(f, nom);
    QVERIFY(a);

    a->trigger();

    QVERIFY(f.dialogues.boites.isEmpty());
    QCOMPARE(contenu(f), avant);
    QCOMPARE(f.fenetre->saisieCourse().grilleEffacee, saisie.grilleEffacee);
    QCOMPARE(f.fenetre->saisieCourse().saisieModifiee, saisie.saisieModifiee);
    QVERIFY(f.fenetre->isVisible());
}

void TestMenus::quitter_data()
{
    QTest::addColumn<bool>("parLeMenu");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("resteOuverte");

    QTest::newRow("Quitter, Cancel keeps the window") << true << reponseAnnuler << true;
    QTest::newRow("Quitter, OK closes it") << true << reponseOk << false;
    QTest::newRow("close box, Cancel keeps the window") << false << reponseAnnuler << true;
    QTest::newRow("close box, OK closes it") << false << reponseOk << false;
}

void TestMenus::quitter()
{
    QFETCH(bool, parLeMenu);
    QFETCH(int, reponse);
    QFETCH(bool, resteOuverte);

    FenetreTest f(true);
    saisirEtCalculer(f);
    const QStringList avant = contenu(f);
    f.dialogues.reponses = {reponse};

    if (parLeMenu)
        action(f, QStringLiteral("menu1(2)"))->trigger();
    else
        QCOMPARE(f.fenetre->close(), !resteOuverte);

    QCOMPARE(f.dialogues.boites, QList<Boite>{questionQuitter()});
    QCOMPARE(f.fenetre->isVisible(), resteOuverte);
    if (resteOuverte) {
        QCOMPARE(contenu(f), avant);
        // Asked again on the next attempt: a refusal is not remembered.
        f.dialogues.reponses = {reponseOk};
        QVERIFY(f.fenetre->close());
        QCOMPARE(f.dialogues.boites.size(), 2);
        QVERIFY(!f.fenetre->isVisible());
    }
}

void TestMenus::demandeDeFermeture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<int>("annulation");

    QTest::newRow("close box, Cancel") << int(Form1::fermetureCaseSysteme) << reponseAnnuler << int(vrai);
    QTest::newRow("close box, OK") << int(Form1::fermetureCaseSysteme) << reponseOk << int(faux);
    QTest::newRow("program, Cancel") << int(Form1::fermetureProgramme) << reponseAnnuler << int(vrai);
    QTest::newRow("session end, Cancel") << int(Form1::fermetureSession) << reponseAnnuler << int(vrai);
    QTest::newRow("session end, OK") << int(Form1::fermetureSession) << reponseOk << int(faux);
}

void TestMenus::demandeDeFermeture()
{
    QFETCH(int, mode);
    QFETCH(int, reponse);
    QFETCH(int, annulation);

    FenetreTest f;
    f.dialogues.reponses = {reponse};
    std::int16_t cancel = faux;
    f.fenetre->Form_QueryUnload(cancel, static_cast<std::int16_t>(mode));
    QCOMPARE(int(cancel), annulation);
    QCOMPARE(f.dialogues.boites, QList<Boite>{questionQuitter()});
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"

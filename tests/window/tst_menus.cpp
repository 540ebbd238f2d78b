/*
 * Checks the main window's menu bar under each language set by LangueTest. It expects three menus
 * in order, with their object names and captions. Every entry needs a caption, a mnemonic letter
 * not used elsewhere in its menu, no shortcut, to be enabled, and not to be a separator.
 * Calculate, Initialise and Quit are run through their real QAction objects. The quit question is
 * checked both from the menu and from close(), and confirmerFermeture directly. The helper action
 * returns the command action rather than a menu's own action, and contenu snapshots what is shown
 * for before/after checks.
 */
#include "fenetre_test.h"
#include "grille_resultats.h"
#include "langue_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Registers Langue as a metatype so that it can be a QTest data column.
Q_DECLARE_METATYPE(Langue)

// The menu bar (in French and in English), what its items do, and closing the window.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void structure_data();
    void structure();
    void calculer();
    void initialiser();
    void quitter_data();
    void quitter();
    void demandeDeFermeture_data();
    void demandeDeFermeture();
};

namespace {

Boite questionQuitter()
{
    // The default answer is Annuler, so a quit with no queued answer keeps the window open.
    return Boite{QStringLiteral("Quitter LANEPACEv1 !"), QStringLiteral("LANEPACEv1 - Quitter la session"), Icone::Information,
                 Boutons::OkAnnuler, Reponse::Annuler};
}

QAction *action(const FenetreTest &f, const QString &nom)
{
    // Returns the first match that has no submenu, so a menu's own action is never returned; gives
    // nullptr when no such action exists.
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
    f.calculer();
}

// What the user sees in the lists, the computed time and the grid.
QStringList contenu(const FenetreTest &f)
{
    QStringList textes;
    // The seven lists, read by index.
    for (int i = 0; i < 7; ++i)
        textes << f.liste(i)->currentText();
    textes << f.controle<QLabel>(QStringLiteral("tempsCible"))->text();
    const GrilleResultats &g = *f.grille();
    for (int r = 0; r < lignesGrille; ++r) {
        for (int c = 0; c < colonnesGrille; ++c)
            textes << g.texte(r, c);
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
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QStringList>("nomsEntrees");
    QTest::addColumn<QStringList>("legendesEntrees");

    QTest::newRow("file menu") << Langue::Francais << 0 << QStringLiteral("menuFichier") << QStringLiteral("&Fichier")
                               << QStringList{QStringLiteral("actionImprimer"), QStringLiteral("actionEnregistrerPdf"),
                                              QStringLiteral("actionExporterTableau"), QStringLiteral("actionFeuillesGroupe"),
                                              QStringLiteral("actionQuitter")}
                               << QStringList{QStringLiteral("&Imprimer"), QStringLiteral("Enregistrer en &PDF…"),
                                              QStringLiteral("E&xporter le tableau…"), QStringLiteral("Feuilles d'un &groupe…"),
                                              QStringLiteral("&Quitter")};
    QTest::newRow("calculations menu") << Langue::Francais << 1 << QStringLiteral("menuCalculs") << QStringLiteral("&Calculs")
                                       << QStringList{QStringLiteral("actionCalculer"), QStringLiteral("actionInitialiser")}
                                       << QStringList{QStringLiteral("C&alculer"), QStringLiteral("I&nitialiser")};
    QTest::newRow("help menu") << Langue::Francais << 2 << QStringLiteral("menuAide") << QStringLiteral("&?")
                               << QStringList{QStringLiteral("actionAPropos"), QStringLiteral("actionContact"), QStringLiteral("actionSiteWeb")}
                               << QStringList{QStringLiteral("À &propos de LANEPACEv1"), QStringLiteral("Contact  -  &E-Mail"),
                                              QStringLiteral("Site &Web")};

    // In English, each entry still with a letter of its own.
    QTest::newRow("file menu, English") << Langue::Anglais << 0 << QStringLiteral("menuFichier") << QStringLiteral("&File")
                                        << QStringList{QStringLiteral("actionImprimer"), QStringLiteral("actionEnregistrerPdf"),
                                                       QStringLiteral("actionExporterTableau"), QStringLiteral("actionFeuillesGroupe"),
                                                       QStringLiteral("actionQuitter")}
                                        << QStringList{QStringLiteral("&Print"), QStringLiteral("Save as P&DF…"),
                                                       QStringLiteral("E&xport Table…"), QStringLiteral("&Squad Sheets…"),
                                                       QStringLiteral("&Quit")};
    QTest::newRow("calculations menu, English") << Langue::Anglais << 1 << QStringLiteral("menuCalculs") << QStringLiteral("&Calculations")
                                                << QStringList{QStringLiteral("actionCalculer"), QStringLiteral("actionInitialiser")}
                                                << QStringList{QStringLiteral("C&alculate"), QStringLiteral("&Reset")};
    QTest::newRow("help menu, English") << Langue::Anglais << 2 << QStringLiteral("menuAide") << QStringLiteral("&?")
                                        << QStringList{QStringLiteral("actionAPropos"), QStringLiteral("actionContact"),
                                                       QStringLiteral("actionSiteWeb")}
                                        << QStringList{QStringLiteral("&About LANEPACEv1"), QStringLiteral("Contact  -  &E-mail"),
                                                       QStringLiteral("&Website")};
}

void TestMenus::structure()
{
    QFETCH(Langue, langue);
    QFETCH(int, position);
    QFETCH(QString, nom);
    QFETCH(QString, legende);
    QFETCH(QStringList, nomsEntrees);
    QFETCH(QStringList, legendesEntrees);

    // The language is set before the window is built and held for the whole scope; anglais() must
    // match the data row.
    const LangueTest traduction(langue);
    QCOMPARE(traduction.anglais(), langue == Langue::Anglais);
    FenetreTest f;
    const QList<QAction *> barre = f.fenetre->menuBar()->actions();
    QCOMPARE(barre.size(), 3);
    QAction *titre = barre.at(position);
    QCOMPARE(titre->text(), legende);
    // Menu titles carry no shortcut.
    QVERIFY(titre->shortcut().isEmpty());
    QMenu *menu = titre->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), nom);

    QStringList noms;
    QStringList legendes;
    QString mnemoniques;
    for (QAction *entree : menu->actions()) {
        noms << entree->objectName();
        legendes << entree->text();
        // Alt and the letter reach one item of the menu alone.
        const qsizetype marque = entree->text().indexOf(QLatin1Char('&'));
        QVERIFY2(marque >= 0 && marque + 1 < entree->text().size(), qPrintable(entree->text()));
        const QChar lettre = entree->text().at(marque + 1).toLower();
        QVERIFY2(!mnemoniques.contains(lettre), qPrintable(entree->text()));
        mnemoniques += lettre;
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
    // Two Ok answers are queued, but the second Calculate must not use its answer.
    f.dialogues.reponses = {Reponse::Ok, Reponse::Ok};
    QAction *calculer = action(f, QStringLiteral("actionCalculer"));
    QVERIFY(calculer);

    calculer->trigger();
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(f.dialogues.boites.first().titre, QStringLiteral("LANEPACEv1 - Pourcentage"));
    const GrilleResultats &g = *f.grille();
    // 100 m fills rows 1 to 8, and column 4 must be filled in each of them.
    for (int r = 1; r <= 8; ++r)
        QVERIFY(!g.texte(r, 4).isEmpty());
    const QStringList apres = contenu(f);

    // The result is on show: a second Calculate does nothing.
    calculer->trigger();
    QCOMPARE(f.dialogues.boites.size(), 1);
    QCOMPARE(contenu(f), apres);
}

void TestMenus::initialiser()
{
    FenetreTest f;
    QAction *initialiser = action(f, QStringLiteral("actionInitialiser"));
    QVERIFY(initialiser);

    // Nothing entered yet: nothing to ask.
    initialiser->trigger();
    QVERIFY(f.dialogues.boites.isEmpty());

    f.choisir(listes::minutes, QStringLiteral("03"));
    f.dialogues.reponses = {Reponse::Ok};
    initialiser->trigger();
    const Boite question{QStringLiteral("Effacer toutes les données et/ou initialiser."), QStringLiteral("LANEPACEv1 - Initialisation"),
                         Icone::Information, Boutons::OkAnnuler, Reponse::Annuler};
    QCOMPARE(f.dialogues.boites, QList<Boite>{question});
    QCOMPARE(f.liste(listes::minutes)->currentIndex(), 0);
    QVERIFY(!f.initialiserDemande());
}

void TestMenus::quitter_data()
{
    QTest::addColumn<bool>("parLeMenu");
    QTest::addColumn<Reponse>("reponse");
    QTest::addColumn<bool>("resteOuverte");

    QTest::newRow("Quitter, Cancel keeps the window") << true << Reponse::Annuler << true;
    QTest::newRow("Quitter, OK closes it") << true << Reponse::Ok << false;
    QTest::newRow("close box, Cancel keeps the window") << false << Reponse::Annuler << true;
    QTest::newRow("close box, OK closes it") << false << Reponse::Ok << false;
}

void TestMenus::quitter()
{
    QFETCH(bool, parLeMenu);
    QFETCH(Reponse, reponse);
    QFETCH(bool, resteOuverte);

    FenetreTest f(true);
    saisirEtCalculer(f);
    const QStringList avant = contenu(f);
    f.dialogues.reponses = {reponse};

    if (parLeMenu)
        action(f, QStringLiteral("actionQuitter"))->trigger();
    else
        QCOMPARE(f.fenetre->close(), !resteOuverte);

    QCOMPARE(f.dialogues.boites, QList<Boite>{questionQuitter()});
    QCOMPARE(f.fenetre->isVisible(), resteOuverte);
    if (resteOuverte) {
        // Cancel leaves the lists, the time and the grid untouched.
        QCOMPARE(contenu(f), avant);
        // Asked again on the next attempt: a refusal is not remembered.
        f.dialogues.reponses = {Reponse::Ok};
        // The same question is asked again, and Ok now lets the window close.
        QVERIFY(f.fenetre->close());
        QCOMPARE(f.dialogues.boites.size(), 2);
        QVERIFY(!f.fenetre->isVisible());
    }
}

void TestMenus::demandeDeFermeture_data()
{
    QTest::addColumn<Reponse>("reponse");
    QTest::addColumn<bool>("fermer");

    QTest::newRow("Cancel keeps the window") << Reponse::Annuler << false;
    QTest::newRow("OK lets it close") << Reponse::Ok << true;
}

void TestMenus::demandeDeFermeture()
{
    // The question the session manager asks too when the user logs out.
    QFETCH(Reponse, reponse);
    QFETCH(bool, fermer);

    FenetreTest f;
    f.dialogues.reponses = {reponse};
    // confirmerFermeture asks the quit question and returns true only when the answer is Ok.
    QCOMPARE(f.fenetre->confirmerFermeture(), fermer);
    QCOMPARE(f.dialogues.boites, QList<Boite>{questionQuitter()});
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"

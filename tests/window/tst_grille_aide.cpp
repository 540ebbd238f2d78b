/*
 * Qt Test cases that drive a FenetreTest window and check when the results grid shows its help box
 * and when the web-address control is visible. Each case builds its own window. doubleClic and
 * touches compare the boxes recorded in f.dialogues.boites with the one from aideAttendue.
 * focusInitial and adresseSuitLeFocus follow QApplication::focusWidget, and they call activer
 * first so that the focus checks run against the active window. The _data functions supply the
 * rows that QFETCH reads.
 */
#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

// The grid's help box and the web address that shows while the grid has the focus.
class TestGrilleAide : public QObject
{
    Q_OBJECT

private slots:
    void doubleClic_data();
    void doubleClic();
    void touches_data();
    void touches();
    void focusInitial();
    void adresseSuitLeFocus_data();
    void adresseSuitLeFocus();
};

namespace {

// Builds the one box both help cases expect: three texts joined by pairs of carriage returns (char
// 13), an information icon, a single Ok button and an Ok answer.
Boite aideAttendue()
{
    const QChar cr(13);
    return Boite{QStringLiteral("Rentrer des données cohérentes.") + cr + cr + QStringLiteral("Attention aux anomalies statistiques.")
                     + cr + cr
                     + QStringLiteral("Toutes les incohérences et anomalies statistiques ne sont pas taitées et/ou signalées !"),
                 QStringLiteral("LANEPACEv1 - Information"), Icone::Information, Boutons::Ok, Reponse::Ok};
}

// Returns false if the window never becomes active, so callers wrap it in QVERIFY.
bool activer(FenetreTest &f)
{
    QApplication::setActiveWindow(f.fenetre.get());
    f.fenetre->activateWindow();
    return QTest::qWaitForWindowActive(f.fenetre.get());
}

// Returns the grid's first QTableView child, or null if it has none, which is why callers check
// the result.
QTableView *vue(const FenetreTest &f)
{
    return f.grille()->findChild<QTableView *>();
}

} // namespace

void TestGrilleAide::doubleClic_data()
{
    QTest::addColumn<QString>("ou");

    QTest::newRow("cell holding a result") << QStringLiteral("resultat");
    QTest::newRow("empty cell") << QStringLiteral("vide");
    QTest::newRow("column header") << QStringLiteral("entete");
    QTest::newRow("distance header") << QStringLiteral("distance");
    QTest::newRow("corner cell") << QStringLiteral("coin");
    QTest::newRow("blank area right of the last column") << QStringLiteral("au-dela");
}

void TestGrilleAide::doubleClic()
{
    QFETCH(QString, ou);

    FenetreTest f(true);
    f.choisirTemps(QStringLiteral("50"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("30"), QStringLiteral("00"),
                   QStringLiteral("90"));
    // Calculating fills the grid so the "resultat" row finds text. The check below confirms that
    // calculating raised no box, so the final comparison counts only the double-click's box.
    f.calculer();
    QVERIFY(f.dialogues.boites.isEmpty());
    QTableView *v = vue(f);
    QVERIFY(v);

    QWidget *cible = v->viewport();
    QPoint point;
    if (ou == QLatin1String("resultat")) {
        QVERIFY(!f.grille()->texte(2, 2).isEmpty());
        // texte counts rows and columns from 1 while the model counts from 0, so texte(2, 2) is
        // model index (1, 1), and texte(10, 3) is index (9, 2).
        point = v->visualRect(v->model()->index(1, 1)).center();
    } else if (ou == QLatin1String("vide")) {
        QVERIFY(f.grille()->texte(10, 3).isEmpty());
        point = v->visualRect(v->model()->index(9, 2)).center();
    } else if (ou == QLatin1String("entete")) {
        cible = v->horizontalHeader()->viewport();
        point = QPoint(v->horizontalHeader()->sectionViewportPosition(2) + 10, v->horizontalHeader()->height() / 2);
    } else if (ou == QLatin1String("au-dela")) {
        // This point is 5 pixels past the right edge of column 3 and 10 pixels down. indexAt must
        // be invalid there, proving the spot holds no cell.
        point = QPoint(v->columnViewportPosition(3) + v->columnWidth(3) + 5, 10);
        QVERIFY(!v->indexAt(point).isValid());
    } else if (ou == QLatin1String("coin")) {
        // Two pixels inside the frame is the corner widget, which must be a QLabel reading
        // METRES\TEMPS.
        cible = v->childAt(v->frameWidth() + 2, v->frameWidth() + 2);
        QVERIFY(cible);
        QVERIFY(qobject_cast<QLabel *>(cible));
        QCOMPARE(qobject_cast<QLabel *>(cible)->text(), QStringLiteral("METRES\\TEMPS"));
        point = cible->rect().center();
    } else {
        // The remaining row, "distance", targets the vertical header, 5 pixels below the top of
        // section 3.
        cible = v->verticalHeader()->viewport();
        point = QPoint(v->verticalHeader()->width() / 2, v->verticalHeader()->sectionViewportPosition(3) + 5);
    }
    // Ensures the click lands inside the chosen widget and not on a neighbour.
    QVERIFY(cible->rect().contains(point));

    QTest::mouseDClick(cible, Qt::LeftButton, {}, point);

    QCOMPARE(f.dialogues.boites, QList<Boite>{aideAttendue()});
}

void TestGrilleAide::touches_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("aide");

    // Typing and editing keys, including Enter, Escape and Backspace, raise the help box.
    QTest::newRow("letter") << int(Qt::Key_A) << true;
    QTest::newRow("digit") << int(Qt::Key_7) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
    // Navigation keys and F2 raise no box.
    QTest::newRow("arrow down") << int(Qt::Key_Down) << false;
    QTest::newRow("arrow right") << int(Qt::Key_Right) << false;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << false;
    QTest::newRow("F2") << int(Qt::Key_F2) << false;
}

void TestGrilleAide::touches()
{
    QFETCH(int, touche);
    QFETCH(bool, aide);

    FenetreTest f(true);
    QVERIFY(activer(f));
    QTableView *v = vue(f);
    v->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(v));

    QTest::keyClick(v, static_cast<Qt::Key>(touche));

    QCOMPARE(f.dialogues.boites, aide ? QList<Boite>{aideAttendue()} : QList<Boite>{});
    // A second press is a second box: nothing is remembered between keys.
    QTest::keyClick(v, static_cast<Qt::Key>(touche));
    // Two presses give two boxes for a help key and none otherwise.
    QCOMPARE(f.dialogues.boites.size(), aide ? 2 : 0);
}

void TestGrilleAide::focusInitial()
{
    FenetreTest f(true);
    QVERIFY(activer(f));
    // At start the focus is on masquer25m, not the grid, so the address stays hidden.
    QCOMPARE(QApplication::focusWidget(), f.controle(QStringLiteral("masquer25m")));
    QVERIFY(!f.controle(QStringLiteral("adresseWeb"))->isVisible());
}

void TestGrilleAide::adresseSuitLeFocus_data()
{
    QTest::addColumn<bool>("parTabulation");

    QTest::newRow("focus given by the program") << false;
    QTest::newRow("focus moved with the Tab key") << true;
}

void TestGrilleAide::adresseSuitLeFocus()
{
    QFETCH(bool, parTabulation);

    FenetreTest f(true);
    QVERIFY(activer(f));
    QWidget *adresse = f.controle(QStringLiteral("adresseWeb"));
    QWidget *distance = f.liste(listes::distance);
    QVERIFY(!adresse->isVisible());

    // The distance list comes just before the grid in the tab order.
    distance->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), distance);
    QVERIFY(!adresse->isVisible());

    if (parTabulation)
        QTest::keyClick(distance, Qt::Key_Tab);
    else
        f.grille()->setFocus(Qt::TabFocusReason);
    // Both ways of focusing the grid end on its inner QTableView, so the grid hands focus to its
    // view.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(vue(f)));
    QVERIFY(adresse->isVisible());

    if (parTabulation)
        QTest::keyClick(vue(f), Qt::Key_Tab);
    else
        f.controle(QStringLiteral("masquer12m5"))->setFocus(Qt::TabFocusReason);
    // Leaving the grid, by Tab or by focusing masquer12m5, hides the address again. Focus changes
    // alone never raise the help box.
    QTRY_VERIFY(QApplication::focusWidget() != static_cast<QWidget *>(vue(f)));
    QVERIFY(!adresse->isVisible());
    QVERIFY(f.dialogues.boites.isEmpty());
}

QTEST_MAIN(TestGrilleAide)
#include "tst_grille_aide.moc"

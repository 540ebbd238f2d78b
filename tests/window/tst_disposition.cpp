#include "contact.h"
#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <cmath>

// The window's face: where every control sits, what it says, its font, colours and cursor.
class TestDisposition : public QObject
{
    Q_OBJECT

private slots:
    void controles_data();
    void controles();
    void ordreTabulation();
    void fenetre();
    void polices_data();
    void polices();
    void couleurs_data();
    void couleurs();
    void curseurs_data();
    void curseurs();
    void modeleDeLaGrille();
};

namespace {

int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

const QString sansLegende;   // null: the control shows no caption of its own (lists, logo, grid)

struct Ligne
{
    const char *nom;
    const char *parent;
    QString legende;
    const char *infobulle;
    int gauche;
    int haut;
    int largeur;
    int hauteur;
};

QList<Ligne> lignes()
{
    const QString avertissement = QStringLiteral(
        "ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez toujours l'exactitude et la "
        "cohérence des résultats des calculs.");
    const char *anomalies = "Attention aux anomalies statistiques !";
    // clang-format off
    return {
        {"Image1",      "Form1",     sansLegende,                                  "LANEPACEv1 - Licence",                               135,   60,   2475,  855},
        {"Label1(8)",   "Form1",     QString::fromUtf8(contact::adresseSiteWeb),   "Site Web",                                           6180,  0,    5340,  345},
        {"Command1(1)", "Form1",     QStringLiteral(""),                           "Initialiser",                                        5490,  855,  1245,  675},
        {"Command1(0)", "Form1",     QStringLiteral(""),                           "Calculer",                                           8115,  855,  1245,  675},
        {"Command1(2)", "Form1",     QStringLiteral(""),                           "Imprimer",                                           10400, 855,  1245,  675},
        {"Frame1(0)",   "Form1",     QStringLiteral("Distance en mètres"),         "",                                                   165,   990,  1935,  1410},
        {"Combo1(6)",   "Frame1(0)", sansLegende,                                  "Bassin",                                             75,    225,  1785,  360},
        {"Combo1(0)",   "Frame1(0)", sansLegende,                                  "Distance",                                           465,   660,  975,   360},
        {"Label2",      "Frame1(0)", QStringLiteral("1/2 Longueur(s)"),            "Nombre de longueur(s)",                              195,   1080, 1515,  255},
        {"Frame1(3)",   "Form1",     QStringLiteral("Masquer tout les ..."),       "Options",                                            2160,  1005, 1980,  570},
        {"Check1(0)",   "Frame1(3)", QStringLiteral("12.5 M"),                     "",                                                   150,   240,  840,   240},
        {"Check1(1)",   "Frame1(3)", QStringLiteral("25 M"),                       "",                                                   1065,  240,  705,   240},
        {"Frame1(1)",   "Form1",     QStringLiteral("TEMPS au 12.50 m (100%)"),    anomalies,                                            2145,  1635, 4590,  750},
        {"Combo1(1)",   "Frame1(1)", sansLegende,                                  "Heure",                                              105,   255,  810,   360},
        {"Label1(1)",   "Frame1(1)", QStringLiteral(":"),                          "",                                                   980,   210,  285,   345},
        {"Combo1(2)",   "Frame1(1)", sansLegende,                                  "Minute",                                             1230,  255,  810,   360},
        {"Label1(2)",   "Frame1(1)", QStringLiteral("' :"),                        "",                                                   2070,  210,  300,   315},
        {"Combo1(3)",   "Frame1(1)", sansLegende,                                  "Seconde",                                            2415,  255,  810,   360},
        {"Label1(3)",   "Frame1(1)", QStringLiteral("'' :"),                       "",                                                   3240,  210,  435,   315},
        {"Combo1(4)",   "Frame1(1)", sansLegende,                                  "Centième",                                           3690,  255,  810,   360},
        {"Frame1(2)",   "Form1",     QStringLiteral("Nager à ..."),                anomalies,                                            6915,  1620, 4260,  765},
        {"Combo1(5)",   "Frame1(2)", sansLegende,                                  "Pourcentage",                                        195,   255,  810,   360},
        {"Label1(4)",   "Frame1(2)", QStringLiteral("%"),                          "",                                                   1080,  280,  285,   315},
        {"Label1(5)",   "Frame1(2)", QStringLiteral("00 : 00 ' : 00 '' : 00"),     "Temps à effectuer en fonction du pourcentage",       1815,  255,  2025,  360},
        {"MSFlexGrid1", "Form1",     sansLegende,                                  "Calculs (Estimations) - Infos: Double-Cliquer !",    435,   2460, 11205, 5325},
        {"Label1(7)",   "Form1",     avertissement,                                "Avertissement aux utilisateurs",                     435,   7890, 11205, 255},
    };
    // clang-format on
}

QString legendeAffichee(QWidget *w)
{
    if (auto *etiquette = qobject_cast<QLabel *>(w))
        return etiquette->text();
    if (auto *cadre = qobject_cast<QGroupBox *>(w))
        return cadre->title();
    if (auto *bouton = qobject_cast<QAbstractButton *>(w))
        return bouton->text();
    return QStringLiteral("<no caption>");
}

bool activer(FenetreTest &f)
{
    QApplication::setActiveWindow(f.fenetre.get());
    f.fenetre->activateWindow();
    return QTest::qWaitForWindowActive(f.fenetre.get());
}

} // namespace

void TestDisposition::controles_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("infobulle");
    QTest::addColumn<QRect>("geometrie");

    for (const Ligne &l : lignes()) {
        QTest::newRow(l.nom) << QString::fromLatin1(l.nom) << QString::fromLatin1(l.parent) << l.legende
                             << QString::fromUtf8(l.infobulle)
                             << QRect(pixels(l.gauche), pixels(l.haut), pixels(l.largeur), pixels(l.hauteur));
    }
}

void TestDisposition::controles()
{
    QFETCH(QString, nom);
    QFETCH(QString, parent);
    QFETCH(QString, legende);
    QFETCH(QString, infobulle);
    QFETCH(QRect, geometrie);

    FenetreTest f(true);
    const QList<QWidget *> trouves = f.fenetre->findChildren<QWidget *>(nom);
    QCOMPARE(trouves.size(), 1);
    QWidget *w = trouves.first();

    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometrie);
    QCOMPARE(w->toolTip(), infobulle);
    if (!legende.isNull())
        QCOMPARE(legendeAffichee(w), legende);
    QVERIFY(!w->accessibleName().isEmpty());
    // Label1(8) waits for the grid to take the focus.
    QCOMPARE(w->isVisible(), nom != QLatin1String("Label1(8)"));
}

void TestDisposition::ordreTabulation()
{
    const QStringList ordre = {QStringLiteral("Check1(1)"), QStringLiteral("Check1(0)"), QStringLiteral("Command1(2)"),
                               QStringLiteral("Command1(1)"), QStringLiteral("Command1(0)"), QStringLiteral("Combo1(5)"),
                               QStringLiteral("Combo1(1)"), QStringLiteral("Combo1(2)"), QStringLiteral("Combo1(3)"),
                               QStringLiteral("Combo1(4)"), QStringLiteral("Combo1(6)"), QStringLiteral("Combo1(0)"),
                               QStringLiteral("MSFlexGrid1")};

    FenetreTest f(true);
    QVERIFY(activer(f));

    // The control a focused widget belongs to: the grid's inner view counts as the grid.
    const auto controleFocus = [&]() -> QString {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (ordre.contains(w->objectName()))
                return w->objectName();
        }
        return QStringLiteral("<none>");
    };

    QStringList parcours{controleFocus()};
    for (int i = 0; i < ordre.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        parcours << controleFocus();
    }
    // Once round every control, then back to the first.
    QCOMPARE(parcours, ordre + QStringList{ordre.first()});

    // Shift+Tab goes the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(controleFocus(), ordre.last());
}

void TestDisposition::fenetre()
{
    FenetreTest f(true);
    QCOMPARE(f.fenetre->windowTitle(), QStringLiteral("LANEPACEv1"));
    QWidget *zone = f.fenetre->centralWidget();
    QCOMPARE(zone->objectName(), QStringLiteral("Form1"));
    QCOMPARE(zone->size(), QSize(783, 550));
    QCOMPARE(f.fenetre->minimumSize(), f.fenetre->maximumSize());
    QCOMPARE(f.fenetre->size(), f.fenetre->minimumSize());
    QVERIFY(f.fenetre->size().height() > 550);   // the menu bar sits above the client area
}

void TestDisposition::polices_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("gras");

    for (int i = 0; i <= 3; ++i)
        QTest::addRow("Frame1(%d)", i) << QStringLiteral("Frame1(%1)").arg(i) << 8.25 << true;
    QTest::newRow("Combo1(0)") << QStringLiteral("Combo1(0)") << 9.75 << true;
    QTest::newRow("Combo1(6)") << QStringLiteral("Combo1(6)") << 9.75 << true;
    for (int i = 1; i <= 3; ++i)
        QTest::addRow("Label1(%d)", i) << QStringLiteral("Label1(%1)").arg(i) << 13.5 << true;
    QTest::newRow("Label1(4)") << QStringLiteral("Label1(4)") << 12.0 << true;
    QTest::newRow("Label1(5)") << QStringLiteral("Label1(5)") << 9.75 << true;
    QTest::newRow("Label1(8)") << QStringLiteral("Label1(8)") << 13.5 << true;
    QTest::newRow("Command1(2)") << QStringLiteral("Command1(2)") << 8.25 << true;
}

void TestDisposition::polices()
{
    QFETCH(QString, nom);
    QFETCH(double, points);
    QFETCH(bool, gras);

    FenetreTest f;
    QWidget *w = f.controle(nom);
    QVERIFY(w);
    QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), gras);
}

void TestDisposition::couleurs_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("couleur");

    const QColor navy(0, 0, 128);
    const QColor bleu(0, 0, 255);
    const QColor vert(0, 255, 0);
    const QColor rouge(255, 0, 0);
    const QColor noir(0, 0, 0);
    const QColor argent(192, 192, 192);
    const QColor lavande(211, 211, 235);

    for (int i = 0; i <= 3; ++i)
        QTest::addRow("Frame1(%d) text", i) << QStringLiteral("Frame1(%1)").arg(i) << int(QPalette::WindowText) << navy;
    QTest::newRow("Combo1(0) text") << QStringLiteral("Combo1(0)") << int(QPalette::Text) << bleu;
    QTest::newRow("Combo1(6) text") << QStringLiteral("Combo1(6)") << int(QPalette::Text) << bleu;
    for (int i = 1; i <= 4; ++i) {
        QTest::addRow("Combo1(%d) text", i) << QStringLiteral("Combo1(%1)").arg(i) << int(QPalette::Text) << vert;
        QTest::addRow("Combo1(%d) background", i) << QStringLiteral("Combo1(%1)").arg(i) << int(QPalette::Base) << noir;
    }
    QTest::newRow("Combo1(5) text") << QStringLiteral("Combo1(5)") << int(QPalette::Text) << rouge;
    QTest::newRow("Label1(4) text") << QStringLiteral("Label1(4)") << int(QPalette::WindowText) << rouge;
    QTest::newRow("Label1(5) text") << QStringLiteral("Label1(5)") << int(QPalette::WindowText) << rouge;
    QTest::newRow("Label1(5) background") << QStringLiteral("Label1(5)") << int(QPalette::Window) << noir;
    QTest::newRow("Label1(7) text") << QStringLiteral("Label1(7)") << int(QPalette::WindowText) << navy;
    QTest::newRow("Label1(8) text") << QStringLiteral("Label1(8)") << int(QPalette::WindowText) << argent;
    QTest::newRow("Label1(8) background") << QStringLiteral("Label1(8)") << int(QPalette::Window) << lavande;
    QTest::newRow("Check1(0) text") << QStringLiteral("Check1(0)") << int(QPalette::WindowText) << bleu;
    QTest::newRow("Check1(1) text") << QStringLiteral("Check1(1)") << int(QPalette::WindowText) << bleu;
}

void TestDisposition::couleurs()
{
    QFETCH(QString, nom);
    QFETCH(int, role);
    QFETCH(QColor, couleur);

    FenetreTest f;
    QWidget *w = f.controle(nom);
    QVERIFY(w);
    QCOMPARE(w->palette().color(QPalette::Active, static_cast<QPalette::ColorRole>(role)), couleur);
    // A label's background shows only if the label paints it.
    if (role == QPalette::Window)
        QVERIFY(w->autoFillBackground());
}

void TestDisposition::curseurs_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("main");

    for (int i = 0; i <= 6; ++i)
        QTest::addRow("Combo1(%d)", i) << QStringLiteral("Combo1(%1)").arg(i) << true;
    for (int i = 0; i <= 2; ++i)
        QTest::addRow("Command1(%d)", i) << QStringLiteral("Command1(%1)").arg(i) << true;
    QTest::newRow("Check1(0)") << QStringLiteral("Check1(0)") << true;
    QTest::newRow("Check1(1)") << QStringLiteral("Check1(1)") << true;
    QTest::newRow("MSFlexGrid1") << QStringLiteral("MSFlexGrid1") << true;
    QTest::newRow("Image1") << QStringLiteral("Image1") << true;
    for (int i : {1, 2, 3, 4, 5, 7, 8})
        QTest::addRow("Label1(%d)", i) << QStringLiteral("Label1(%1)").arg(i) << false;
    QTest::newRow("Label2") << QStringLiteral("Label2") << false;
    for (int i = 0; i <= 3; ++i)
        QTest::addRow("Frame1(%d)", i) << QStringLiteral("Frame1(%1)").arg(i) << false;
}

void TestDisposition::curseurs()
{
    QFETCH(QString, nom);
    QFETCH(bool, main);

    FenetreTest f;
    QWidget *w = f.controle(nom);
    QVERIFY(w);
    if (main) {
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(w->cursor().hotSpot(), QPoint(12, 1));
    } else {
        QVERIFY(!w->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }
    // The cells are where the pointer goes in the grid: they show the same cursor.
    if (nom == QLatin1String("MSFlexGrid1"))
        QCOMPARE(w->findChild<QTableView *>()->viewport()->cursor().shape(), Qt::BitmapCursor);
}

void TestDisposition::modeleDeLaGrille()
{
    FenetreTest f;
    QTableView *vue = f.fenetre->grille()->findChild<QTableView *>();
    QVERIFY(vue);
    const QAbstractItemModel *modele = vue->model();
    QCOMPARE(modele->columnCount(), 4);
    QCOMPARE(modele->rowCount(), 120);

    const QStringList entetes = {QStringLiteral("Ecart théorique à 100%"), QStringLiteral("Tps de pass. théor. à 100%"),
                                 QStringLiteral("Ecart théorique à 0%"), QStringLiteral("Tps de pass. théor. à 0%")};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(modele->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), entetes.at(c));
    QCOMPARE(modele->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("12.5"));
    QCOMPARE(modele->headerData(7, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("100"));
    QCOMPARE(modele->headerData(119, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("1500"));

    f.choisirTemps(QStringLiteral("50"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("30"), QStringLiteral("00"),
                   QStringLiteral("90"));
    f.fenetre->Command1_Click(0);
    const GrilleResultats &g = *f.fenetre->grille();
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const QString texte = modele->data(modele->index(r - 1, c - 1), Qt::DisplayRole).toString();
            QVERIFY(!texte.isEmpty());
            QCOMPARE(texte, g.TextMatrix(r, c));
        }
    }
    QCOMPARE(modele->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Ecart théorique à 90%"));
}

QTEST_MAIN(TestDisposition)
#include "tst_disposition.moc"

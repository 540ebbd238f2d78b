#include "contact.h"
#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QAbstractButton>
#include <QAccessible>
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
    void accessibilite_data();
    void accessibilite();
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
        {"logo",               "zoneClient",  sansLegende,                                  "LANEPACEv1 - Licence",                               135,   60,   2475,  855},
        {"adresseWeb",         "zoneClient",  QString::fromUtf8(contact::adresseSiteWeb),   "Site Web",                                           6180,  0,    5340,  345},
        {"boutonInitialiser",  "zoneClient",  QStringLiteral(""),                           "Initialiser",                                        5490,  855,  1245,  675},
        {"boutonCalculer",     "zoneClient",  QStringLiteral(""),                           "Calculer",                                           8115,  855,  1245,  675},
        {"boutonImprimer",     "zoneClient",  QStringLiteral(""),                           "Imprimer",                                           10400, 855,  1245,  675},
        {"cadreDistance",      "zoneClient",  QStringLiteral("Distance en mètres"),         "",                                                   165,   990,  1935,  1410},
        {"listeBassin",        "cadreDistance", sansLegende,                                  "Bassin",                                             75,    225,  1785,  360},
        {"listeDistance",      "cadreDistance", sansLegende,                                  "Distance",                                           465,   660,  975,   360},
        {"longueurs",          "cadreDistance", QStringLiteral("1/2 Longueur(s)"),            "Nombre de longueur(s)",                              195,   1080, 1515,  255},
        {"cadreMasquer",       "zoneClient",  QStringLiteral("Masquer tout les ..."),       "Options",                                            2160,  1005, 1980,  570},
        {"masquer12m5",        "cadreMasquer", QStringLiteral("12.5 M"),                     "",                                                   150,   240,  840,   240},
        {"masquer25m",         "cadreMasquer", QStringLiteral("25 M"),                       "",                                                   1065,  240,  705,   240},
        {"cadreTemps",         "zoneClient",  QStringLiteral("TEMPS au 12.50 m (100%)"),    anomalies,                                            2145,  1635, 4590,  750},
        {"listeHeures",        "cadreTemps",  sansLegende,                                  "Heure",                                              105,   255,  810,   360},
        {"separateurHeures",   "cadreTemps",  QStringLiteral(":"),                          "",                                                   980,   210,  285,   345},
        {"listeMinutes",       "cadreTemps",  sansLegende,                                  "Minute",                                             1230,  255,  810,   360},
        {"separateurMinutes",  "cadreTemps",  QStringLiteral("' :"),                        "",                                                   2070,  210,  300,   315},
        {"listeSecondes",      "cadreTemps",  sansLegende,                                  "Seconde",                                            2415,  255,  810,   360},
        {"separateurSecondes", "cadreTemps",  QStringLiteral("'' :"),                       "",                                                   3240,  210,  435,   315},
        {"listeCentiemes",     "cadreTemps",  sansLegende,                                  "Centième",                                           3690,  255,  810,   360},
        {"cadrePourcentage",   "zoneClient",  QStringLiteral("Nager à ..."),                anomalies,                                            6915,  1620, 4260,  765},
        {"listePourcentage",   "cadrePourcentage", sansLegende,                                  "Pourcentage",                                        195,   255,  810,   360},
        {"signePourcent",      "cadrePourcentage", QStringLiteral("%"),                          "",                                                   1080,  280,  285,   315},
        {"tempsCible",         "cadrePourcentage", QStringLiteral("00 : 00 ' : 00 '' : 00"),     "Temps à effectuer en fonction du pourcentage",       1815,  255,  2025,  360},
        {"grille",             "zoneClient",  sansLegende,                                  "Calculs (Estimations) - Infos: Double-Cliquer !",    435,   2460, 11205, 5325},
        {"avertissement",      "zoneClient",  avertissement,                                "Avertissement aux utilisateurs",                     435,   7890, 11205, 255},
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
    // The web address waits for the grid to take the focus.
    QCOMPARE(w->isVisible(), nom != QLatin1String("adresseWeb"));
}

void TestDisposition::ordreTabulation()
{
    const QStringList ordre = {QStringLiteral("masquer25m"), QStringLiteral("masquer12m5"), QStringLiteral("boutonImprimer"),
                               QStringLiteral("boutonInitialiser"), QStringLiteral("boutonCalculer"), QStringLiteral("listePourcentage"),
                               QStringLiteral("listeHeures"), QStringLiteral("listeMinutes"), QStringLiteral("listeSecondes"),
                               QStringLiteral("listeCentiemes"), QStringLiteral("listeBassin"), QStringLiteral("listeDistance"),
                               QStringLiteral("grille")};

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
    QCOMPARE(zone->objectName(), QStringLiteral("zoneClient"));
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

    for (const char *cadre : {"cadreDistance", "cadreTemps", "cadrePourcentage", "cadreMasquer"})
        QTest::newRow(cadre) << QString::fromLatin1(cadre) << 8.25 << true;
    QTest::newRow("listeDistance") << QStringLiteral("listeDistance") << 9.75 << true;
    QTest::newRow("listeBassin") << QStringLiteral("listeBassin") << 9.75 << true;
    for (const char *separateur : {"separateurHeures", "separateurMinutes", "separateurSecondes"})
        QTest::newRow(separateur) << QString::fromLatin1(separateur) << 13.5 << true;
    QTest::newRow("signePourcent") << QStringLiteral("signePourcent") << 12.0 << true;
    QTest::newRow("tempsCible") << QStringLiteral("tempsCible") << 9.75 << true;
    QTest::newRow("adresseWeb") << QStringLiteral("adresseWeb") << 13.5 << true;
    QTest::newRow("boutonImprimer") << QStringLiteral("boutonImprimer") << 8.25 << true;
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

    for (const char *cadre : {"cadreDistance", "cadreTemps", "cadrePourcentage", "cadreMasquer"})
        QTest::addRow("%s text", cadre) << QString::fromLatin1(cadre) << int(QPalette::WindowText) << navy;
    QTest::newRow("distance text") << QStringLiteral("listeDistance") << int(QPalette::Text) << bleu;
    QTest::newRow("pool text") << QStringLiteral("listeBassin") << int(QPalette::Text) << bleu;
    for (const char *liste : {"listeHeures", "listeMinutes", "listeSecondes", "listeCentiemes"}) {
        QTest::addRow("%s text", liste) << QString::fromLatin1(liste) << int(QPalette::Text) << vert;
        QTest::addRow("%s background", liste) << QString::fromLatin1(liste) << int(QPalette::Base) << noir;
    }
    QTest::newRow("percentage text") << QStringLiteral("listePourcentage") << int(QPalette::Text) << rouge;
    QTest::newRow("percent sign text") << QStringLiteral("signePourcent") << int(QPalette::WindowText) << rouge;
    QTest::newRow("target time text") << QStringLiteral("tempsCible") << int(QPalette::WindowText) << rouge;
    QTest::newRow("target time background") << QStringLiteral("tempsCible") << int(QPalette::Window) << noir;
    QTest::newRow("warning text") << QStringLiteral("avertissement") << int(QPalette::WindowText) << navy;
    QTest::newRow("web address text") << QStringLiteral("adresseWeb") << int(QPalette::WindowText) << argent;
    QTest::newRow("web address background") << QStringLiteral("adresseWeb") << int(QPalette::Window) << lavande;
    QTest::newRow("12.5 M box text") << QStringLiteral("masquer12m5") << int(QPalette::WindowText) << bleu;
    QTest::newRow("25 M box text") << QStringLiteral("masquer25m") << int(QPalette::WindowText) << bleu;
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

    for (const char *liste : {"listeDistance", "listeHeures", "listeMinutes", "listeSecondes", "listeCentiemes", "listePourcentage",
                              "listeBassin"})
        QTest::newRow(liste) << QString::fromLatin1(liste) << true;
    for (const char *bouton : {"boutonCalculer", "boutonInitialiser", "boutonImprimer"})
        QTest::newRow(bouton) << QString::fromLatin1(bouton) << true;
    QTest::newRow("masquer12m5") << QStringLiteral("masquer12m5") << true;
    QTest::newRow("masquer25m") << QStringLiteral("masquer25m") << true;
    QTest::newRow("grille") << QStringLiteral("grille") << true;
    QTest::newRow("logo") << QStringLiteral("logo") << true;
    for (const char *etiquette : {"separateurHeures", "separateurMinutes", "separateurSecondes", "signePourcent", "tempsCible",
                                  "avertissement", "adresseWeb", "longueurs"})
        QTest::newRow(etiquette) << QString::fromLatin1(etiquette) << false;
    for (const char *cadre : {"cadreDistance", "cadreTemps", "cadrePourcentage", "cadreMasquer"})
        QTest::newRow(cadre) << QString::fromLatin1(cadre) << false;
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
    if (nom == QLatin1String("grille"))
        QCOMPARE(w->findChild<QTableView *>()->viewport()->cursor().shape(), Qt::BitmapCursor);
}

void TestDisposition::modeleDeLaGrille()
{
    FenetreTest f;
    QTableView *vue = f.grille()->findChild<QTableView *>();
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
    f.calculer();
    const GrilleResultats &g = *f.grille();
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const QString texte = modele->data(modele->index(r - 1, c - 1), Qt::DisplayRole).toString();
            QVERIFY(!texte.isEmpty());
            QCOMPARE(texte, g.texte(r, c));
        }
    }
    QCOMPARE(modele->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Ecart théorique à 90%"));
}

void TestDisposition::accessibilite_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("attendu");

    const int nom = QAccessible::Name;
    const int description = QAccessible::Description;
    const int valeur = QAccessible::Value;
    // After 100 m in 1:01.23 at 90 %, a screen reader reads what the user sees.
    QTest::newRow("lengths label, name") << QStringLiteral("longueurs") << nom << QStringLiteral("4 Longueur(s)");
    QTest::newRow("lengths label, description") << QStringLiteral("longueurs") << description << QStringLiteral("Nombre de longueur(s)");
    QTest::newRow("target time, name") << QStringLiteral("tempsCible") << nom << QStringLiteral("00 : 01 ' : 07 '' : 35");
    QTest::newRow("target time, description") << QStringLiteral("tempsCible") << description
                                              << QStringLiteral("Temps à effectuer en fonction du pourcentage");
    QTest::newRow("time frame, name") << QStringLiteral("cadreTemps") << nom << QStringLiteral("TEMPS au 100 m (100%)");
    QTest::newRow("time frame, description") << QStringLiteral("cadreTemps") << description
                                             << QStringLiteral("Attention aux anomalies statistiques !");
    QTest::newRow("warning line, name") << QStringLiteral("avertissement") << nom
                                        << QStringLiteral("ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou "
                                                          "autres, vérifiez toujours l'exactitude et la cohérence des résultats des "
                                                          "calculs.");
    QTest::newRow("distance list, value") << QStringLiteral("listeDistance") << valeur << QStringLiteral("100");
    QTest::newRow("distance list, description") << QStringLiteral("listeDistance") << description << QStringLiteral("Distance");
    QTest::newRow("percentage list, value") << QStringLiteral("listePourcentage") << valeur << QStringLiteral("90");
    QTest::newRow("Calculate button, name") << QStringLiteral("boutonCalculer") << nom << QStringLiteral("Calculer");
    QTest::newRow("Print button, name") << QStringLiteral("boutonImprimer") << nom << QStringLiteral("Imprimer");
    QTest::newRow("logo, name") << QStringLiteral("logo") << nom << QStringLiteral("LANEPACEv1 - Licence");
    QTest::newRow("12.5 M box, name") << QStringLiteral("masquer12m5") << nom << QStringLiteral("12.5 M");
}

void TestDisposition::accessibilite()
{
    QFETCH(QString, nom);
    QFETCH(int, role);
    QFETCH(QString, attendu);

    FenetreTest f;
    f.choisirTemps(QStringLiteral("100"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("23"),
                   QStringLiteral("90"));
    f.calculer();
    QWidget *w = f.controle(nom);
    QVERIFY(w);
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(interface);
    QCOMPARE(interface->text(static_cast<QAccessible::Text>(role)), attendu);
}

QTEST_MAIN(TestDisposition)
#include "tst_disposition.moc"

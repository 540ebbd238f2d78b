#include "contact.h"
#include "fenetre_test.h"
#include "grille_resultats.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The window's face: what every control says, where the controls sit relative to each
// other and to the window, their font, colours and cursor.
class TestDisposition : public QObject
{
    Q_OBJECT

private slots:
    void textes_data();
    void textes();
    void cadres_data();
    void cadres();
    void dansLeurParentEtALEcran();
    void aucunChevauchement();
    void ordreTabulation();
    void placesRemarquees();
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

// Null: the control shows no caption of its own (lists, logo, grid).
QString sansLegende()
{
    return QString();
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

// The controls as the window holds them: those on the client area and those in its
// frames, found by what they are, not by a list of names.
QList<QWidget *> controles(const FenetreTest &f)
{
    QList<QWidget *> trouves;
    for (QWidget *w : f.fenetre->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        trouves << w;
        if (qobject_cast<QGroupBox *>(w))
            trouves << w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    }
    return trouves;
}

// What the keyboard reaches: lists, boxes, buttons and the grid.
bool saisie(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const GrilleResultats *>(w);
}

QRect dansLaZone(const FenetreTest &f, const QWidget *w)
{
    return QRect(w->mapTo(f.fenetre->centralWidget(), QPoint(0, 0)), w->size());
}

} // namespace

void TestDisposition::textes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("infobulle");

    const QString anomalies = QStringLiteral("Attention aux anomalies statistiques !");
    const QString vide;
    QTest::newRow("logo") << u"logo"_s << sansLegende() << u"LANEPACEv1 - Licence"_s;
    QTest::newRow("web address") << u"adresseWeb"_s << QString::fromUtf8(contact::adresseSiteWeb) << u"Site Web"_s;
    QTest::newRow("AC button") << u"boutonInitialiser"_s << vide << u"Initialiser"_s;
    QTest::newRow("OK button") << u"boutonCalculer"_s << vide << u"Calculer"_s;
    QTest::newRow("PRINT button") << u"boutonImprimer"_s << vide << u"Imprimer"_s;
    QTest::newRow("distance frame") << u"cadreDistance"_s << u"Distance en mètres"_s << vide;
    QTest::newRow("pool list") << u"listeBassin"_s << sansLegende() << u"Bassin"_s;
    QTest::newRow("distance list") << u"listeDistance"_s << sansLegende() << u"Distance"_s;
    QTest::newRow("lengths") << u"longueurs"_s << u"1/2 Longueur(s)"_s << u"Nombre de longueur(s)"_s;
    QTest::newRow("options frame") << u"cadreMasquer"_s << u"Masquer tout les ..."_s << u"Options"_s;
    QTest::newRow("12.5 M box") << u"masquer12m5"_s << u"12.5 M"_s << vide;
    QTest::newRow("25 M box") << u"masquer25m"_s << u"25 M"_s << vide;
    QTest::newRow("time frame") << u"cadreTemps"_s << u"TEMPS au 12.50 m (100%)"_s << anomalies;
    QTest::newRow("hours list") << u"listeHeures"_s << sansLegende() << u"Heure"_s;
    QTest::newRow("hours separator") << u"separateurHeures"_s << u":"_s << vide;
    QTest::newRow("minutes list") << u"listeMinutes"_s << sansLegende() << u"Minute"_s;
    QTest::newRow("minutes separator") << u"separateurMinutes"_s << u"' :"_s << vide;
    QTest::newRow("seconds list") << u"listeSecondes"_s << sansLegende() << u"Seconde"_s;
    QTest::newRow("seconds separator") << u"separateurSecondes"_s << u"'' :"_s << vide;
    QTest::newRow("hundredths list") << u"listeCentiemes"_s << sansLegende() << u"Centième"_s;
    QTest::newRow("percentage frame") << u"cadrePourcentage"_s << u"Nager à ..."_s << anomalies;
    QTest::newRow("percentage list") << u"listePourcentage"_s << sansLegende() << u"Pourcentage"_s;
    QTest::newRow("percent sign") << u"signePourcent"_s << u"%"_s << vide;
    QTest::newRow("target time") << u"tempsCible"_s << u"00 : 00 ' : 00 '' : 00"_s
                                 << u"Temps à effectuer en fonction du pourcentage"_s;
    QTest::newRow("grid") << u"grille"_s << sansLegende() << u"Calculs (Estimations) - Infos: Double-Cliquer !"_s;
    QTest::newRow("warning") << u"avertissement"_s
                             << u"ATTENTION ! : si vous utilisez ce produit à des fins pédagogiques ou autres, vérifiez "
                                "toujours l'exactitude et la cohérence des résultats des calculs."_s
                             << u"Avertissement aux utilisateurs"_s;
}

void TestDisposition::textes()
{
    QFETCH(QString, nom);
    QFETCH(QString, legende);
    QFETCH(QString, infobulle);

    FenetreTest f;
    const QList<QWidget *> trouves = f.fenetre->findChildren<QWidget *>(nom);
    QCOMPARE(trouves.size(), 1);
    QWidget *w = trouves.first();
    QVERIFY(controles(f).contains(w));
    QCOMPARE(w->toolTip(), infobulle);
    if (!legende.isNull())
        QCOMPARE(legendeAffichee(w), legende);
    // The web address waits for the grid to take the focus.
    QCOMPARE(w->isVisible(), nom != QLatin1String("adresseWeb"));
}

void TestDisposition::cadres_data()
{
    QTest::addColumn<QString>("cadre");
    QTest::addColumn<QStringList>("contenu");

    // What each frame holds, left to right and top to bottom as the user reads it.
    QTest::newRow("distance") << u"cadreDistance"_s << QStringList{u"listeBassin"_s, u"listeDistance"_s, u"longueurs"_s};
    QTest::newRow("options") << u"cadreMasquer"_s << QStringList{u"masquer12m5"_s, u"masquer25m"_s};
    QTest::newRow("time") << u"cadreTemps"_s
                          << QStringList{u"listeHeures"_s,        u"separateurHeures"_s, u"listeMinutes"_s,  u"separateurMinutes"_s,
                                         u"listeSecondes"_s,      u"separateurSecondes"_s, u"listeCentiemes"_s};
    QTest::newRow("percentage") << u"cadrePourcentage"_s << QStringList{u"listePourcentage"_s, u"signePourcent"_s, u"tempsCible"_s};
}

void TestDisposition::cadres()
{
    QFETCH(QString, cadre);
    QFETCH(QStringList, contenu);

    FenetreTest f;
    auto *c = f.controle<QGroupBox>(cadre);
    QVERIFY(c);
    QStringList tenus;
    for (const QWidget *w : c->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        tenus << w->objectName();
    tenus.sort();
    QStringList attendus = contenu;
    attendus.sort();
    QCOMPARE(tenus, attendus);

    // In reading order: a row goes left to right, a lower row starts lower down.
    for (qsizetype i = 1; i < contenu.size(); ++i) {
        const QRect avant = f.controle(contenu[i - 1])->geometry();
        const QRect apres = f.controle(contenu[i])->geometry();
        QVERIFY2(apres.left() > avant.left() || apres.top() > avant.bottom(), qPrintable(contenu[i]));
    }
}

void TestDisposition::dansLeurParentEtALEcran()
{
    FenetreTest f;
    const QRect zone = f.fenetre->centralWidget()->rect();
    const QList<QWidget *> tous = controles(f);
    QCOMPARE(tous.size(), 26);
    for (const QWidget *w : tous) {
        QVERIFY2(!w->geometry().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY2(zone.contains(dansLaZone(f, w)), qPrintable(w->objectName()));
    }
    // The client area is the window's central widget, whole under the menu bar.
    QVERIFY(f.fenetre->rect().contains(f.fenetre->centralWidget()->geometry()));
}

void TestDisposition::aucunChevauchement()
{
    // The hours separator's cell runs two pixels under the minutes list, as it was drawn;
    // the separator's text stays clear of the list.
    const QList<QSet<QString>> voulus{{u"separateurHeures"_s, u"listeMinutes"_s}};

    FenetreTest f;
    const QList<QWidget *> tous = controles(f);
    QStringList chevauchements;
    for (qsizetype i = 0; i < tous.size(); ++i) {
        for (qsizetype j = i + 1; j < tous.size(); ++j) {
            const QWidget *a = tous[i];
            const QWidget *b = tous[j];
            // A frame holds its own controls; anything else shares no pixel.
            if (a == b->parentWidget() || b == a->parentWidget())
                continue;
            if (dansLaZone(f, a).intersects(dansLaZone(f, b)) && !voulus.contains(QSet{a->objectName(), b->objectName()}))
                chevauchements << a->objectName() + u" / "_s + b->objectName();
        }
    }
    QCOMPARE(chevauchements, QStringList());
}

void TestDisposition::ordreTabulation()
{
    FenetreTest f(true);
    QVERIFY(activer(f));

    QList<QWidget *> entrees;
    for (QWidget *w : controles(f)) {
        if (saisie(w))
            entrees << w;
    }
    QCOMPARE(entrees.size(), 13);   // 7 lists, 2 boxes, 3 buttons, the grid

    // The control a focused widget belongs to: the grid's inner view counts as the grid.
    const auto controleFocus = [&]() -> QWidget * {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (entrees.contains(w))
                return w;
        }
        return nullptr;
    };

    // The "25 M" box holds the focus when the window opens.
    QCOMPARE(controleFocus(), f.controle(u"masquer25m"_s));
    QList<QWidget *> parcours{controleFocus()};
    for (qsizetype i = 0; i < entrees.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        parcours << controleFocus();
    }
    // Every input once, then back to the first.
    QCOMPARE(parcours.last(), parcours.first());
    parcours.removeLast();
    QCOMPARE(QSet<QWidget *>(parcours.cbegin(), parcours.cend()).size(), entrees.size());
    QVERIFY(!parcours.contains(nullptr));

    // Tab goes through a frame's inputs together, never leaving and coming back.
    for (QGroupBox *cadre : f.fenetre->centralWidget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        QList<qsizetype> places;
        for (QWidget *w : cadre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (saisie(w))
                places << parcours.indexOf(w);
        }
        std::sort(places.begin(), places.end());
        QVERIFY2(places.isEmpty() || places.last() - places.first() == places.size() - 1, qPrintable(cadre->objectName()));
    }

    // The time is typed as it reads: hours, minutes, seconds, hundredths.
    const qsizetype heures = parcours.indexOf(f.controle(u"listeHeures"_s));
    QCOMPARE(parcours.mid(heures, 4), (QList<QWidget *>{f.controle(u"listeHeures"_s), f.controle(u"listeMinutes"_s),
                                                         f.controle(u"listeSecondes"_s), f.controle(u"listeCentiemes"_s)}));

    // Shift+Tab goes the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(controleFocus(), parcours.last());
}

void TestDisposition::placesRemarquees()
{
    FenetreTest f;
    const auto place = [&](const QString &nom) { return dansLaZone(f, f.controle(nom)); };

    // The grid fills the lower part of the window, the warning line under it, as wide.
    QCOMPARE(place(u"grille"_s), QRect(29, 164, 747, 355));
    QCOMPARE(place(u"avertissement"_s), QRect(29, 526, 747, 17));

    // The three buttons in one row, all of a size, AC then OK then PRINT.
    const QRect ac = place(u"boutonInitialiser"_s);
    const QRect ok = place(u"boutonCalculer"_s);
    const QRect print = place(u"boutonImprimer"_s);
    QCOMPARE(ac, QRect(366, 57, 83, 45));
    QCOMPARE(ok.top(), ac.top());
    QCOMPARE(print.top(), ac.top());
    QCOMPARE(ok.size(), ac.size());
    QCOMPARE(print.size(), ac.size());
    QVERIFY(ac.right() < ok.left() && ok.right() < print.left());

    // The four time lists on one line, as wide as each other.
    for (const QString &nom : {u"listeMinutes"_s, u"listeSecondes"_s, u"listeCentiemes"_s}) {
        QCOMPARE(place(nom).top(), place(u"listeHeures"_s).top());
        QCOMPARE(place(nom).size(), place(u"listeHeures"_s).size());
    }
    // The logo in the top-left corner.
    QCOMPARE(place(u"logo"_s).topLeft(), QPoint(9, 4));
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

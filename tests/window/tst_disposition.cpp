#include "contact.h"
#include "couleurs.h"
#include "disposition.h"
#include "fenetre_test.h"
#include "grille_resultats.h"
#include "langue_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Langue)

// The window's face: the texts a user notices, every caption whole in its control, where
// the controls sit relative to each other and to the window, their face, colours and cursor.
class TestDisposition : public QObject
{
    Q_OBJECT

private slots:
    void textes_data();
    void textes();
    void infobulles_data();
    void infobulles();
    void legendesEntieres_data();
    void legendesEntieres();
    void cadres_data();
    void cadres();
    void dansLeurParentEtALEcran();
    void aucunChevauchement();
    void ordreTabulation();
    void placesRemarquees();
    void fenetre();
    void polices();
    void couleurs_data();
    void couleurs();
    void couleursDeLOutil();
    void curseurs();
    void modeleDeLaGrille();
    void accessibilite_data();
    void accessibilite();
};

namespace {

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

    // A few texts a user notices at once, as they stand (the frame's typo included).
    QTest::newRow("time frame") << u"cadreTemps"_s << u"TEMPS au 12.50 m (100%)"_s;
    QTest::newRow("options frame") << u"cadreMasquer"_s << u"Masquer tout les ..."_s;
    QTest::newRow("percentage frame") << u"cadrePourcentage"_s << u"Nager à ..."_s;
    QTest::newRow("target time") << u"tempsCible"_s << u"00 : 00 ' : 00 '' : 00"_s;
    QTest::newRow("lengths") << u"longueurs"_s << u"1/2 Longueur(s)"_s;
    QTest::newRow("web address") << u"adresseWeb"_s << QString::fromUtf8(contact::adresseSiteWeb);
}

void TestDisposition::textes()
{
    QFETCH(QString, nom);
    QFETCH(QString, legende);

    FenetreTest f;
    const QList<QWidget *> trouves = f.fenetre->findChildren<QWidget *>(nom);
    QCOMPARE(trouves.size(), 1);
    QWidget *w = trouves.first();
    QVERIFY(controles(f).contains(w));
    QCOMPARE(legendeAffichee(w), legende);
    // The web address waits for the grid to take the focus.
    QCOMPARE(w->isVisible(), nom != QLatin1String("adresseWeb"));
}

void TestDisposition::infobulles_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QString>("grille");   // the grid's tooltip

    QTest::newRow("French") << Langue::Francais << u"Calculs (Estimations) - Infos: Double-Cliquer !"_s;
    QTest::newRow("English") << Langue::Anglais << u"Calculations (estimates) - Info: double-click!"_s;
}

void TestDisposition::infobulles()
{
    QFETCH(Langue, langue);
    QFETCH(QString, grille);

    // Every list and picture the user acts on says what it is for, each in its own words (the
    // boxes have their captions), in either language; so does the grid, whose help is a double
    // click away.
    const LangueTest traduction(langue);
    QCOMPARE(traduction.anglais(), langue == Langue::Anglais);
    FenetreTest f;
    QStringList vues;
    for (QWidget *w : controles(f)) {
        if ((!saisie(w) && w->objectName() != u"logo") || qobject_cast<QCheckBox *>(w))
            continue;
        QVERIFY2(!w->toolTip().trimmed().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!vues.contains(w->toolTip()), qPrintable(w->objectName() + u": "_s + w->toolTip()));
        vues << w->toolTip();
    }
    QCOMPARE(f.controle(u"grille"_s)->toolTip(), grille);
}

void TestDisposition::legendesEntieres_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QString>("options");   // the options frame's caption, to show the language

    QTest::newRow("French") << Langue::Francais << u"Masquer tout les ..."_s;
    QTest::newRow("English") << Langue::Anglais << u"Hide every ..."_s;
}

void TestDisposition::legendesEntieres()
{
    QFETCH(Langue, langue);
    QFETCH(QString, options);

    // No caption is clipped or cut, in either language: each fits the room its control gives
    // it, in its own font, for the longest text it shows (the time frame's caption at 1500 m,
    // the lengths at 1500 m in a 25 m pool, the target time).
    const LangueTest traduction(langue);
    QCOMPARE(traduction.anglais(), langue == Langue::Anglais);
    FenetreTest f;
    QCOMPARE(f.controle<QGroupBox>(u"cadreMasquer"_s)->title(), options);
    f.choisirTemps(u"1500"_s, u"01"_s, u"59"_s, u"59"_s, u"99"_s, u"199"_s);
    f.calculer();
    QStringList coupees;
    for (QWidget *w : controles(f)) {
        const QString texte = legendeAffichee(w);
        if (texte.isEmpty() || texte == u"<no caption>")
            continue;
        const QFontMetrics mesure(w->font());
        int place = w->width();
        if (auto *cadre = qobject_cast<QGroupBox *>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(cadre);
            option.text = cadre->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            // The title starts past the frame's corner and must end before the other one.
            const int debut = cadre->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, cadre).left();
            place = cadre->width() - 2 * debut;
        } else if (auto *bouton = qobject_cast<QAbstractButton *>(w)) {
            place = w->width() - w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                    - w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            Q_UNUSED(bouton)
        } else if (auto *etiquette = qobject_cast<QLabel *>(w); etiquette && etiquette->wordWrap()) {
            continue;
        }
        if (mesure.horizontalAdvance(texte) > place)
            coupees << u"%1: %2 > %3"_s.arg(w->objectName()).arg(mesure.horizontalAdvance(texte)).arg(place);
    }
    QCOMPARE(coupees, QStringList());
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

void TestDisposition::polices()
{
    // One face for the whole window, the one its layout names (substituted where it is
    // missing, so that every text keeps its width), in the sizes a user sees at once.
    FenetreTest f;
    for (QWidget *w : controles(f))
        QVERIFY2(w->font().family() == u"MS Sans Serif", qPrintable(w->objectName() + u": "_s + w->font().family()));
    QCOMPARE(f.controle(u"tempsCible"_s)->font().pointSizeF(), 9.75);
    QVERIFY(f.controle(u"tempsCible"_s)->font().bold());
    QCOMPARE(f.controle(u"separateurHeures"_s)->font().pointSizeF(), 13.5);
    QVERIFY(f.controle(u"cadreTemps"_s)->font().bold());
}

void TestDisposition::couleurs_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("couleur");

    // What a user sees first: the red time to swim and the green time on black, the navy
    // frames.
    QTest::newRow("target time text") << u"tempsCible"_s << int(QPalette::WindowText) << QColor(255, 0, 0);
    QTest::newRow("target time background") << u"tempsCible"_s << int(QPalette::Window) << QColor(0, 0, 0);
    QTest::newRow("hours text") << u"listeHeures"_s << int(QPalette::Text) << QColor(0, 255, 0);
    QTest::newRow("hours background") << u"listeHeures"_s << int(QPalette::Base) << QColor(0, 0, 0);
    QTest::newRow("time frame") << u"cadreTemps"_s << int(QPalette::WindowText) << QColor(0, 0, 128);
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

void TestDisposition::couleursDeLOutil()
{
    // Every colour the layout gives a control is one of the tool's own, so that the window,
    // the grid and the report say the same thing in the same colour; the controls of one
    // frame that show the same thing share theirs.
    const QList<QColor> outil{QColor(couleurs::noir),  QColor(couleurs::blanc),   QColor(couleurs::gris),
                              QColor(couleurs::argent), QColor(couleurs::lavande), QColor(couleurs::bleu),
                              QColor(couleurs::marine), QColor(couleurs::vert),    QColor(couleurs::vertVif),
                              QColor(couleurs::rouge)};
    FenetreTest f;
    for (const disposition::Controle &c : disposition::controles()) {
        for (const QRgb rgb : {c.couleurTexte, c.couleurFond}) {
            if (const std::optional<QColor> couleur = disposition::couleur(rgb))
                QVERIFY2(outil.contains(*couleur), c.nomObjet);
        }
    }
    for (const char *liste : {"listeMinutes", "listeSecondes", "listeCentiemes"}) {
        QCOMPARE(f.controle(QLatin1String(liste))->palette().color(QPalette::Text),
                 f.controle(u"listeHeures"_s)->palette().color(QPalette::Text));
    }
}

void TestDisposition::curseurs()
{
    // The pointing hand over everything that takes a click (the lists, the boxes, the
    // buttons, the grid and the logo), the arrow over what only shows.
    FenetreTest f;
    for (QWidget *w : controles(f)) {
        const bool clic = saisie(w) || w->objectName() == u"logo";
        if (clic) {
            QVERIFY2(w->cursor().shape() == Qt::BitmapCursor, qPrintable(w->objectName()));
            QCOMPARE(w->cursor().hotSpot(), QPoint(12, 1));
        } else {
            QVERIFY2(!w->testAttribute(Qt::WA_SetCursor), qPrintable(w->objectName()));
            QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        }
    }
    // The cells are where the pointer goes in the grid: they show the same cursor.
    QCOMPARE(f.grille()->findChild<QTableView *>()->viewport()->cursor().shape(), Qt::BitmapCursor);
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

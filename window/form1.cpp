/*
 * Builds the tool's window from the layout table, fills its lists and results grid, and runs the
 * Calculate, Initialise and quit procedures on them. The constructor creates the controls, finds
 * them again by their indexed names, adds the menus and wires each signal to a handler named after
 * its control. Form_Load writes the grid's fixed heads and distance column and fills the lists,
 * and every list change then passes through Combo1_Click. Two flags in m_saisie keep the commands
 * apart: grilleEffacee lets Calculate run only once the grid holds no current result, and
 * saisieModifiee lets Initialise ask its question only after something was touched. Closing, from
 * the menu, the system box or the session manager, goes through Form_QueryUnload and its quit
 * question.
 */
#include "form1.h"

#include "boite.h"
#include "ceder.h"
#include "controles.h"
#include "disciplines.h"
#include "disposition.h"
#include "grille_resultats.h"
#include "images.h"
#include "instance_unique.h"
#include "listes.h"
#include "longueurs.h"
#include "nombres.h"
#include "tableau.h"
#include "temps.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QSessionManager>

#include <algorithm>
#include <vector>

namespace {

// Title handed to garder by the procedures that work on the grid and the lists.
const QString titreErreur = QStringLiteral("LANEPACEv1 - ERREUR");
// Shown in Label1(5) at start-up and after a reset, until a calculation writes the target time
// there.
const QString tempsNul = QStringLiteral("00 : 00 ' : 00 '' : 00");

// Navy marks the distance column, blue the row of the chosen distance; the heads of columns 1 and
// 2 are green and those of columns 3 and 4 red.
const QColor navy(0, 0, 128);
const QColor bleu(0, 0, 255);
const QColor vertEntete(0, 192, 0);
const QColor rougeEntete(255, 0, 0);

// The layout table's captions are UTF-8 and carry accented letters.
QString texte(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds an indexed object name such as nomIndice("Combo1", 3) → "Combo1(3)", the form the layout
// table uses, so findChild can look the controls up by it.
QString nomIndice(const char *tableau, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(tableau)).arg(indice);
}

// Shown on a double-click or a key press in the grid.
Boite boiteInformationGrille()
{
    return Boite{QStringLiteral("Rentrer des données cohérentes.") + retourChariot + retourChariot
                     + QStringLiteral("Attention aux anomalies statistiques.") + retourChariot + retourChariot
                     + QStringLiteral("Toutes les incohérences et anomalies statistiques ne sont pas taitées et/ou signalées !"),
                 QStringLiteral("LANEPACEv1 - Information"), Icone::Information, Boutons::Ok, 1};
}

// commandeInitialiser goes on only when this returns reponseOk.
Boite questionInitialiser()
{
    return Boite{QStringLiteral("Effacer toutes les données et/ou initialiser."), QStringLiteral("LANEPACEv1 - Initialisation"),
                 Icone::Information, Boutons::OkAnnuler, 2};
}

// Form_QueryUnload cancels the close only when the answer is reponseAnnuler.
Boite questionQuitter()
{
    return Boite{QStringLiteral("Quitter LANEPACEv1 !"), QStringLiteral("LANEPACEv1 - Quitter la session"), Icone::Information,
                 Boutons::OkAnnuler, 2};
}

// Each control gets the window face at its own point size and weight from the table.
QFont policeControle(const disposition::Controle &c)
{
    QFont police(QLatin1String(disposition::policeFenetre));
    police.setPointSizeF(c.points);
    police.setBold(c.gras);
    return police;
}

// Applies the table's text and background colours to the widget's palette; entries left without a
// colour keep the inherited ones.
void colorer(QWidget *widget, const disposition::Controle &c)
{
    QPalette p = widget->palette();
    // A label's "control default" text is the ordinary black, not its frame's navy.
    const QColor texteParDefaut = c.genre == disposition::Genre::Etiquette ? QColor(Qt::black) : QColor();
    // For any control but a label the fallback is an invalid QColor, so without a table colour the
    // text roles are left untouched.
    if (const auto t = disposition::couleur(c.couleurTexte).value_or(texteParDefaut); t.isValid()) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, t);
    }
    // The text colour goes on three roles so that labels, lists and buttons all take it; a
    // background also needs auto-fill, or a plain widget would not paint its Window role.
    if (const auto f = disposition::couleur(c.couleurFond)) {
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, *f);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

} // namespace

// The substitution comes before any control is built so that every font picks it up; the order of
// the three building steps matters because menus and connections use the pointers found in
// construireControles.
Form1::Form1(Dialogues &dialogues, TestInstance &instance, QWidget *parent)
    : QMainWindow(parent), m_dialogues(dialogues), m_instance(instance)
{
    // The window's face was designed in a narrow sans serif; of the fonts a Linux desktop
    // has, Liberation Sans keeps the captions and grid heads inside their controls where
    // the wider DejaVu Sans would cut them.
    QFont::insertSubstitution(QLatin1String(disposition::policeFenetre), QStringLiteral("Liberation Sans"));
    setWindowTitle(QStringLiteral("LANEPACEv1"));
    // The icon is rendered from the SVG at four sizes and the screen's pixel ratio.
    QIcon icone;
    for (const int cote : {16, 24, 32, 48})
        icone.addPixmap(imageSvg(ressources::icone, QSize(cote, cote), devicePixelRatioF()));
    setWindowIcon(icone);

    construireControles();
    construireMenus();
    relierEvenements();
    // The window takes the background's fixed size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1() = default;

// Creates one widget per layout entry; a container is found by name among the widgets already
// made, so it must come before its controls in the table.
void Form1::construireControles()
{
    auto *fond = new ImageFond(ressources::fond, ressources::tailleFond, this);
    fond->setObjectName(QStringLiteral("Form1"));
    fond->setFixedSize(disposition::enPixels(disposition::zoneClientTwips.width()),
                       disposition::enPixels(disposition::zoneClientTwips.height()));
    setCentralWidget(fond);

    const QCursor main = curseurMain();
    std::vector<std::pair<int, QWidget *>> ordreTabulation;
    for (const disposition::Controle &c : disposition::controles()) {
        // An empty container name means the control sits directly on the background.
        QWidget *conteneur = *c.conteneur ? fond->findChild<QWidget *>(QLatin1String(c.conteneur)) : fond;
        QWidget *widget = nullptr;
        const QString nom = QLatin1String(c.nom);
        switch (c.genre) {
        case disposition::Genre::Image:
            widget = new ImageCliquable(ressources::logo, ressources::tailleLogo, conteneur);
            break;
        case disposition::Genre::Etiquette: {
            auto *etiquette = new QLabel(texte(c.legende), conteneur);
            etiquette->setAlignment(c.alignement);
            if (c.bordure)
                etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
            widget = etiquette;
            break;
        }
        case disposition::Genre::Bouton: {
            static const QString lettres[] = {QStringLiteral("ok"), QStringLiteral("ac"), QStringLiteral("print")};
            // The button's image set comes from the digit in its name: "Command1(2)" → '2' →
            // "print"; only that button has an inactive image.
            const int indice = nom.at(nom.size() - 2).digitValue();
            const QString base = QStringLiteral(":/lanepace/bouton_") + lettres[indice];
            widget = new BoutonImage(base + QStringLiteral(".svg"), base + QStringLiteral("_enfonce.svg"),
                                     indice == 2 ? base + QStringLiteral("_inactif.svg") : QString(), conteneur);
            break;
        }
        case disposition::Genre::Cadre:
            widget = new QGroupBox(texte(c.legende), conteneur);
            break;
        case disposition::Genre::Liste:
            widget = new QComboBox(conteneur);
            break;
        case disposition::Genre::Case:
            widget = new QCheckBox(texte(c.legende), conteneur);
            break;
        case disposition::Genre::Grille:
            widget = new GrilleResultats(conteneur);
            break;
        }
        widget->setObjectName(nom);
        // The table's geometry is in twips and enPixels converts it.
        widget->setGeometry(disposition::enPixels(c.gauche, c.haut, c.largeur, c.hauteur));
        widget->setFont(policeControle(c));
        colorer(widget, c);
        const QString bulle = texte(c.infobulle);
        widget->setToolTip(bulle);
        // Without a tooltip the caption serves as the accessible name.
        widget->setAccessibleName(!bulle.isEmpty() ? bulle : texte(c.legende));
        if (c.mainPointee)
            widget->setCursor(main);
        // Only controls that take focus and have a non-negative tab index join the tab chain.
        if (c.tabulation >= 0 && widget->focusPolicy() != Qt::NoFocus)
            ordreTabulation.emplace_back(c.tabulation, widget);
    }

    // The handlers reach the controls through these arrays; Label1(0) and Label1(6) are not
    // fetched.
    for (int i = 0; i < 7; ++i)
        Combo1[i] = fond->findChild<QComboBox *>(nomIndice("Combo1", i));
    for (const int i : {1, 2, 3, 4, 5, 7, 8})
        Label1[i] = fond->findChild<QLabel *>(nomIndice("Label1", i));
    Label2 = fond->findChild<QLabel *>(QStringLiteral("Label2"));
    for (int i = 0; i < 4; ++i)
        Frame1[i] = fond->findChild<QGroupBox *>(nomIndice("Frame1", i));
    for (int i = 0; i < 2; ++i)
        Check1[i] = fond->findChild<QCheckBox *>(nomIndice("Check1", i));
    for (int i = 0; i < 3; ++i)
        Command1[i] = fond->findChild<BoutonImage *>(nomIndice("Command1", i));
    Image1 = fond->findChild<ImageCliquable *>(QStringLiteral("Image1"));
    MSFlexGrid1 = fond->findChild<GrilleResultats *>(QStringLiteral("MSFlexGrid1"));

    // Label1(8) appears only while the grid has focus (see MSFlexGrid1_GotFocus).
    Label1[8]->hide();

    // The stable sort keeps table order among equal tab indices; each control is then chained
    // after the previous one and the first takes the focus.
    std::stable_sort(ordreTabulation.begin(), ordreTabulation.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < ordreTabulation.size(); ++i)
        setTabOrder(ordreTabulation[i - 1].second, ordreTabulation[i].second);
    if (!ordreTabulation.empty())
        ordreTabulation.front().second->setFocus(Qt::OtherFocusReason);
}

// Entries 0, 3 and 6 open a menu, and each following entry joins the menu opened last; the menu
// array holds the menu actions and the items side by side.
void Form1::construireMenus()
{
    struct Entree
    {
        int indice;
        const char *legende;
    };
    static constexpr Entree entrees[] = {{0, "&Fichier"}, {1, "&Imprimer"},   {2, "&Quitter"},
                                         {3, "&Calculs"}, {4, "C&alculer"},   {5, "I&nitialiser"},
                                         {6, "&?"},       {7, "À &propos d'LANEPACEv1"}, {8, "Contact  -  &E-Mail"},
                                         {9, "Site &Web"}};
    QMenu *courant = nullptr;
    for (const Entree &e : entrees) {
        if (e.indice == 0 || e.indice == 3 || e.indice == 6) {
            courant = menuBar()->addMenu(texte(e.legende));
            courant->setObjectName(nomIndice("menu", e.indice));
            menu[e.indice] = courant->menuAction();
            menu[e.indice]->setObjectName(nomIndice("menu", e.indice));
            continue;
        }
        // Items 1–2 belong to menu1, 3–5 to menu2 and 7–9 to menu3, and the triggered handler
        // below dispatches on the same ranges.
        const char *tableau = e.indice <= 2 ? "menu1" : e.indice <= 5 ? "menu2" : "menu3";
        QAction *action = courant->addAction(texte(e.legende));
        action->setObjectName(nomIndice(tableau, e.indice));
        menu[e.indice] = action;
        const auto indice = static_cast<std::int16_t>(e.indice);
        connect(action, &QAction::triggered, this, [this, indice] {
            if (indice <= 2)
                menu1_Click(indice);
            else if (indice <= 5)
                menu2_Click(indice);
            else
                menu3_Click(indice);
        });
    }
}

// activated fires only on a user choice, even of the item already shown; selections made by the
// program reach Combo1_Click through selectionner.
void Form1::relierEvenements()
{
    for (int i = 0; i < 7; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(static_cast<std::int16_t>(i)); });
    for (int i = 0; i < 2; ++i)
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(static_cast<std::int16_t>(i)); });
    for (int i = 0; i < 3; ++i)
        connect(Command1[i], &BoutonImage::clicked, this, [this, i] { Command1_Click(static_cast<std::int16_t>(i)); });
    connect(MSFlexGrid1, &GrilleResultats::DblClick, this, &Form1::MSFlexGrid1_DblClick);
    connect(MSFlexGrid1, &GrilleResultats::KeyPress, this, &Form1::MSFlexGrid1_KeyPress);
    connect(MSFlexGrid1, &GrilleResultats::GotFocus, this, &Form1::MSFlexGrid1_GotFocus);
    connect(MSFlexGrid1, &GrilleResultats::LostFocus, this, &Form1::MSFlexGrid1_LostFocus);
    connect(Image1, &ImageCliquable::Click, this, &Form1::Image1_Click);
#ifndef QT_NO_SESSIONMANAGER
    // At logout the same quit question is asked; release lets the session go on waiting, cancel
    // vetoes the logout, and acceptance is recorded so that closeEvent does not ask a second time.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &session) {
        // A hidden window, or a session that forbids interaction, gets no question and does not
        // block the logout.
        if (!isVisible() || !session.allowsInteraction())
            return;
        std::int16_t annuler = faux;
        Form_QueryUnload(annuler, fermetureSession);
        session.release();
        if (annuler != faux)
            session.cancel();
        else
            m_fermetureAcceptee = true;
    });
#endif
}

// ---------------------------------------------------------------------------------------
// Start-up

bool Form1::Form_Load()
{
    // A second copy returns at once, before the grid or any list is touched.
    if (m_instance.autreCopieEnCours())
        return false;

    GrilleResultats &g = *MSFlexGrid1;
    const QLocale locale;

    tolerer([&] { g.setTextMatrix(0, 0, QStringLiteral("METRES\\TEMPS")); });
    // ceder yields between steps, as the grid and list comments below say.
    ceder();
    ceder();

    // Row r of column 0 holds r × 12.5 m: row 1 → 12.5, row 8 → 100, row 120 → 1500.
    for (int r = 1; r <= 120; ++r) {
        tolerer([&] { g.setRow(r); });
        tolerer([&] { g.setCol(0); });
        tolerer([&] { g.setText(texteCourt(r * 12.5, locale)); });
    }
    ceder();

    tolerer([&] { g.setTextMatrix(0, 1, QStringLiteral("Ecart théorique à 100%")); });
    tolerer([&] { g.setTextMatrix(0, 2, QStringLiteral("Tps de pass. théor. à 100%")); });
    tolerer([&] { g.setTextMatrix(0, 3, QStringLiteral("Ecart théorique à 0%")); });
    tolerer([&] { g.setTextMatrix(0, 4, QStringLiteral("Tps de pass. théor. à 0%")); });
    ceder();

    // Widths of columns 0 to 4, in the grid's own units.
    static constexpr int largeurs[] = {1650, 2100, 2500, 2100, 2500};
    for (int c = 0; c < 5; ++c)
        tolerer([&] { g.setColWidth(c, largeurs[c]); });
    ceder();

    tolerer([&] { g.setColAlignment(0, GrilleResultats::alignGauche); });
    ceder();

    // Distances step across the column: 12.5 m marks left, 25 m centred, 100 m right.
    for (int r = 2; r <= 120; r += 2) {
        tolerer([&] { g.setRow(r); });
        tolerer([&] { g.setCol(0); });
        tolerer([&] { g.setCellAlignment(GrilleResultats::alignCentre); });
    }
    ceder();
    // Every eighth row (multiples of 100 m) overrides the centring set by the loop before, so the
    // two loops must run in this order.
    for (int r = 8; r <= 120; r += 8) {
        tolerer([&] { g.setRow(r); });
        tolerer([&] { g.setCol(0); });
        tolerer([&] { g.setCellAlignment(GrilleResultats::alignDroite); });
    }
    ceder();

    for (int c = 1; c <= 4; ++c)
        tolerer([&] { g.setColAlignment(c, GrilleResultats::alignCentre); });
    ceder();

    // Column 0, head included, becomes navy and bold; a distance change later repaints it navy and
    // marks one row blue.
    for (int r = 0; r <= 120; ++r) {
        tolerer([&] { g.setRow(r); });
        tolerer([&] { g.setCol(0); });
        tolerer([&] { g.setCellForeColor(navy); });
        tolerer([&] { g.setCellFontBold(true); });
    }
    ceder();

    // The heads of columns 1–2 (the 100% time) turn green and those of columns 3–4 (the chosen
    // percentage) red.
    for (const auto &[colonnes, couleur] : {std::pair{std::array{1, 2}, vertEntete}, std::pair{std::array{3, 4}, rougeEntete}}) {
        for (const int c : colonnes) {
            tolerer([&] { g.setRow(0); });
            tolerer([&] { g.setCol(c); });
            tolerer([&] { g.setCellForeColor(couleur); });
            tolerer([&] { g.setCellFontBold(true); });
        }
        ceder();
    }

    // Each selection made here goes through Combo1_Click, which sets both flags.
    tolerer([&] { Combo1[listes::distance]->addItems(listes::distancesFixes()); });
    ceder();
    tolerer([&] { Combo1[listes::distance]->addItems(listes::distancesLongues()); });
    ceder();
    tolerer([&] { selectionner(listes::distance, 0); });

    tolerer([&] { Combo1[listes::bassin]->addItems(listes::bassins()); });
    ceder();
    tolerer([&] { selectionner(listes::bassin, 0); });
    ceder();

    // Indexed by i - listes::heures, so the list indices from heures to centiemes must be
    // consecutive and in this order: hours, 00–59, 00–59, 00–99.
    const QStringList temps[] = {listes::heuresListe(), listes::deuxChiffres(59), listes::deuxChiffres(59), listes::deuxChiffres(99)};
    for (int i = listes::heures; i <= listes::centiemes; ++i) {
        tolerer([&] { Combo1[i]->addItems(temps[i - listes::heures]); });
        ceder();
        tolerer([&] { selectionner(static_cast<std::int16_t>(i), 0); });
        ceder();
    }

    tolerer([&] { Combo1[listes::pourcentage]->addItems(listes::pourcentagesComplets()); });
    ceder();
    // Drops the item at position 100 of the full percentage list.
    tolerer([&] { Combo1[listes::pourcentage]->removeItem(100); });
    tolerer([&] { selectionner(listes::pourcentage, 0); });
    ceder();

    tolerer([&] { Label1[5]->setText(tempsNul); });
    ceder();
    // Label1(7) takes its caption back from the layout table.
    tolerer([&] { Label1[7]->setText(texte(disposition::controle(QStringLiteral("Label1(7)"))->legende)); });

    // The selections above marked the inputs as touched; clearing the flag makes the start-up
    // state count as untouched, so Initialise at once does nothing.
    m_saisie.saisieModifiee = faux;
    return true;
}

// Throws ErreurOutil 380 for a position outside the list; the callers run it under tolerer or
// garder.
void Form1::selectionner(std::int16_t index, int position)
{
    QComboBox *liste = Combo1[index];
    if (position < 0 || position >= liste->count())
        throw ErreurOutil(380, QStringLiteral("Valeur de propriété non valide"));
    liste->setCurrentIndex(position);
    // A selection made by the program raises the same reaction as the user's choice,
    // even when the item was already selected.
    Combo1_Click(index);
}

// ---------------------------------------------------------------------------------------
// Reactions to the lists

void Form1::Combo1_Click(std::int16_t Index)
{
    std::int16_t n = 0;
    std::int16_t p = 0;
    // n is the grid row of the chosen distance: 400 m / 12.5 → row 32, which shows 400.
    tolerer([&] { n = versEntier16(lireNombre(Combo1[listes::distance]->currentText()) / 12.5); });
    tolerer([&] { p = versEntier16(lireNombre(Combo1[listes::pourcentage]->currentText())); });

    // The first change after a result clears the grid once, hidden so that it repaints only once.
    if (m_saisie.grilleEffacee == faux) {
        tolerer([&] { MSFlexGrid1->setVisible(false); });
        effacerGrille();
        tolerer([&] { MSFlexGrid1->setVisible(true); });
        m_saisie.grilleEffacee = vrai;
    }

    switch (Index) {
    case listes::distance:
        m_saisie.grilleEffacee = vrai;
        m_saisie.saisieModifiee = vrai;
        // The frame title follows the distance, e.g. "TEMPS au 400 m (100%)".
        tolerer([&] {
            Frame1[1]->setTitle(QStringLiteral("TEMPS au ") + Combo1[listes::distance]->currentText() + QStringLiteral(" m (100%)"));
        });
        ceder();
        majLongueurs();
        ceder();
        // Column 0 goes back to navy and only the chosen distance's row turns blue.
        for (int r = 0; r <= 120; ++r) {
            tolerer([&] { MSFlexGrid1->setRow(r); });
            tolerer([&] { MSFlexGrid1->setCol(0); });
            tolerer([&] { MSFlexGrid1->setCellForeColor(navy); });
        }
        ceder();
        tolerer([&] { MSFlexGrid1->setRow(n); });
        tolerer([&] { MSFlexGrid1->setCol(0); });
        tolerer([&] { MSFlexGrid1->setCellForeColor(bleu); });
        break;
    case listes::heures:
    case listes::minutes:
    case listes::secondes:
    case listes::centiemes:
        m_saisie.grilleEffacee = vrai;
        m_saisie.saisieModifiee = vrai;
        break;
    case listes::pourcentage:
        m_saisie.grilleEffacee = vrai;
        m_saisie.saisieModifiee = vrai;
        // The heads of columns 3 and 4 follow the percentage, e.g. p = 90 → "Ecart théorique à
        // 90%".
        tolerer([&] { MSFlexGrid1->setTextMatrix(0, 3, QStringLiteral("Ecart théorique à ") + QString::number(p) + QLatin1Char('%')); });
        tolerer([&] { MSFlexGrid1->setTextMatrix(0, 4, QStringLiteral("Tps de pass. théor. à ") + QString::number(p) + QLatin1Char('%')); });
        break;
    // A pool change only updates the lengths label and does not mark the inputs as touched.
    case listes::bassin:
        majLongueurs();
        break;
    default:
        break;
    }
}

void Form1::majLongueurs()
{
    tolerer([&] {
        // The label is changed only when libelleLongueurs gives a text; otherwise it keeps the
        // previous one.
        if (const auto libelle = libelleLongueurs(Combo1[listes::distance]->currentText(), Combo1[listes::bassin]->currentIndex(), QLocale()))
            Label2->setText(*libelle);
    });
}

// ---------------------------------------------------------------------------------------
// Row display options

void Form1::Check1_Click(std::int16_t Index)
{
    // Rows are hidden by setting their height to zero and shown again at 250; a partial check
    // changes nothing, and row 120 is never hidden.
    garder(m_dialogues, titreErreur, [&] {
        MSFlexGrid1->setCol(0);
        if (Index == 0 || Index == 1) {
            const Qt::CheckState etat = Check1[Index]->checkState();
            if (etat != Qt::PartiallyChecked) {
                const int hauteur = etat == Qt::Checked ? 0 : 250;
                // "12.5 M" governs the odd rows; "25 M" the odd multiples of 25 m (rows 2, 6, 10 ...).
                const int premiere = Index == 0 ? 1 : 2;
                const int pas = Index == 0 ? 2 : 4;
                for (int r = premiere; r <= 119; r += pas)
                    MSFlexGrid1->setRowHeight(r, hauteur);
            }
        }
        ceder();
    });
}

// ---------------------------------------------------------------------------------------
// Commands

void Form1::Command1_Click(std::int16_t Index)
{
    // Index 0 is Calculate, 1 Initialise and 2 Print, which does nothing yet.
    switch (Index) {
    case 0:
        commandeCalculer();
        break;
    case 1:
        commandeInitialiser();
        break;
    case 2:
        // Printing arrives with the printing subsystem.
        break;
    default:
        break;
    }
}

void Form1::commandeCalculer()
{
    // Calculate runs only while the grid holds no current result.
    if (m_saisie.grilleEffacee == faux)
        return;
    tolerer([&] { MSFlexGrid1->setVisible(false); });
    calcul();
    tolerer([&] { MSFlexGrid1->setVisible(true); });
    // Marks the inputs as touched so that Initialise will ask its question afterwards.
    m_saisie.saisieModifiee = vrai;
}

void Form1::commandeInitialiser()
{
    // The distance is left out; its list position is tested instead.
    tolerer([&] { lireEntrees(false); });
    int position = 0;
    tolerer([&] { position = Combo1[listes::distance]->currentIndex(); });

    bool rienAInitialiser = false;
    tolerer([&] {
        // A zero test only: hours, minutes and seconds as whole seconds plus hundredths plus the
        // percentage; with all of them at 0 and the distance at its first item there is nothing to
        // reset.
        const SecondesFixes somme = SecondesFixes::depuisEntier(sommeEntiere(m_saisie.heures, m_saisie.minutes, m_saisie.secondes))
            + m_saisie.centiemes + SecondesFixes::depuisEntier(m_saisie.pourcentage);
        rienAInitialiser = somme == SecondesFixes() && position == 0;
    });
    // Nothing happens either when the inputs have not been touched since start-up or the last
    // reset.
    if (rienAInitialiser || m_saisie.saisieModifiee == faux)
        return;
    if (m_dialogues.afficher(questionInitialiser()) != reponseOk)
        return;

    tolerer([&] { MSFlexGrid1->setVisible(false); });
    initSaisie();
    ceder();
    effacerGrille();
    tolerer([&] { MSFlexGrid1->setVisible(true); });
    // After initSaisie: its list changes went through the reactions, which set both flags.
    m_saisie.grilleEffacee = vrai;
    m_saisie.saisieModifiee = faux;
}

void Form1::lireEntrees(bool avecDistance)
{
    // Field by field, so that a failure leaves the fields read before it.
    if (avecDistance)
        m_saisie.distance = versEntier16(lireNombre(Combo1[listes::distance]->currentText()));
    m_saisie.heures = versEntier16(lireNombre(Combo1[listes::heures]->currentText()));
    m_saisie.minutes = versEntier16(lireNombre(Combo1[listes::minutes]->currentText()));
    m_saisie.secondes = versEntier16(lireNombre(Combo1[listes::secondes]->currentText()));
    m_saisie.centiemes = SecondesFixes::depuisDouble(lireNombre(Combo1[listes::centiemes]->currentText()));
    m_saisie.pourcentage = versEntier16(lireNombre(Combo1[listes::pourcentage]->currentText()));
}

void Form1::calcul()
{
    garder(m_dialogues, titreErreur, [&] {
        // Cleared first: from here a new Calculate waits for a list change or for arreterCalcul,
        // even when a step below fails.
        m_saisie.grilleEffacee = faux;
        lireEntrees(true);
        const QString echo = texteSaisie(m_saisie.heures, m_saisie.minutes, m_saisie.secondes, m_saisie.centiemes);
        const QString texteDistance = Combo1[listes::distance]->currentText();

        // The check boxes are shown in order; one that stops, or any answer but OK, ends the
        // calculation with a cleared grid.
        for (const Controle &controle : controlesSaisie(m_saisie, echo, texteDistance)) {
            const int reponse = m_dialogues.afficher(controle.boite);
            if (controle.arrete || reponse != reponseOk) {
                arreterCalcul();
                return;
            }
        }

        effacerGrille();
        const QLocale locale;
        // tc is the reference time from the four time lists; tx is that time at the chosen
        // percentage, shown in Label1(5).
        const SecondesFixes tc = tempsReference(m_saisie.heures, m_saisie.minutes, m_saisie.secondes, m_saisie.centiemes, locale);
        const SecondesFixes tx = tempsPourcentage(tc, m_saisie.pourcentage, locale);
        Label1[5]->setText(texteTemps(tx));
        ceder();
        ecrireTableau(tableauTemps(tc, tx, m_saisie.distance, locale));
    });
}

void Form1::arreterCalcul()
{
    effacerGrille();
    ceder();
    m_saisie.grilleEffacee = vrai;
}

void Form1::ecrireTableau(const TableauTemps &tableau)
{
    // Row r and column c of the grid take rangees[r - 1][c - 1]; only the table's own row count is
    // written.
    m_saisie.nombreLignes = tableau.lignes;
    const int n = m_saisie.nombreLignes;
    // Column by column, yielding between columns only: the grid is hidden meanwhile and
    // shows the table complete.
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= n; ++r) {
            MSFlexGrid1->setRow(r);
            MSFlexGrid1->setCol(c);
            MSFlexGrid1->setText(tableau.rangees[r - 1][c - 1]);
        }
        ceder();
    }
}

// Empties columns 1–4 of rows 1–120; the distance column and the heads stay.
void Form1::effacerGrille()
{
    garder(m_dialogues, titreErreur, [&] {
        for (int r = 1; r <= 120; ++r) {
            MSFlexGrid1->setRow(r);
            for (int c = 1; c <= 4; ++c) {
                MSFlexGrid1->setCol(c);
                MSFlexGrid1->setText(QString());
            }
        }
        ceder();
    });
}

void Form1::initSaisie()
{
    garder(m_dialogues, titreErreur, [&] {
        // Relies on the list indices from distance to pourcentage being consecutive; each
        // first-item selection goes through Combo1_Click.
        for (std::int16_t i = listes::distance; i <= listes::pourcentage; ++i)
            selectionner(i, 0);
        ceder();
        Label1[5]->setText(tempsNul);
        ceder();
    });
}

// ---------------------------------------------------------------------------------------
// Grid help and focus

void Form1::MSFlexGrid1_DblClick()
{
    m_dialogues.afficher(boiteInformationGrille());
}

void Form1::MSFlexGrid1_KeyPress(std::int16_t)
{
    m_dialogues.afficher(boiteInformationGrille());
}

void Form1::MSFlexGrid1_GotFocus()
{
    // Shown while the grid has focus and hidden again when it loses it.
    Label1[8]->setVisible(true);
}

void Form1::MSFlexGrid1_LostFocus()
{
    Label1[8]->setVisible(false);
}

// ---------------------------------------------------------------------------------------
// Menus and closing

void Form1::menu1_Click(std::int16_t Index)
{
    switch (Index) {
    case 1:
        Command1_Click(2);
        break;
    case 2:
        // The mode is set only for the duration of close(), so the quit question sees a close from
        // the program and later closes default back to the system box.
        m_modeFermeture = fermetureProgramme;
        close();
        m_modeFermeture = fermetureCaseSysteme;
        break;
    default:
        break;
    }
}

void Form1::menu2_Click(std::int16_t Index)
{
    // Calculer and Initialiser act exactly like their buttons.
    if (Index == 4)
        Command1_Click(0);
    else if (Index == 5)
        Command1_Click(1);
}

void Form1::menu3_Click(std::int16_t Index)
{
    switch (Index) {
    case 7:
        // About shares the logo's click handler.
        Image1_Click();
        break;
    case 8:
        // The contact e-mail arrives with the information subsystem.
        break;
    case 9:
        // The web link arrives with the information subsystem.
        break;
    default:
        break;
    }
}

void Form1::Image1_Click()
{
    // The notice box arrives with the information subsystem.
}

void Form1::Form_QueryUnload(std::int16_t &Cancel, std::int16_t)
{
    // The closing mode is not used; only the Cancel answer keeps the window open.
    if (m_dialogues.afficher(questionQuitter()) == reponseAnnuler)
        Cancel = vrai;
}

void Form1::closeEvent(QCloseEvent *evenement)
{
    // A close already accepted by the session manager passes without asking again.
    if (m_fermetureAcceptee) {
        evenement->accept();
        return;
    }
    std::int16_t annuler = faux;
    Form_QueryUnload(annuler, m_modeFermeture);
    if (annuler != faux)
        evenement->ignore();
    else
        evenement->accept();
}

#include "grille_resultats.h"

#include "entete_grille.h"
#include "erreur.h"
#include "modele_grille.h"
#include "tableau.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

GrilleResultats::GrilleResultats(const QLocale &locale, const DimensionsGrille &dimensions, QWidget *parent)
    : QWidget(parent), m_modele(new ModeleGrille(locale, this)), m_vue(new QTableView(this)), m_coin(new QLabel(m_vue))
{
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_vue);
    setFocusProxy(m_vue);

    // Cell text in the highlight colour; fixed cells and the area beyond the last cell white.
    m_modele->setCouleurCorps(palette().color(QPalette::Highlight));
    QPalette p = m_vue->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Button, Qt::white);
    m_vue->setPalette(p);

    m_vue->setHorizontalHeader(new EnteteGrille(Qt::Horizontal, m_vue));
    m_vue->setVerticalHeader(new EnteteGrille(Qt::Vertical, m_vue));
    m_modele->setPolice(font());
    m_vue->setModel(m_modele);
    m_vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vue->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vue->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_vue->setTabKeyNavigation(false);
    m_vue->setCornerButtonEnabled(false);
    m_vue->setWordWrap(false);
    dimensionner(dimensions);

    m_coin->setAutoFillBackground(true);
    m_coin->setContentsMargins(3, 0, 3, 0);
    appliquerStyleCoin();
    QHeaderView *entetes = m_vue->horizontalHeader();
    QHeaderView *distances = m_vue->verticalHeader();
    connect(entetes, &QHeaderView::geometriesChanged, this, &GrilleResultats::placerCoin);
    connect(distances, &QHeaderView::geometriesChanged, this, &GrilleResultats::placerCoin);

    for (QObject *objet : std::initializer_list<QObject *>{m_vue, m_vue->viewport(), entetes, distances, entetes->viewport(),
                                                           distances->viewport(), m_coin})
        objet->installEventFilter(this);
}

void GrilleResultats::dimensionner(const DimensionsGrille &dimensions)
{
    QHeaderView *entetes = m_vue->horizontalHeader();
    QHeaderView *distances = m_vue->verticalHeader();
    entetes->setSectionResizeMode(QHeaderView::Fixed);
    distances->setSectionResizeMode(QHeaderView::Fixed);
    entetes->setHighlightSections(false);
    distances->setHighlightSections(false);
    entetes->setFixedHeight(dimensions.hauteurLigne);
    distances->setMinimumSectionSize(0);
    distances->setDefaultSectionSize(dimensions.hauteurLigne);
    distances->setFixedWidth(dimensions.largeurs[0]);
    for (int c = 1; c < colonnesGrille; ++c)
        m_vue->setColumnWidth(c - 1, dimensions.largeurs[std::size_t(c)]);
}

GrilleResultats::~GrilleResultats() = default;

void GrilleResultats::afficherTableau(const TableauTemps &tableau)
{
    m_modele->setTableau(tableau);
}

void GrilleResultats::effacer()
{
    m_modele->setTableau({});
}

void GrilleResultats::setEntete(int colonne, const QString &texte)
{
    verifier(0, colonne);
    m_modele->setEntete(colonne, texte);
}

void GrilleResultats::setRangeeDistance(int rangee)
{
    m_modele->setRangeeDistance(rangee);
}

void GrilleResultats::setRangeesMasquees(const QList<int> &rangees)
{
    // The view scrolls by whole rows and counts only the shown ones: left alone, the same
    // count would put another row at the top, far down the grid once rows are hidden.
    const int enHaut = m_vue->rowAt(0) + 1;
    // A hidden row is taken out of the view rather than squeezed, so keyboard navigation
    // skips it; row 0 holds the heads and is never hidden.
    for (int r = 1; r < lignesGrille; ++r)
        m_vue->setRowHidden(r - 1, rangees.contains(r));
    if (enHaut > 0)
        garderEnVue(enHaut);
}

void GrilleResultats::garderEnVue(int rangee)
{
    // The row the reader had at the top stays there; hidden, the nearest shown row above
    // it takes its place (below it when none is shown above).
    int repere = rangee;
    while (repere > 1 && !rangeeVisible(repere))
        --repere;
    while (repere < lignesGrille - 1 && !rangeeVisible(repere))
        ++repere;
    if (!rangeeVisible(repere))
        return;

    // The view learns its new extent only at its next layout; scrolling before that would
    // be held to the old one.
    m_vue->doItemsLayout();
    QScrollBar *verticale = m_vue->verticalScrollBar();
    QScrollBar *horizontale = m_vue->horizontalScrollBar();
    const int colonneVue = horizontale->value();
    m_vue->scrollTo(m_modele->index(repere - 1, 0), QAbstractItemView::PositionAtTop);
    const int valeur = verticale->value();

    // Empty rows past the result are not shown while result rows lie above the view: it
    // goes up until the last shown result row is at the bottom, the row kept still in view.
    int derniere = m_modele->lignesResultat();
    while (derniere >= repere && !rangeeVisible(derniere))
        --derniere;
    if (derniere >= repere) {
        m_vue->scrollTo(m_modele->index(derniere - 1, 0), QAbstractItemView::PositionAtBottom);
        verticale->setValue(qMin(valeur, verticale->value()));
    }
    horizontale->setValue(colonneVue);
}

void GrilleResultats::verifier(int rangee, int colonne) const
{
    if (rangee < 0 || rangee >= lignesGrille)
        throw ErreurOutil(erreurs::rangeeIncorrecte, tr("Valeur de Row incorrecte"));
    if (colonne < 0 || colonne >= colonnesGrille)
        throw ErreurOutil(erreurs::colonneIncorrecte, tr("Valeur de Col incorrecte"));
}

QString GrilleResultats::texte(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->texte(rangee, colonne);
}

QColor GrilleResultats::couleurTexte(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->couleur(rangee, colonne);
}

bool GrilleResultats::gras(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->gras(rangee, colonne);
}

Qt::Alignment GrilleResultats::alignement(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->alignement(rangee, colonne);
}

int GrilleResultats::largeurColonne(int colonne) const
{
    verifier(0, colonne);
    return colonne == 0 ? m_vue->verticalHeader()->width() : m_vue->columnWidth(colonne - 1);
}

bool GrilleResultats::rangeeVisible(int rangee) const
{
    verifier(rangee, 0);
    return rangee == 0 || !m_vue->isRowHidden(rangee - 1);
}

void GrilleResultats::appliquerStyleCoin()
{
    m_coin->setText(m_modele->texte(0, 0));
    m_coin->setAlignment(m_modele->alignement(0, 0));
    QFont police = font();
    police.setBold(m_modele->gras(0, 0));
    m_coin->setFont(police);
    QPalette p = m_coin->palette();
    p.setColor(QPalette::WindowText, m_modele->couleur(0, 0));
    p.setColor(QPalette::Window, Qt::white);
    m_coin->setPalette(p);
}

void GrilleResultats::placerCoin()
{
    // The corner cell sits over the table view's own (empty) corner button.
    const int cadre = m_vue->frameWidth();
    m_coin->setGeometry(cadre, cadre, m_vue->verticalHeader()->width(), m_vue->horizontalHeader()->height());
    m_coin->raise();
}

void GrilleResultats::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange) {
        m_modele->setPolice(font());
        appliquerStyleCoin();
    }
}

void GrilleResultats::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    placerCoin();
}

bool GrilleResultats::eventFilter(QObject *objet, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonDblClick:
        emit doubleClique();
        // The corner label ignores mouse events, which would then reach the view and be
        // reported a second time.
        return objet == m_coin;
    case QEvent::KeyPress:
        if (objet == m_vue) {
            const auto *touche = static_cast<QKeyEvent *>(evenement);
            // Only keys that produce a character: arrows, page and function keys keep
            // their navigation and raise nothing. Tab moves the focus, as everywhere.
            if (!touche->text().isEmpty() && touche->key() != Qt::Key_Tab && touche->key() != Qt::Key_Backtab)
                emit caractereTape();
        }
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (objet == m_vue) {
            // A message box or a menu taking the window's activation is not the grid
            // losing the focus to another control.
            const auto raison = static_cast<QFocusEvent *>(evenement)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                emit focusChange(evenement->type() == QEvent::FocusIn);
        }
        return false;
    default:
        return false;
    }
}

#include "grille_resultats.h"

#include "disposition.h"
#include "erreur.h"
#include "modele_grille.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QTableView>
#include <QVBoxLayout>


namespace {

using disposition::enPixels;

int enTwips(int pixels)
{
    return pixels * disposition::twipsParPixel;
}

void verifierRangee(int rangee)
{
    if (rangee < 0 || rangee >= GrilleResultats::Rows)
        throw ErreurOutil(erreurs::rangeeIncorrecte, QStringLiteral("Valeur de Row incorrecte"));
}

void verifierColonne(int colonne)
{
    if (colonne < 0 || colonne >= GrilleResultats::Cols)
        throw ErreurOutil(erreurs::colonneIncorrecte, QStringLiteral("Valeur de Col incorrecte"));
}

constexpr int hauteurRangeeTwips = 250;

} // namespace

Qt::Alignment GrilleResultats::alignementQt(int code)
{
    static constexpr Qt::Alignment horizontales[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment verticales[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;   // "general": text reads from the left
    return horizontales[code / 3] | verticales[code % 3];
}

GrilleResultats::GrilleResultats(QWidget *parent)
    : QWidget(parent),
      m_modele(new ModeleGrille(Rows, Cols, this)),
      m_vue(new QTableView(this)),
      m_coin(new QLabel(m_vue)),
      m_hauteursTwips(Rows, hauteurRangeeTwips)
{
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_vue);
    setFocusProxy(m_vue);

    // Cell text defaults to the highlight colour, fixed cells and the area beyond the
    // last cell are white.
    m_modele->setCouleurCorps(palette().color(QPalette::Highlight));
    QPalette p = m_vue->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Button, Qt::white);
    m_vue->setPalette(p);

    m_modele->setPolice(font());
    m_vue->setModel(m_modele);
    m_vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vue->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vue->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_vue->setTabKeyNavigation(false);
    m_vue->setCornerButtonEnabled(false);
    m_vue->setWordWrap(false);
    m_vue->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_vue->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_vue->horizontalHeader()->setHighlightSections(false);
    m_vue->verticalHeader()->setHighlightSections(false);
    m_vue->horizontalHeader()->setFixedHeight(enPixels(hauteurRangeeTwips));
    m_vue->verticalHeader()->setMinimumSectionSize(0);
    for (int r = 1; r < Rows; ++r)
        m_vue->setRowHeight(r - 1, enPixels(hauteurRangeeTwips));

    m_coin->setAutoFillBackground(true);
    m_coin->setContentsMargins(3, 0, 3, 0);
    m_coin->setAccessibleName(QStringLiteral("METRES\\TEMPS"));
    appliquerStyleCoin();
    connect(m_vue->horizontalHeader(), &QHeaderView::geometriesChanged, this, &GrilleResultats::placerCoin);
    connect(m_vue->verticalHeader(), &QHeaderView::geometriesChanged, this, &GrilleResultats::placerCoin);

    for (QObject *objet : {static_cast<QObject *>(m_vue), static_cast<QObject *>(m_vue->viewport()),
                           static_cast<QObject *>(m_vue->horizontalHeader()), static_cast<QObject *>(m_vue->verticalHeader()),
                           static_cast<QObject *>(m_vue->horizontalHeader()->viewport()),
                           static_cast<QObject *>(m_vue->verticalHeader()->viewport()), static_cast<QObject *>(m_coin)})
        objet->installEventFilter(this);
}

GrilleResultats::~GrilleResultats() = default;

void GrilleResultats::setSondePanne(std::function<void(int, int)> sonde)
{
    m_sonde = std::move(sonde);
}

void GrilleResultats::verifier(int rangee, int colonne) const
{
    verifierRangee(rangee);
    verifierColonne(colonne);
    if (m_sonde)
        m_sonde(rangee, colonne);
}

QString GrilleResultats::TextMatrix(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->cellule(rangee, colonne).texte;
}

void GrilleResultats::modifierCellule(int rangee, int colonne, const std::function<void(ModeleGrille::Cellule &)> &changement)
{
    verifier(rangee, colonne);
    m_modele->modifier(rangee, colonne, changement);
    // The corner is drawn by its own label, which follows the cell.
    if (rangee == 0 && colonne == 0)
        appliquerStyleCoin();
}

void GrilleResultats::setTextMatrix(int rangee, int colonne, const QString &texte)
{
    modifierCellule(rangee, colonne, [&texte](ModeleGrille::Cellule &c) { c.texte = texte; });
}

void GrilleResultats::setRow(int rangee)
{
    verifierRangee(rangee);
    m_rangee = rangee;
}

void GrilleResultats::setCol(int colonne)
{
    verifierColonne(colonne);
    m_colonne = colonne;
}

void GrilleResultats::setText(const QString &texte)
{
    setTextMatrix(m_rangee, m_colonne, texte);
}

void GrilleResultats::setCellForeColor(const QColor &couleur)
{
    modifierCellule(m_rangee, m_colonne, [&couleur](ModeleGrille::Cellule &c) { c.couleur = couleur; });
}

void GrilleResultats::setCellFontBold(bool gras)
{
    modifierCellule(m_rangee, m_colonne, [gras](ModeleGrille::Cellule &c) { c.gras = gras; });
}

void GrilleResultats::setCellAlignment(int code)
{
    modifierCellule(m_rangee, m_colonne, [code](ModeleGrille::Cellule &c) { c.alignement = code; });
}

void GrilleResultats::setColWidth(int colonne, int twips)
{
    verifier(0, colonne);
    if (colonne == 0)
        m_vue->verticalHeader()->setFixedWidth(enPixels(twips));
    else
        m_vue->setColumnWidth(colonne - 1, enPixels(twips));
    placerCoin();
}

void GrilleResultats::setColAlignment(int colonne, int code)
{
    verifier(0, colonne);
    m_modele->setAlignementColonne(colonne, code);
    appliquerStyleCoin();
}

void GrilleResultats::setRowHeight(int rangee, int twips)
{
    verifier(rangee, 0);
    if (twips < 0)
        erreurs::depassementCapacite();
    m_hauteursTwips[rangee] = twips;
    if (rangee == 0) {
        m_vue->horizontalHeader()->setFixedHeight(enPixels(twips));
        placerCoin();
        return;
    }
    // A row of height 0 is hidden rather than squeezed, so keyboard navigation skips it.
    m_vue->setRowHidden(rangee - 1, twips == 0);
    if (twips > 0)
        m_vue->setRowHeight(rangee - 1, enPixels(twips));
}

QColor GrilleResultats::couleurTexte(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->couleurEffective(rangee, colonne);
}

bool GrilleResultats::gras(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return m_modele->cellule(rangee, colonne).gras;
}

Qt::Alignment GrilleResultats::alignement(int rangee, int colonne) const
{
    verifier(rangee, colonne);
    return alignementQt(m_modele->alignementEffectif(rangee, colonne));
}

int GrilleResultats::ColWidth(int colonne) const
{
    verifier(0, colonne);
    return enTwips(colonne == 0 ? m_vue->verticalHeader()->width() : m_vue->columnWidth(colonne - 1));
}

int GrilleResultats::RowHeight(int rangee) const
{
    verifier(rangee, 0);
    return m_hauteursTwips[rangee];
}

bool GrilleResultats::rangeeVisible(int rangee) const
{
    verifier(rangee, 0);
    return rangee == 0 || !m_vue->isRowHidden(rangee - 1);
}

void GrilleResultats::appliquerStyleCoin()
{
    const ModeleGrille::Cellule &c = m_modele->cellule(0, 0);
    m_coin->setText(c.texte);
    m_coin->setAlignment(alignementQt(m_modele->alignementEffectif(0, 0)));
    QFont police = font();
    police.setBold(c.gras);
    m_coin->setFont(police);
    QPalette p = m_coin->palette();
    p.setColor(QPalette::WindowText, m_modele->couleurEffective(0, 0));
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
        emit DblClick();
        // The corner label ignores mouse events, which would then reach the view and be
        // reported a second time.
        return objet == m_coin;
    case QEvent::KeyPress:
        if (objet == m_vue) {
            const auto *touche = static_cast<QKeyEvent *>(evenement);
            // Only keys that produce a character: arrows, page and function keys keep
            // their navigation and raise nothing. Tab moves the focus, as everywhere.
            if (!touche->text().isEmpty() && touche->key() != Qt::Key_Tab && touche->key() != Qt::Key_Backtab)
                emit KeyPress(static_cast<std::int16_t>(touche->text().at(0).unicode()));
        }
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (objet == m_vue) {
            // A message box or a menu taking the window's activation is not the grid
            // losing the focus to another control.
            const auto raison = static_cast<QFocusEvent *>(evenement)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
                if (evenement->type() == QEvent::FocusIn)
                    emit GotFocus();
                else
                    emit LostFocus();
            }
        }
        return false;
    default:
        return false;
    }
}

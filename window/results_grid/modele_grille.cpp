/*
 * Answers every cell of the results grid by rule, in grid coordinates, and shifts them by one for
 * Qt: the view's items are body cells (r - 1, c - 1), its horizontal header sections are row 0 and
 * its vertical header sections are column 0. data() and headerData() both convert to grid
 * coordinates and go through role(), which picks among texte(), couleur(), gras() and
 * alignement(). The setters store one whole value and emit the change signal covering only the
 * cells and roles that value feeds, so the view repaints just what moved.
 */
#include "modele_grille.h"

#include "tableau.h"

#include <QSize>

namespace {

const QColor navy(0, 0, 128);
const QColor bleu(0, 0, 255);
const QColor vert(0, 192, 0);
const QColor rouge(255, 0, 0);

} // namespace

ModeleGrille::ModeleGrille(const QLocale &locale, QObject *parent) : QAbstractTableModel(parent)
{
    // m_distances is indexed by grid row: entry 0 is the column head and entries 1 to 120 the
    // distance captions, so it holds 121 strings, computed once with the locale given here.
    m_distances.reserve(rangees);
    m_distances << enteteDistances();
    for (int r = 1; r < rangees; ++r)
        m_distances << texteDistanceRangee(r, locale);
}

int ModeleGrille::rowCount(const QModelIndex &parent) const
{
    // Row 0 is shown as the horizontal header, so the view's body has 120 rows; the table is flat,
    // so any valid parent has no children.
    return parent.isValid() ? 0 : rangees - 1;
}

int ModeleGrille::columnCount(const QModelIndex &parent) const
{
    // Column 0 is shown as the vertical header, leaving 4 body columns.
    return parent.isValid() ? 0 : colonnes - 1;
}

QString ModeleGrille::texte(int rangee, int colonne) const
{
    if (colonne == 0)
        return m_distances.at(rangee);
    if (rangee == 0)
        return m_entetes[colonne - 1];
    // Rows past the result's length show nothing: with lignes = 40, rows 41 to 120 are blank.
    if (rangee > m_tableau.lignes)
        return {};
    // Grid cell (3, 2) reads m_tableau.rangees.at(2)[1].
    return m_tableau.rangees.at(rangee - 1)[colonne - 1];
}

QColor ModeleGrille::couleur(int rangee, int colonne) const
{
    // With the default m_rangeeDistance of 0 no distance is blue, and the head of column 0 never
    // is.
    if (colonne == 0)
        return rangee != 0 && rangee == m_rangeeDistance ? bleu : navy;
    // Heads of columns 1 and 2 take one colour, heads of columns 3 and 4 another.
    if (rangee == 0)
        return colonne <= 2 ? vert : rouge;
    return m_couleurCorps;
}

bool ModeleGrille::gras(int rangee, int colonne) const
{
    return rangee == 0 || colonne == 0;
}

Qt::Alignment ModeleGrille::alignement(int rangee, int colonne) const
{
    if (colonne != 0)
        return Qt::AlignCenter;
    // Distances step across their column: 12.5 m marks at the left, 25 m marks in the
    // middle, 100 m marks at the right (1500 m is all three: right wins).
    if (rangee != 0 && rangee % 8 == 0)
        return Qt::AlignRight | Qt::AlignVCenter;
    // Row 8 (100 m) is right-aligned, row 4 (50 m) centred, row 3 (37.5 m) left-aligned.
    if (rangee != 0 && rangee % 2 == 0)
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void ModeleGrille::setTableau(const TableauTemps &tableau)
{
    m_tableau = tableau;
    // Only the body is signalled: the headers do not depend on the table.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void ModeleGrille::setEntete(int colonne, const QString &texte)
{
    m_entetes[colonne - 1] = texte;
    // Head of grid column c is horizontal section c - 1.
    emit headerDataChanged(Qt::Horizontal, colonne - 1, colonne - 1);
}

void ModeleGrille::setRangeeDistance(int rangee)
{
    const int ancienne = m_rangeeDistance;
    m_rangeeDistance = rangee;
    // The old row is signalled too, so it loses its highlight; a row of 0 is skipped by
    // signalerColonneDistance.
    signalerColonneDistance(ancienne);
    signalerColonneDistance(rangee);
}

void ModeleGrille::signalerColonneDistance(int rangee)
{
    // Distance row r is vertical header section r - 1; row 0 and out-of-range rows have no such
    // section.
    if (rangee >= 1 && rangee < rangees)
        emit headerDataChanged(Qt::Vertical, rangee - 1, rangee - 1);
}

void ModeleGrille::setCouleurCorps(const QColor &couleur)
{
    m_couleurCorps = couleur;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void ModeleGrille::setPolice(const QFont &police)
{
    m_police = police;
    m_policeGrasse = police;
    m_policeGrasse.setBold(true);
    // Headers are signalled as well, since row 0 and column 0 use the bold copy of the font.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

QVariant ModeleGrille::role(int rangee, int colonne, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return texte(rangee, colonne);
    case Qt::ForegroundRole:
        return couleur(rangee, colonne);
    case Qt::FontRole:
        return gras(rangee, colonne) ? m_policeGrasse : m_police;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignement(rangee, colonne));
    case Qt::BackgroundRole:
        // Head cells get a white background; body cells return no value and keep the view's own.
        if (rangee == 0 || colonne == 0)
            return QColor(Qt::white);
        return {};
    default:
        return {};
    }
}

QVariant ModeleGrille::data(const QModelIndex &index, int r) const
{
    if (!index.isValid())
        return {};
    // Body item (i, j) is grid cell (i + 1, j + 1).
    return role(index.row() + 1, index.column() + 1, r);
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int r) const
{
    // The fixed row and column have fixed sizes, so their size hint is never used for
    // layout; answering it spares the headers measuring 120 captions each time the grid
    // is shown again after a calculation.
    if (r == Qt::SizeHintRole)
        return QSize(1, 1);
    // Horizontal section s is head (0, s + 1); vertical section s is distance (s + 1, 0).
    if (orientation == Qt::Horizontal)
        return role(0, section + 1, r);
    return role(section + 1, 0, r);
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex &index) const
{
    // Read-only: the user never types into the grid.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

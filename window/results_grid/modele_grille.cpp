#include "modele_grille.h"

#include "grille_resultats.h"

#include <QFont>
#include <QSize>

ModeleGrille::ModeleGrille(int rangees, int colonnes, QObject *parent)
    : QAbstractTableModel(parent),
      m_rangees(rangees),
      m_colonnes(colonnes),
      m_cellules(rangees * colonnes),
      m_alignementColonnes(colonnes, 9)
{
}

int ModeleGrille::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rangees - 1;
}

int ModeleGrille::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_colonnes - 1;
}

const ModeleGrille::Cellule &ModeleGrille::cellule(int rangee, int colonne) const
{
    return m_cellules[rangee * m_colonnes + colonne];
}

void ModeleGrille::modifier(int rangee, int colonne, const std::function<void(Cellule &)> &changement)
{
    changement(m_cellules[rangee * m_colonnes + colonne]);
    signalerChangement(rangee, colonne);
}

void ModeleGrille::setPolice(const QFont &police)
{
    m_police = police;
    emit dataChanged(index(0, 0), index(m_rangees - 2, m_colonnes - 2), {Qt::FontRole});
    emit headerDataChanged(Qt::Horizontal, 0, m_colonnes - 2);
    emit headerDataChanged(Qt::Vertical, 0, m_rangees - 2);
}

void ModeleGrille::setAlignementColonne(int colonne, int code)
{
    m_alignementColonnes[colonne] = code;
    if (colonne == 0)
        emit headerDataChanged(Qt::Vertical, 0, m_rangees - 2);
    else
        emit dataChanged(index(0, colonne - 1), index(m_rangees - 2, colonne - 1), {Qt::TextAlignmentRole});
    emit headerDataChanged(Qt::Horizontal, 0, m_colonnes - 2);
}

int ModeleGrille::alignementEffectif(int rangee, int colonne) const
{
    const Cellule &c = cellule(rangee, colonne);
    return c.alignement ? *c.alignement : m_alignementColonnes[colonne];
}

QColor ModeleGrille::couleurEffective(int rangee, int colonne) const
{
    const Cellule &c = cellule(rangee, colonne);
    if (c.couleur)
        return *c.couleur;
    return (rangee == 0 || colonne == 0) ? QColor(Qt::black) : m_couleurCorps;
}

void ModeleGrille::signalerChangement(int rangee, int colonne)
{
    if (rangee == 0 && colonne == 0)
        return;   // the corner is not a section; the grid widget draws it itself
    if (rangee == 0)
        emit headerDataChanged(Qt::Horizontal, colonne - 1, colonne - 1);
    else if (colonne == 0)
        emit headerDataChanged(Qt::Vertical, rangee - 1, rangee - 1);
    else
        emit dataChanged(index(rangee - 1, colonne - 1), index(rangee - 1, colonne - 1));
}

QVariant ModeleGrille::role(int rangee, int colonne, int role) const
{
    const Cellule &c = cellule(rangee, colonne);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return c.texte;
    case Qt::ForegroundRole:
        return couleurEffective(rangee, colonne);
    case Qt::FontRole:
        if (c.gras) {
            QFont police = m_police;
            police.setBold(true);
            return police;
        }
        return m_police;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(GrilleResultats::alignementQt(alignementEffectif(rangee, colonne)));
    case Qt::BackgroundRole:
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
    return role(index.row() + 1, index.column() + 1, r);
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int r) const
{
    // The fixed row and column have fixed sizes, so their size hint is never used for
    // layout; answering it spares the headers measuring 120 captions each time the grid
    // is shown again after a calculation.
    if (r == Qt::SizeHintRole)
        return QSize(1, 1);
    if (orientation == Qt::Horizontal)
        return role(0, section + 1, r);
    return role(section + 1, 0, r);
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex &index) const
{
    // Read-only: the user never types into the grid.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

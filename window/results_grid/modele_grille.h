#pragma once

#include "tableau.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <QStringList>

#include <array>

// The split-time table as the grid shows it, in the grid's own coordinates: row r
// (1 to 120) is the mark at r x 12.5 m, column 0 the distance, columns 1 to 4 the
// results; row 0 holds the heads. Texts, colours, bold and alignment are answered by rule
// from a few whole values, never stored cell by cell.
//
// The view shows row 0 and column 0 as its header sections (so they stay in view while
// the body scrolls) and cell (r, c), r, c >= 1, as item (r - 1, c - 1); a screen reader
// reads both through the ordinary roles.
class ModeleGrille : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int rangees = 121;
    static constexpr int colonnes = 5;

    explicit ModeleGrille(const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setTableau(const TableauTemps &tableau);
    int lignesResultat() const { return m_tableau.lignes; }   // rows 1 to this hold the result
    void setEntete(int colonne, const QString &texte);   // colonne 1 to 4
    void setRangeeDistance(int rangee);
    void setCouleurCorps(const QColor &couleur);
    void setPolice(const QFont &police);

    // The rules, for any cell of the grid (the caller checks the range).
    QString texte(int rangee, int colonne) const;
    QColor couleur(int rangee, int colonne) const;
    bool gras(int rangee, int colonne) const;
    Qt::Alignment alignement(int rangee, int colonne) const;

private:
    QVariant role(int rangee, int colonne, int role) const;
    void signalerColonneDistance(int rangee);

    TableauTemps m_tableau;
    QStringList m_distances;   // column 0, rows 0 to 120, written once in the user's locale
    std::array<QString, colonnes - 1> m_entetes;
    int m_rangeeDistance = 0;
    QColor m_couleurCorps;
    QFont m_police;
    QFont m_policeGrasse;
};

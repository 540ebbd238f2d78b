#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>

#include <functional>
#include <optional>

// The grid's cells, fixed ones included. The view shows cell (0, c) and (r, 0) as
// header sections and cell (r, c), r, c >= 1, as item (r - 1, c - 1), so a screen reader
// reads headers and cells through the ordinary model roles.
class ModeleGrille : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Cellule
    {
        QString texte;
        std::optional<QColor> couleur;
        bool gras = false;
        std::optional<int> alignement;
    };

    ModeleGrille(int rangees, int colonnes, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const Cellule &cellule(int rangee, int colonne) const;
    void modifier(int rangee, int colonne, const std::function<void(Cellule &)> &changement);

    int alignementColonne(int colonne) const { return m_alignementColonnes[colonne]; }
    void setAlignementColonne(int colonne, int code);
    int alignementEffectif(int rangee, int colonne) const;

    void setCouleurCorps(const QColor &couleur) { m_couleurCorps = couleur; }
    void setPolice(const QFont &police);
    QColor couleurEffective(int rangee, int colonne) const;

private:
    QVariant role(int rangee, int colonne, int role) const;
    void signalerChangement(int rangee, int colonne);

    int m_rangees;
    int m_colonnes;
    QList<Cellule> m_cellules;
    QList<int> m_alignementColonnes;
    QColor m_couleurCorps;
    QFont m_police;
};

#pragma once

#include <QHeaderView>
#include <QList>
#include <QPalette>

// A header of the results grid. It paints exactly as QHeaderView does, but gives the
// style the same palette object for every section of the same colours (see the .cpp).
class EnteteGrille : public QHeaderView
{
    Q_OBJECT

public:
    explicit EnteteGrille(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    void changeEvent(QEvent *evenement) override;

private:
    // One per distinct set of section colours seen since the last palette or style change:
    // the grid has four (navy, blue, green and red text on white).
    mutable QList<QPalette> m_palettes;
};

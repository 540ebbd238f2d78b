#include "entete_grille.h"

#include <QEvent>
#include <QStyleOptionHeader>

#include <utility>

EnteteGrille::EnteteGrille(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
{
    // As the table view sets up its own headers.
    setSectionsClickable(true);
}

void EnteteGrille::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // QHeaderView puts a section's colours from the model into a copy of the header's
    // palette, and each write gives that copy a new cache key. Fusion keys its cache of
    // drawn section backgrounds on the palette's key, so every paint missed the cache, drew
    // each section again and stored it under a key never asked for again: the process grew
    // with every repaint of the grid, without bound. Handing the style the same palette
    // object for the same colours lets it find what it drew before.
    for (const QPalette &palette : std::as_const(m_palettes)) {
        if (palette == option->palette) {
            // The colour group in use (active, inactive, disabled) is the widget's of
            // the moment; it is not part of the cache key.
            const QPalette::ColorGroup groupe = option->palette.currentColorGroup();
            option->palette = palette;
            option->palette.setCurrentColorGroup(groupe);
            return;
        }
    }
    m_palettes.append(option->palette);
}

void EnteteGrille::changeEvent(QEvent *evenement)
{
    QHeaderView::changeEvent(evenement);
    if (evenement->type() == QEvent::PaletteChange || evenement->type() == QEvent::StyleChange)
        m_palettes.clear();
}

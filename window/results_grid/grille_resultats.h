#pragma once

#include "modele_grille.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QTableView;

// The results grid: 121 rows by 5 columns, row 0 and column 0 fixed (they stay in view
// while the body scrolls). Rows and columns are those of the table as the program knows
// them; the fixed row and column are the view's headers, so they keep their own per-cell
// colour, bold and alignment. Sizes are in twips (15 per pixel).
//
// Only the operations the program uses are offered; the view behind them stays private.
class GrilleResultats : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Rows = 121;
    static constexpr int Cols = 5;

    // Cell alignment codes: 0..8 = left/centre/right x top/centre/bottom, 9 = general.
    static constexpr int alignGauche = 1;
    static constexpr int alignCentre = 4;
    static constexpr int alignDroite = 7;

    explicit GrilleResultats(QWidget *parent = nullptr);
    ~GrilleResultats() override;

    QString TextMatrix(int rangee, int colonne) const;
    void setTextMatrix(int rangee, int colonne, const QString &texte);

    int Row() const { return m_rangee; }
    int Col() const { return m_colonne; }
    void setRow(int rangee);
    void setCol(int colonne);
    void setText(const QString &texte);
    void setCellForeColor(const QColor &couleur);
    void setCellFontBold(bool gras);
    void setCellAlignment(int code);
    void setColWidth(int colonne, int twips);
    void setColAlignment(int colonne, int code);
    void setRowHeight(int rangee, int twips);

    // Read back what a cell shows, for the window's own checks and its tests.
    QColor couleurTexte(int rangee, int colonne) const;
    bool gras(int rangee, int colonne) const;
    Qt::Alignment alignement(int rangee, int colonne) const;
    int ColWidth(int colonne) const;
    int RowHeight(int rangee) const;
    bool rangeeVisible(int rangee) const;

    // Called before every cell operation with the cell it touches; a test installs one
    // that throws to see how the callers survive a failing grid.
    void setSondePanne(std::function<void(int rangee, int colonne)> sonde);

    static Qt::Alignment alignementQt(int code);

signals:
    void DblClick();
    void KeyPress(std::int16_t codeTouche);
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void verifier(int rangee, int colonne) const;
    void modifierCellule(int rangee, int colonne, const std::function<void(ModeleGrille::Cellule &)> &changement);
    void placerCoin();
    void appliquerStyleCoin();

    ModeleGrille *m_modele;
    QTableView *m_vue;
    QLabel *m_coin;
    int m_rangee = 0;
    int m_colonne = 0;
    std::function<void(int, int)> m_sonde;
    QList<int> m_hauteursTwips;
};

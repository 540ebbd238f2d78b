#pragma once

#include <QList>
#include <QWidget>

#include <array>

class ModeleGrille;
class QLabel;
class QLocale;
class QTableView;
struct TableauTemps;

// The results grid: 121 rows by 5 columns. Row r (1 to 120) is the mark at r x 12.5 m;
// row 0 holds the heads and column 0 the distances, both fixed: they stay in view while
// the body scrolls. The window hands it whole values (the table, the heads, the chosen
// distance, the hidden rows); colours and alignments follow from them.
class GrilleResultats : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rangees = 121;
    static constexpr int colonnes = 5;

    explicit GrilleResultats(const QLocale &locale, QWidget *parent = nullptr);
    ~GrilleResultats() override;

    void afficherTableau(const TableauTemps &tableau);
    void effacer();
    void setEntete(int colonne, const QString &texte);   // heads of columns 1 to 4
    void setRangeeDistance(int rangee);                  // the chosen distance, in blue
    void setRangeesMasquees(const QList<int> &rangees);  // exactly these rows hidden; the top one stays in view

    // What a cell shows. Throws ErreurOutil for a cell outside the grid.
    QString texte(int rangee, int colonne) const;
    QColor couleurTexte(int rangee, int colonne) const;
    bool gras(int rangee, int colonne) const;
    Qt::Alignment alignement(int rangee, int colonne) const;
    int largeurColonneTwips(int colonne) const;
    bool rangeeVisible(int rangee) const;

signals:
    void doubleClique();
    void caractereTape();
    void focusChange(bool dansLaGrille);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void verifier(int rangee, int colonne) const;
    void garderEnVue(int rangee);
    void placerCoin();
    void appliquerStyleCoin();

    ModeleGrille *m_modele;
    QTableView *m_vue;
    QLabel *m_coin;
};

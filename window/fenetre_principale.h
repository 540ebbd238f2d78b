#pragma once

#include "calcul_course.h"
#include "listes.h"
#include "plateforme.h"
#include "saisie_course.h"

#include <QMainWindow>

#include <array>
#include <memory>

class BoutonImage;
class CommandeImprimer;
class CommandeGroupe;
class CommandesEnregistrer;
class MarqueurImpression;
struct FeuilleCourse;
class GrilleResultats;
class ImageCliquable;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;

// The window's face asks for "MS Sans Serif" (disposition::policeFenetre). Called once at
// start-up, before the window is built.
void substituerPoliceFenetre();

// The tool's one window: the input lists, the three commands, the results grid and the
// menus. The calculation's procedures live here because they work on the window's
// controls and its race record; the rules themselves are in the calc library.
class FenetrePrincipale : public QMainWindow
{
    Q_OBJECT

public:
    explicit FenetrePrincipale(const Plateforme &plateforme, QWidget *parent = nullptr);
    ~FenetrePrincipale() override;

    // Start-up. False when another copy is running: the program must end, silently.
    bool demarrer();

    // Asks the quit question; true when the user lets the window close.
    bool confirmerFermeture();

private slots:
    void calculer();
    void initialiser();
    void imprimer();
    void enregistrerPdf();
    void exporterTableau();
    void feuillesGroupe();
    void afficherAideGrille();
    void listeChoisie(int liste);
    void masquerRangees();
    void grilleActive(bool active);
    void montrerAdresseWeb();
    void afficherNotice();
    void envoyerMail();
    void ouvrirSiteWeb();

protected:
    void closeEvent(QCloseEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Building (the controls from the layout table; the commands in commandes.cpp).
    void construireControles();
    void relierControles();
    void relierSession();
    void construireCommandes();
    void relierBoutons();
    void construireImpression();

    void remplirListes();
    void selectionner(int liste, int position);
    void ecrireEntetes(int premiereColonne, int pourcentage);   // the heads from this column on
    void majLongueurs();
    ListesCourse listesCourse() const;
    void lireEntrees(bool avecDistance);
    void calcul();
    void arreterCalcul();
    void effacerGrille();
    void initSaisie();
    bool impressionEnCours() const;
    // The sheet as the window shows it, for Print, Save and Export.
    FeuilleCourse feuilleAffichee() const;

    std::array<QComboBox *, listes::nombre> m_listes{};
    QLabel *m_longueurs = nullptr;
    QLabel *m_tempsCible = nullptr;
    QLabel *m_avertissement = nullptr;
    QLabel *m_adresseWeb = nullptr;
    QGroupBox *m_cadreTemps = nullptr;
    QCheckBox *m_masquer12m5 = nullptr;
    QCheckBox *m_masquer25m = nullptr;
    BoutonImage *m_boutonCalculer = nullptr;
    BoutonImage *m_boutonInitialiser = nullptr;
    BoutonImage *m_boutonImprimer = nullptr;
    ImageCliquable *m_logo = nullptr;
    GrilleResultats *m_grille = nullptr;

    QAction *m_actionImprimer = nullptr;
    QAction *m_actionEnregistrerPdf = nullptr;
    QAction *m_actionExporterTableau = nullptr;
    QAction *m_actionFeuillesGroupe = nullptr;
    QAction *m_actionQuitter = nullptr;
    QAction *m_actionCalculer = nullptr;
    QAction *m_actionInitialiser = nullptr;
    QAction *m_actionAPropos = nullptr;
    QAction *m_actionContact = nullptr;
    QAction *m_actionSiteWeb = nullptr;
    QMenu *m_menuAide = nullptr;

    SaisieCourse m_saisie;
    // What the last calculation gave, as long as the grid shows it; empty once cleared.
    ResultatCalcul m_resultat;
    // The two markers that keep the commands apart.
    bool m_grilleEffacee = false;    // the grid holds no current result: Calculate may run
    bool m_saisieModifiee = false;   // the inputs were touched since start-up or the last reset
    Plateforme m_plateforme;
    Dialogues &m_dialogues;
    std::unique_ptr<MarqueurImpression> m_marqueurImpression;
    std::unique_ptr<CommandeImprimer> m_commandeImprimer;
    std::unique_ptr<CommandesEnregistrer> m_commandesEnregistrer;
    std::unique_ptr<CommandeGroupe> m_commandeGroupe;
    bool m_fermetureAcceptee = false;
};

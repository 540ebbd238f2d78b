#pragma once

#include "saisie_course.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class BoutonImage;
class Dialogues;
class GrilleResultats;
class ImageCliquable;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TestInstance;
struct TableauTemps;

// The tool's one window. Handlers are named control_event and receive the element's
// index for control arrays; the procedures of the calculation live here because they
// work on the window's controls and its race record.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1(Dialogues &dialogues, TestInstance &instance, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up. False when another copy is running: the program must end, silently.
    bool Form_Load();

    void Combo1_Click(std::int16_t Index);
    void Check1_Click(std::int16_t Index);
    void Command1_Click(std::int16_t Index);
    void menu1_Click(std::int16_t Index);
    void menu2_Click(std::int16_t Index);
    void menu3_Click(std::int16_t Index);
    void MSFlexGrid1_DblClick();
    void MSFlexGrid1_KeyPress(std::int16_t KeyAscii);
    void MSFlexGrid1_GotFocus();
    void MSFlexGrid1_LostFocus();
    void Image1_Click();
    void Form_QueryUnload(std::int16_t &Cancel, std::int16_t UnloadMode);

    void calcul();
    void initSaisie();
    void effacerGrille();

    const SaisieCourse &saisieCourse() const { return m_saisie; }
    GrilleResultats *grille() const { return MSFlexGrid1; }

    // Why the window is asked to close, as Form_QueryUnload receives it.
    static constexpr std::int16_t fermetureCaseSysteme = 0;
    static constexpr std::int16_t fermetureProgramme = 1;
    static constexpr std::int16_t fermetureSession = 2;

protected:
    void closeEvent(QCloseEvent *evenement) override;

private:
    void construireControles();
    void construireMenus();
    void relierEvenements();
    void selectionner(std::int16_t index, int position);
    void majLongueurs();
    void lireEntrees(bool avecDistance);
    void arreterCalcul();
    void ecrireTableau(const TableauTemps &tableau);
    void commandeCalculer();
    void commandeInitialiser();

    std::array<QComboBox *, 7> Combo1{};
    std::array<QLabel *, 9> Label1{};   // indices 1 to 5, 7 and 8
    QLabel *Label2 = nullptr;
    std::array<QGroupBox *, 4> Frame1{};
    std::array<QCheckBox *, 2> Check1{};
    std::array<BoutonImage *, 3> Command1{};
    ImageCliquable *Image1 = nullptr;
    GrilleResultats *MSFlexGrid1 = nullptr;
    std::array<QAction *, 10> menu{};   // menu(0,3,6), menu1(1,2), menu2(4,5), menu3(7,8,9)

    SaisieCourse m_saisie;
    Dialogues &m_dialogues;
    TestInstance &m_instance;
    std::int16_t m_modeFermeture = fermetureCaseSysteme;
    bool m_fermetureAcceptee = false;
};

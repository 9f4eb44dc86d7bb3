#pragma once
// Form2, the main menu, with the character-creation wizard in a second frame over it.
// The menu's designer state and load are in form2.cpp and menu.cpp, the wizard's in
// wizard_design.cpp and wizard.cpp, and the player operations in profiles/menu_players.cpp.
#include "platform/controlarray.h"
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/native.h"

class Form2 : public vb::Form {
public:
    Form2();
    void Form_Load() override;
    void Form_KeyUp(int KeyCode, int Shift) override;

    // The menu.
    vb::Frame Menu;
    vb::PictureBox Podklad;
    vb::PictureBox lblNova, lblPokracovat;
    vb::ComboBox LoadHry;
    vb::PictureBox lblSmaz, lblGalerie, lblCredits, lblOptions, lblJakHrat, lblKonec;

    // The wizard. lblUkaz comes before txtJmeno so that the name box covers it.
    vb::Frame Postava;
    vb::Label lblUkaz;
    vb::TextBox txtJmeno;
    vb::ControlArray<vb::OptionButton> optDif;
    vb::Label lblObtiznost;
    vb::PictureBox cmdOK3;
    vb::PictureBox obrHrac;
    vb::Label TypPostavy;
    vb::ControlArray<vb::Label> Popisek;
    vb::Label Mecak, Magie, Obranak;
    vb::PictureBox cmdVlevo2, cmdBeru2, cmdVpravo2;
    vb::Label Zbran;
    vb::PictureBox cmdVlevo, cmdBeru, cmdVpravo;
    vb::ControlArray<vb::Label> lblVlastnost;
    vb::Label lblMec, lblMagie, lblObrana, lblZivoty, lblBody, lblPenize;
    vb::PictureBox cmdPlus1, cmdPlus2, cmdPlus3, cmdPlus4;
    vb::PictureBox lblVytvor, lblZrusit, lblPribeh, lblHrat;

    // Menu handlers.
    void lblNova_Click();
    void lblGalerie_Click();
    void lblJakHrat_Click();
    void lblCredits_Click();
    void lblOptions_Click();
    void lblKonec_Click();

    // Wizard handlers.
    void optDif_Click(int Index);
    void cmdOK3_Click();
    void cmdVlevo2_Click();
    void cmdVpravo2_Click();
    void cmdBeru2_Click();
    void cmdVlevo_Click();
    void cmdVpravo_Click();
    void cmdBeru_Click();
    void cmdPlus1_Click();
    void cmdPlus2_Click();
    void cmdPlus3_Click();
    void cmdPlus4_Click();
    void lblZrusit_Click();
    void lblPribeh_Click();

    // Player operations.
    void lblVytvor_Click();
    void lblHrat_Click();
    void lblPokracovat_Click();
    void lblSmaz_Click();

private:
    void designMenu();
    void designWizard();
    void paintFaces();
    void startMusic();
    // Empties LoadHry and lists the players folder into it.
    void fillPlayerList();
    // One race of the carousel further: +1 turns it as the left arrow does, -1 as the right.
    void turnRace(int step);
    void turnItem(int step);
    // One attribute point: `label` raised by `amount`, one point fewer left.
    void givePoint(vb::Label& label, int amount);
};

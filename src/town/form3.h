#pragma once
// Form3, the town of Seladon between the worlds: the portal hall, the smith and the healer above,
// the character, the bag and the equipped item below. Its openers write only the player's name
// into lblHrac; tmrLoad brings the rest from the save folder half a second later.
#include <QString>
#include <array>

#include "platform/controlarray.h"
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/imagelist.h"
#include "platform/native.h"
#include "platform/timer.h"

namespace profiles {
class PlayerSave;
}

class Form3 : public vb::Form {
public:
    Form3();
    void Form_Load() override;
    void Form_KeyUp(int KeyCode, int Shift) override;

    // Containers come first: every control below is made inside one of them.
    vb::Frame Frame1{*this, nullptr, "Frame1"};
    vb::Frame MapaSveta{*this, &Frame1, "MapaSveta"};
    vb::PictureBox picPortaly{*this, &MapaSveta, "picPortaly"};
    vb::Frame Zbrojir{*this, &Frame1, "Zbrojir"};
    vb::Frame Kupovat{*this, &Zbrojir, "Kupovat"};
    vb::Frame Lecitel{*this, &Frame1, "Lecitel"};

    // The portal hall.
    vb::PictureBox Svet1{*this, &picPortaly, "Svet1"}, Svet2{*this, &picPortaly, "Svet2"},
        Svet3{*this, &picPortaly, "Svet3"}, Svet4{*this, &picPortaly, "Svet4"}, Svet5{*this, &picPortaly, "Svet5"},
        Svet6{*this, &picPortaly, "Svet6"}, Svet7{*this, &picPortaly, "Svet7"}, Svet8{*this, &picPortaly, "Svet8"},
        Svet9{*this, &picPortaly, "Svet9"}, Svet10{*this, &picPortaly, "Svet10"},
        Svet11{*this, &picPortaly, "Svet11"}, Svet12{*this, &picPortaly, "Svet12"};
    vb::ControlArray<vb::Label> Label7{*this, &picPortaly, "Label7", 0, 11};
    vb::Label lblSvet1{*this, &picPortaly, "lblSvet1"}, lblSvet2{*this, &picPortaly, "lblSvet2"},
        lblSvet3{*this, &picPortaly, "lblSvet3"}, lblSvet4{*this, &picPortaly, "lblSvet4"},
        lblSvet5{*this, &picPortaly, "lblSvet5"}, lblSvet6{*this, &picPortaly, "lblSvet6"},
        lblSvet7{*this, &picPortaly, "lblSvet7"}, lblSvet8{*this, &picPortaly, "lblSvet8"},
        lblSvet9{*this, &picPortaly, "lblSvet9"}, lblSvet10{*this, &picPortaly, "lblSvet10"},
        lblSvet11{*this, &picPortaly, "lblSvet11"}, lblSvet12{*this, &picPortaly, "lblSvet12"};
    vb::Label Label8{*this, &MapaSveta, "Label8"};
    vb::Label lblInformace{*this, &MapaSveta, "lblInformace"};
    vb::Label JineKecy{*this, &MapaSveta, "JineKecy"};
    vb::PictureBox Command1{*this, &MapaSveta, "Command1"};
    vb::PictureBox Command2{*this, &MapaSveta, "Command2"};

    // The smith.
    vb::ComboBox cmbZbrane{*this, &Kupovat, "cmbZbrane", 0};
    vb::PictureBox picKupovana{*this, &Kupovat, "picKupovana"};
    vb::ControlArray<vb::Label> lblPopisUcinku{*this, &Kupovat, "lblPopisUcinku", 1, 4};
    vb::Label Ucinek1{*this, &Kupovat, "Ucinek1"};
    vb::Label Ucinek2{*this, &Kupovat, "Ucinek2"};
    vb::Label Ucinek3{*this, &Kupovat, "Ucinek3"};
    vb::Label Ucinek4{*this, &Kupovat, "Ucinek4"};
    vb::Label lblPopisCeny{*this, &Kupovat, "lblPopisCeny"};
    vb::Label lblCena{*this, &Kupovat, "lblCena"};
    vb::PictureBox lblKoupit{*this, &Kupovat, "lblKoupit"};
    vb::PictureBox picProdavana{*this, &Zbrojir, "picProdavana"};
    vb::Label lblPopisNabidky{*this, &Zbrojir, "lblPopisNabidky"};
    vb::Label lblDam{*this, &Zbrojir, "lblDam"};
    vb::PictureBox lblProdej{*this, &Zbrojir, "lblProdej"};
    vb::PictureBox lblOdchod{*this, &Zbrojir, "lblOdchod"};
    vb::Label Kecyzbrojire{*this, &Zbrojir, "Kecyzbrojire"};
    vb::Label Label4{*this, &Zbrojir, "Label4"};

    // The healer.
    vb::PictureBox picLektvar{*this, &Lecitel, "picLektvar"};
    vb::PictureBox picMaxLektvar{*this, &Lecitel, "picMaxLektvar"};
    vb::Label lblCenaLektvaru{*this, &Lecitel, "lblCenaLektvaru"};
    vb::Label lblCenaMaxLektvaru{*this, &Lecitel, "lblCenaMaxLektvaru"};
    vb::PictureBox KupLektvar{*this, &Lecitel, "KupLektvar"};
    vb::PictureBox KupMaxLektvar{*this, &Lecitel, "KupMaxLektvar"};
    vb::PictureBox lblVylecit{*this, &Lecitel, "lblVylecit"};
    vb::PictureBox lblOdchod2{*this, &Lecitel, "lblOdchod2"};
    vb::Label KecyLecitele{*this, &Lecitel, "KecyLecitele"};
    vb::Label Label5{*this, &Lecitel, "Label5"};

    // The character panel.
    vb::Label lblHrac{*this, &Frame1, "lblHrac"};
    vb::PictureBox picPrachy{*this, &Frame1, "picPrachy"};
    vb::Label Konto{*this, &Frame1, "Konto"};
    vb::Label lblPopisZivotu{*this, &Frame1, "lblPopisZivotu"};
    vb::Label lblZivoty{*this, &Frame1, "lblZivoty"};
    vb::Label lblLomeno{*this, &Frame1, "lblLomeno"};
    vb::Label lblMaxZivoty{*this, &Frame1, "lblMaxZivoty"};
    vb::PictureBox picMec{*this, &Frame1, "picMec"};
    vb::Label lblMec{*this, &Frame1, "lblMec"};
    vb::PictureBox picMagie{*this, &Frame1, "picMagie"};
    vb::Label lblMagie{*this, &Frame1, "lblMagie"};
    vb::PictureBox picStit{*this, &Frame1, "picStit"};
    vb::Label lblObrana{*this, &Frame1, "lblObrana"};
    vb::Label lblPopis2{*this, &Frame1, "lblPopis2"};
    vb::Label lblLevel{*this, &Frame1, "lblLevel"};
    vb::Label lblPopis{*this, &Frame1, "lblPopis"};
    vb::Label lblSkusenosti{*this, &Frame1, "lblSkusenosti"};
    vb::Label lblPopis3{*this, &Frame1, "lblPopis3"};
    vb::Label lblPotreba{*this, &Frame1, "lblPotreba"};
    vb::Label Zbran{*this, &Frame1, "Zbran"};

    // The bag (0 to 9), the equipped item (10), the trash and the carry state.
    vb::ControlArray<vb::PictureBox> Inventar{*this, &Frame1, "Inventar", 0, 10};
    vb::PictureBox Odpad{*this, &Frame1, "Odpad"};
    vb::Label lblStav{*this, &Frame1, "lblStav"};
    vb::PictureBox Kurzor{*this, &Frame1, "Kurzor"};
    vb::Label pomUcinek1{*this, &Frame1, "pomUcinek1"};
    vb::Label pomUcinek2{*this, &Frame1, "pomUcinek2"};
    vb::Label pomUcinek3{*this, &Frame1, "pomUcinek3"};
    vb::Label pomUcinek4{*this, &Frame1, "pomUcinek4"};
    vb::Label Label6{*this, &Frame1, "Label6"};

    vb::PictureBox SaveGame{*this, &Frame1, "SaveGame"};
    vb::PictureBox lblDoMenu{*this, &Frame1, "lblDoMenu"};
    vb::PictureBox lblKonec{*this, &Frame1, "lblKonec"};
    vb::Label lblOK{*this, &Frame1, "lblOK"};
    vb::Label lblSvet{*this, &Frame1, "lblSvet"};
    vb::Line Line1{*this, &Frame1, "Line1", 120, 4920, 8415, 4920};
    vb::Line Line2{*this, &Frame1, "Line2", 120, 5760, 8415, 5760};
    vb::Line Line3{*this, &Frame1, "Line3", 6840, 5760, 6840, 7680};
    vb::Line Line4{*this, &Frame1, "Line4", 120, 6840, 6720, 6840};
    vb::Line Line5{*this, &Frame1, "Line5", 120, 7680, 8415, 7680};

    vb::ImageList Veci{"Veci"};
    vb::GameTimer tmrLoad{*this, nullptr, "tmrLoad", 500, true};
    vb::GameTimer tmrPopis{*this, nullptr, "tmrPopis", 1000, false};

    // World n's portal (Svet1 to Svet12) and completion count label (lblSvet1 to lblSvet12).
    vb::PictureBox& portal(int n) { return *portaly_[n - 1]; }
    vb::Label& pocetVstupu(int n) { return *pocty_[n - 1]; }

    void SaveGame_Click();
    void lblOK_Click();

private:
    void navrhSine();
    void navrhKovare();
    void navrhLecitele();
    void navrhPostavy();
    void navrhBatohu();

    void Command1_Click();
    void Command2_Click();
    void lblOdchod_Click();
    void lblOdchod2_Click();
    void lblDoMenu_Click();
    void lblKonec_Click();

    void tmrLoad_Timer();
    void Vstupy_do_Levelu();
    void KonecHry();
    // The town save's files, gathered into a save that may carry more (world entry, the reward).
    void doUlozeni(profiles::PlayerSave& ulozeni);

    void Svet_Click(int n);

    void cmbZbrane_Click();
    void cmbZbrane_KeyUp(int KeyCode, int Shift);
    void lblKoupit_Click();
    void picProdavana_MouseUp(int Button, int Shift, int X, int Y);
    void lblProdej_Click();

    void KupLektvar_Click();
    void KupMaxLektvar_Click();
    void kupLektvar(int cena, const QString& kod, int obrazek);
    void lblVylecit_Click();

    void Inventar_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void Odpad_MouseUp(int Button, int Shift, int X, int Y);
    void tmrPopis_Timer();

    // The first bag slot (0 to 9) holding "nic", or -1 when the bag is full.
    int volnySlot() const;
    // Paints the item's Veci picture into a slot at natural size, or scaled to 480 x 480 twips for
    // an item the player has just put down; a code without a picture paints nothing.
    void namalujVec(vb::PictureBox& slot, const QString& kod, bool vlozena = false);
    // The cursor while the item is carried, and the screen's usual one.
    void kurzorVeci(const QString& kod, int bezZaznamu = 0);
    void obycejnyKurzor();
    // Clears the smith's choice after a purchase or a typed key.
    void zrusVyber();

    std::array<vb::PictureBox*, 12> portaly_{&Svet1, &Svet2, &Svet3, &Svet4, &Svet5, &Svet6,
                                             &Svet7, &Svet8, &Svet9, &Svet10, &Svet11, &Svet12};
    std::array<vb::Label*, 12> pocty_{&lblSvet1, &lblSvet2, &lblSvet3, &lblSvet4, &lblSvet5, &lblSvet6,
                                      &lblSvet7, &lblSvet8, &lblSvet9, &lblSvet10, &lblSvet11, &lblSvet12};
};

#pragma once
// Form1, the adventure screen: one world's map with the hero, and the panels over it (fight arena,
// victory frame, level-up panel, the three quest dialogues, quest log, in-game menu). Every value of
// the screen lives in its controls; the opener writes the character into them after the screen is
// shown, and Spusteni restores the rest from the save folder a second later.
#include <QString>
#include <array>

#include "platform/controlarray.h"
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/imagelist.h"
#include "platform/mmcontrol.h"
#include "platform/native.h"
#include "platform/timer.h"

namespace profiles {
class PlayerSave;
}

class Form1 : public vb::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_KeyUp(int KeyCode, int Shift) override;

    // Containers come first: every control below is made inside one of them.
    vb::Frame HRA{*this, nullptr, "HRA"};
    vb::PictureBox Mapa{*this, &HRA, "Mapa"};
    vb::PictureBox Arena{*this, &HRA, "Arena"};
    vb::Frame frmZabito{*this, &Arena, "frmZabito"};
    vb::Frame DalsiLevel{*this, &HRA, "DalsiLevel"};
    vb::Frame Briefing1{*this, &HRA, "Briefing1"};
    vb::Frame Briefing2{*this, &HRA, "Briefing2"};
    vb::Frame Briefing3{*this, &HRA, "Briefing3"};
    vb::Frame QuestLog{*this, &HRA, "QuestLog"};
    // The menu button lies under the menu panel, whose own button covers it where a player clicks.
    vb::PictureBox UkazMenu{*this, &HRA, "UkazMenu"};
    vb::Frame ObsahMenu{*this, &HRA, "ObsahMenu"};

    // The map: the hero, the world's objects and one hidden label per cell holding its tile.
    vb::Image Hrac{*this, &Mapa, "Hrac"};
    vb::ControlArray<vb::Image> Objekt{*this, &Mapa, "Objekt", 0, 49};
    vb::ControlArray<vb::Label> Pole{*this, &Mapa, "Pole", 0, 223};
    vb::Label lblPocetObjektu{*this, &HRA, "lblPocetObjektu"};
    vb::Label lblCekej{*this, &HRA, "lblCekej"};
    vb::Label lblHlavniInfo{*this, &HRA, "lblHlavniInfo"};

    // The character panel.
    vb::Label JmenoHrace{*this, &HRA, "JmenoHrace"};
    vb::Label Level{*this, &HRA, "Level"};
    vb::Label TaRasa{*this, &HRA, "TaRasa"};
    vb::Label lblZivoty{*this, &HRA, "lblZivoty"};
    vb::Label lblLomeno{*this, &HRA, "lblLomeno"};
    vb::Label lblMaxZivoty{*this, &HRA, "lblMaxZivoty"};
    vb::Label lblPenize{*this, &HRA, "lblPenize"};
    vb::Label UtokMecem{*this, &HRA, "UtokMecem"};
    vb::Label UtokMagie{*this, &HRA, "UtokMagie"};
    vb::Label Obrana{*this, &HRA, "Obrana"};
    vb::Label lblUroven{*this, &HRA, "lblUroven"};
    vb::Label lblSkusenosti{*this, &HRA, "lblSkusenosti"};
    vb::Label lblPotreba{*this, &HRA, "lblPotreba"};
    vb::Label lblDiff{*this, &HRA, "lblDiff"};
    vb::Label Kriticak{*this, &HRA, "Kriticak"};
    vb::Label BonusDam{*this, &HRA, "BonusDam"};
    // The words beside the panel's numbers.
    vb::ControlArray<vb::Label> lblPopis{*this, &HRA, "lblPopis", 0, 8};

    // The bag, the carry state and the equipped item.
    vb::ControlArray<vb::PictureBox> Inventar{*this, &HRA, "Inventar", 0, 9};
    vb::Label lblPridano{*this, &HRA, "lblPridano"};
    vb::Label lblStav{*this, &HRA, "lblStav"};
    vb::PictureBox Kurzor{*this, &HRA, "Kurzor"};
    vb::Label lblTypVeci{*this, &HRA, "lblTypVeci"};
    vb::Label JmenoZbrane{*this, &HRA, "JmenoZbrane"};
    vb::PictureBox PouzivanaZbran{*this, &HRA, "PouzivanaZbran"};
    vb::Label lblUcinek1{*this, &HRA, "lblUcinek1"};
    vb::Label lblUcinek2{*this, &HRA, "lblUcinek2"};
    vb::Label lblUcinek3{*this, &HRA, "lblUcinek3"};
    vb::Label lblUcinek4{*this, &HRA, "lblUcinek4"};
    vb::Label Ucinek1{*this, &HRA, "Ucinek1"};
    vb::Label Ucinek2{*this, &HRA, "Ucinek2"};
    vb::Label Ucinek3{*this, &HRA, "Ucinek3"};
    vb::Label Ucinek4{*this, &HRA, "Ucinek4"};
    vb::PictureBox Odpad{*this, &HRA, "Odpad"};

    // Hidden state: taken positions, worlds whose key was taken, quest states and outcomes.
    vb::ComboBox cmbSebrano{*this, &HRA, "cmbSebrano"};
    vb::ComboBox cmbHlavniSav{*this, &HRA, "cmbHlavniSav"};
    vb::Label Ukol1{*this, &HRA, "Ukol1"};
    vb::Label Ukol2{*this, &HRA, "Ukol2"};
    vb::Label Ukol3{*this, &HRA, "Ukol3"};
    vb::Label Ukol1Tag{*this, &HRA, "Ukol1Tag"};
    vb::Label Ukol2Tag{*this, &HRA, "Ukol2Tag"};
    vb::Label Ukol3Tag{*this, &HRA, "Ukol3Tag"};

    // The fight panel in the arena.
    vb::Shape PanelBoje{*this, &Arena, "PanelBoje"};
    vb::Label lblNestvura{*this, &Arena, "lblNestvura"};
    vb::Label lblHracVBoji{*this, &Arena, "lblHracVBoji"};
    vb::Label ZivotyHrace{*this, &Arena, "ZivotyHrace"};
    vb::Label JmenoNestvury{*this, &Arena, "JmenoNestvury"};
    vb::Label Label1{*this, &Arena, "Label1"};
    vb::Label UrovenNestvury{*this, &Arena, "UrovenNestvury"};
    vb::Label ZivotyStvury{*this, &Arena, "ZivotyStvury"};
    vb::Label UtokStvury{*this, &Arena, "UtokStvury"};
    vb::Label ObranaStvury{*this, &Arena, "ObranaStvury"};
    vb::Label ObjektNestvury{*this, &Arena, "ObjektNestvury"};
    vb::Label lblInfo{*this, &Arena, "lblInfo"};
    vb::Label lblZraneni{*this, &Arena, "lblZraneni"};
    vb::Label lblZraneniH{*this, &Arena, "lblZraneniH"};
    vb::Line Line1{*this, &Arena, "Line1", 3840, 4720, 3840, 5580};
    vb::PictureBox cmdZautocitMecem{*this, &Arena, "cmdZautocitMecem"};
    vb::PictureBox cmdZautocitMagii{*this, &Arena, "cmdZautocitMagii"};
    vb::PictureBox lblFatalita{*this, &Arena, "lblFatalita"};
    vb::PictureBox Obet{*this, &Arena, "Obet"};
    vb::ProgressBar Mana{*this, &Arena, "Mana"};
    vb::MMControl Zvuk{*this, &Arena, "Zvuk"};
    vb::Label lblZabito1{*this, &frmZabito, "lblZabito1"};
    vb::PictureBox lblOK2{*this, &frmZabito, "lblOK2"};

    // The level-up panel.
    vb::ControlArray<vb::Label> lblVlastnost{*this, &DalsiLevel, "lblVlastnost", 0, 5};
    vb::PictureBox cmdPlus1{*this, &DalsiLevel, "cmdPlus1"};
    vb::PictureBox cmdPlus2{*this, &DalsiLevel, "cmdPlus2"};
    vb::PictureBox cmdPlus3{*this, &DalsiLevel, "cmdPlus3"};
    vb::PictureBox cmdPlus4{*this, &DalsiLevel, "cmdPlus4"};

    // The three quest dialogues.
    vb::Label Kecy1{*this, &Briefing1, "Kecy1"};
    vb::PictureBox BardAno{*this, &Briefing1, "BardAno"};
    vb::PictureBox BardOdpoved{*this, &Briefing1, "BardOdpoved"};
    vb::PictureBox BardNe{*this, &Briefing1, "BardNe"};
    vb::Label Kecy2{*this, &Briefing2, "Kecy2"};
    vb::PictureBox DahakAno{*this, &Briefing2, "DahakAno"};
    vb::PictureBox DahakOdpoved{*this, &Briefing2, "DahakOdpoved"};
    vb::PictureBox DahakNe{*this, &Briefing2, "DahakNe"};
    vb::Label Kecy3{*this, &Briefing3, "Kecy3"};
    vb::PictureBox ManikAno{*this, &Briefing3, "ManikAno"};
    vb::PictureBox ManikOdpoved{*this, &Briefing3, "ManikOdpoved"};
    vb::PictureBox ManikNe{*this, &Briefing3, "ManikNe"};

    // The quest log.
    vb::Label Label2{*this, &QuestLog, "Label2"};
    vb::ListBox QuestText{*this, &QuestLog, "QuestText"};
    vb::HScrollBar HScroll1{*this, &QuestLog, "HScroll1"};
    vb::PictureBox lblBack{*this, &QuestLog, "lblBack"};

    // The in-game menu; lblkomnaty is the hidden go-home label.
    vb::Line Line2{*this, &HRA, "Line2", 120, 660, 9360, 660};
    vb::PictureBox SkryjMenu{*this, &ObsahMenu, "SkryjMenu"};
    vb::Line Line3{*this, &ObsahMenu, "Line3", 0, 720, 2520, 720};
    vb::PictureBox lblSave{*this, &ObsahMenu, "lblSave"};
    vb::PictureBox lblQuestLog{*this, &ObsahMenu, "lblQuestLog"};
    vb::PictureBox lblDoMenu{*this, &ObsahMenu, "lblDoMenu"};
    vb::PictureBox lblKonec{*this, &ObsahMenu, "lblKonec"};
    vb::Label lblkomnaty{*this, &ObsahMenu, "lblkomnaty"};

    // Picture sets: the three landscapes (CisloKrajiny 0 grassland, 1 desert, 2 volcanic land),
    // the hero facing up, down, right, left, and the objects (also the items' pictures).
    std::array<vb::ImageList, 3> Krajina{vb::ImageList("Krajina0"), vb::ImageList("Krajina1"),
                                         vb::ImageList("Krajina2")};
    vb::ImageList Postava{"Postava"};
    vb::ImageList Objekty{"Objekty"};

    vb::GameTimer Spusteni{*this, &HRA, "Spusteni", 1000, false};
    vb::GameTimer tmrPopis{*this, &HRA, "tmrPopis", 1000, false};
    vb::GameTimer PostupLevel{*this, &HRA, "PostupLevel", 1000, true};
    vb::GameTimer BojNestvury{*this, &Arena, "BojNestvury", 2000, false};

    // The deferred restore from the save folder (runs once, a second after the screen is opened).
    void Spusteni_Timer();
    // The adventure save; it refuses during a fight, the level-up panel or a dialogue.
    void lblSave_Click();
    // Reads the world named by Level, paints it and places its objects.
    void NahrajMapu();
    // Whether the world's gate key was taken on an earlier visit (its name listed in cmbHlavniSav).
    bool klicSebran() const;
    // The movement rule for the step in direction `smer`; completes the world on the open gate.
    void MoznostPohybu();
    // The hero meets the object `index` whose code is `kod`.
    void StretObjektu(int kod, int index);
    void Hrac_MouseMove(int Button, int Shift, int X, int Y);
    void Objekt_MouseMove(int Index, int Button, int Shift, int X, int Y);
    void lblkomnaty_Click();

    // Level-up, the bag with the carried and the equipped item, the quest dialogues and the quest log.
    void PostupLevel_Timer();
    void cmdPlus1_Click();
    void cmdPlus2_Click();
    void cmdPlus3_Click();
    void cmdPlus4_Click();
    void Inventar_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void Inventar_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void PouzivanaZbran_MouseUp(int Button, int Shift, int X, int Y);
    void Odpad_Click();
    void tmrPopis_Timer();
    void BardAno_Click();
    void BardNe_Click();
    void BardOdpoved_Click();
    void DahakAno_Click();
    void DahakNe_Click();
    void DahakOdpoved_Click();
    void ManikAno_Click();
    void ManikNe_Click();
    void ManikOdpoved_Click();
    void lblQuestLog_Click();
    void lblBack_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();

private:
    void zapojPostavu();
    void pridejBod(vb::Label& vlastnost, int kolik);
    void ukazPredmet(vb::PictureBox& box, const QString& kod);
    void kurzorNa(const QString& kod);
    void vypij(int Index);
    void prenesDoSlotu(int Index);
    void sundejZbran();
    void nasadZbran();
    int slotSVeci(const QString& kod) const;
    void odejdeZMapy(int index, int left, int top);
    void ukazOdpoved(vb::Label& kecy, const char* veta, vb::PictureBox& ano, vb::PictureBox& ne,
                     vb::PictureBox& odpoved);
    void zavriDialog(vb::Frame& briefing, const vb::Label& ukol, vb::PictureBox& ano, vb::PictureBox& ne,
                     vb::PictureBox& odpoved);
    void prijmiUkol(vb::Label& ukol, vb::Frame& briefing);
    // After a dialogue: the map comes back unless a fight or the level-up panel has the screen.
    void zpetNaMapu();
    // The hero walks again only once nothing holds him: no fight, level-up panel, dialogue or log.
    void pustHrace();

public:

    // Screen-level values.
    int CisloKrajiny = 0;      // the world's landscape set
    QString smer;              // direction of the current arrow press: "vlevo", "vpravo", "nahoru", "dolu"
    QString verdikt;           // "ano" when the step is allowed, "ne" when it is refused
    int zapamatovanePole = 0;  // tile picture index of the last cell the movement rule matched

private:
    void navrhMapy();
    void navrhPostavy();
    void navrhBatohu();
    void navrhBoje();
    void navrhPanelu();
    void navrhDialogu();
    void navrhMenu();
    // The index of the cell label standing at Left, Top; -1 when none does (off the map).
    int bunka(int left, int top) const;
    // Paints picture `obrazek` of the world's landscape set onto the map at Left, Top.
    void malujPudu(int obrazek, int left, int top);
    // Paints an item's Objekty picture into a bag slot as the restore shows it.
    void malujSlot(vb::PictureBox& slot);
    void obnovZbran();
    void odeberSebrane();
    // The adventure save's parts: its refusal (true, with the status line's message, while a
    // fight, the level-up panel or a dialogue is open), its files gathered into one save with
    // `misto` as the location, and what the screen does once that save has been written.
    bool ulozeniOdmitnuto();
    void doUlozeni(profiles::PlayerSave& ulozeni, const QString& misto);
    void poUlozeni();
    // The world completed at the open gate; nothing is counted unless its save is written.
    void dokonciSvet();

    // Encounters, fights, loot and the in-game menu.
public:
    // Sets up the fight with the monster `kod` of map object `index`; also the bard's refusal (50).
    void BojSNepritelem(int kod, int index);
    void cmdZautocitMecem_Click();
    void cmdZautocitMagii_Click();
    void BojNestvury_Timer();
    void lblFatalita_Click();
    void Obet_Click();
    void lblOK2_Click();
    void UkazMenu_Click();
    void SkryjMenu_Click();
    void lblDoMenu_Click();
    void lblKonec_Click();

private:
    void zapojBoj();
    void vezmiKlic(int index);
    void vezmiZlato(int index);
    void seber(int kod, int index);
    void oslov(vb::Label& kecy, const vb::Label& ukol, vb::Frame& briefing, const char* ne, const char* ano);
    // The tile picture of the object's cell; plain ground when it stands on no cell.
    int pudaObjektu(int index) const;
    // The object leaves the map: position remembered, `puda` painted over it, moved off the map.
    void odeberObjekt(int index, int puda);
    // Gold into the purse (out of it when negative): whole, or nothing when it would not fit.
    bool pridejZlato(int kolik);
    void pridejZkusenosti(int kolik);
    int vyssiUtok() const;
    void zautoc(bool magii);
    void zvuk(const char* soubor);
    void Nalez_Predmetu();
};

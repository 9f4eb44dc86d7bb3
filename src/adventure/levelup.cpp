// Level-up: the once-a-second check of the experience and the points panel DalsiLevel.
#include "adventure/form1.h"
#include "adventure/whole16.h"
#include "core/levels.h"
#include "platform/numbers.h"

void Form1::zapojPostavu() {
    PostupLevel.Tick = [this] { PostupLevel_Timer(); };
    cmdPlus1.Click = [this] { cmdPlus1_Click(); };
    cmdPlus2.Click = [this] { cmdPlus2_Click(); };
    cmdPlus3.Click = [this] { cmdPlus3_Click(); };
    cmdPlus4.Click = [this] { cmdPlus4_Click(); };
    Inventar.MouseDown = [this](int i, int b, int s, int x, int y) { Inventar_MouseDown(i, b, s, x, y); };
    Inventar.MouseUp = [this](int i, int b, int s, int x, int y) { Inventar_MouseUp(i, b, s, x, y); };
    PouzivanaZbran.MouseUp = [this](int b, int s, int x, int y) { PouzivanaZbran_MouseUp(b, s, x, y); };
    Odpad.Click = [this] { Odpad_Click(); };
    tmrPopis.Tick = [this] { tmrPopis_Timer(); };
    BardAno.Click = [this] { BardAno_Click(); };
    BardNe.Click = [this] { BardNe_Click(); };
    BardOdpoved.Click = [this] { BardOdpoved_Click(); };
    DahakAno.Click = [this] { DahakAno_Click(); };
    DahakNe.Click = [this] { DahakNe_Click(); };
    DahakOdpoved.Click = [this] { DahakOdpoved_Click(); };
    ManikAno.Click = [this] { ManikAno_Click(); };
    ManikNe.Click = [this] { ManikNe_Click(); };
    ManikOdpoved.Click = [this] { ManikOdpoved_Click(); };
    lblQuestLog.Click = [this] { lblQuestLog_Click(); };
    lblBack.Click = [this] { lblBack_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
}

void Form1::PostupLevel_Timer() {
    if (Arena.Visible()) return;
    if (lblUroven.Caption() == "31") return;
    // Compared in single precision, as the experience is kept.
    if (float(vb::Val(lblSkusenosti.Caption())) <= float(vb::Val(lblPotreba.Caption()))) return;
    lblHlavniInfo.setCaption(QString::fromUtf8("Postoupil jsi o další level!"));
    lblMaxZivoty.setCaption(adventure::soucet16(lblMaxZivoty.Caption(), int(vb::Val(lblDiff.Caption()))));
    if (const core::PostupUrovne* radek = core::TabulkaUrovni(lblUroven.Caption())) {
        lblUroven.setCaption(radek->na);
        lblPotreba.setCaption(radek->potreba);
    }
    Arena.setVisible(false);
    Mapa.setVisible(false);
    DalsiLevel.setVisible(true);
}

// One point spent; the panel gives three per opening and closes on the last.
void Form1::pridejBod(vb::Label& vlastnost, int kolik) {
    vlastnost.setCaption(adventure::soucet16(vlastnost.Caption(), kolik));
    vb::Label& zbyva = lblVlastnost(5);
    zbyva.setCaption(vb::numText(vb::Val(zbyva.Caption()) - 1));
    if (vb::Val(zbyva.Caption()) < 1) {
        DalsiLevel.setVisible(false);
        Mapa.setVisible(true);
        zbyva.setCaption("3");
    }
}

void Form1::cmdPlus1_Click() { pridejBod(UtokMecem, 1); }
void Form1::cmdPlus2_Click() { pridejBod(UtokMagie, 1); }
void Form1::cmdPlus3_Click() { pridejBod(Obrana, 1); }
void Form1::cmdPlus4_Click() { pridejBod(lblMaxZivoty, 2); }

// The events of the level-up panel, the bag and the equipped item, the quest dialogues and the
// quest log, assigned when the screen is built.
#include "adventure/form1.h"

// Each handler is reached only through these lambdas, which capture this. Form_KeyUp tests
// lblQuestLog.Click before calling it, so Q does nothing until this method has run.
void Form1::zapojPostavu() {
    PostupLevel.Tick = [this] { PostupLevel_Timer(); };
    cmdPlus1.Click = [this] { cmdPlus1_Click(); };
    cmdPlus2.Click = [this] { cmdPlus2_Click(); };
    cmdPlus3.Click = [this] { cmdPlus3_Click(); };
    cmdPlus4.Click = [this] { cmdPlus4_Click(); };
    // The bag is an indexed control, so the slot index comes first. MouseDown flattens the slot's
    // border. MouseUp restores it, then drinks on the right button or carries on the left.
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
    // Change and Scroll run the same shift, so dragging the thumb moves the text while it is
    // dragged and not only on release.
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
}

// The designer state of the panels that cover the map: fight arena and victory frame, level-up
// panel, quest dialogues, quest log and the in-game menu with its buttons.
#include "adventure/form1.h"

namespace {

// Gold text colour shared by the frame captions, the monster's taunt, the fight info line and the
// quest log title.
const QColor kZlata(255, 215, 96);

// Every button is 375 high and 1350 wide unless a width is given. The four fight buttons at lefts
// 600, 2100, 3600 and 5100 therefore leave a gap of 150 between them.
void tlacitko(vb::PictureBox& button, int left, int top, int width = 1350) {
    button.Move(left, top, width, 375);
    vb::pressLook(button);
}

// Captions are decoded from UTF-8 because they carry Czech letters.
void text(vb::Label& label, int left, int top, int width, int height, const char* caption) {
    label.Move(left, top, width, height);
    label.setCaption(QString::fromUtf8(caption));
}

// Each frame built here starts hidden, with a single fixed border and gold text, so it stays off
// screen until other code shows it.
void ramecek(vb::Frame& frame, int left, int top, int width, int height, const char* caption) {
    frame.Move(left, top, width, height);
    frame.setCaption(QString::fromUtf8(caption));
    frame.setBorderStyle(vb::vbFixedSingle);
    frame.setForeColor(kZlata);
    frame.setVisible(false);
}

}  // namespace

void Form1::navrhBoje() {
    PanelBoje.setBackColor(QColor(44, 36, 28));
    PanelBoje.setBorderColor(QColor(120, 96, 64));
    text(lblNestvura, 1560, 2520, 4680, 495, "Zabiju Tě!!!");
    lblNestvura.setAlignment(vb::vbCenter);
    lblNestvura.setFont("DejaVu Serif", 11, true, true);
    lblNestvura.setForeColor(kZlata);
    text(lblHracVBoji, 600, 4720, 3000, 300, "Jméno hráče");
    text(ZivotyHrace, 600, 5040, 1200, 255, "10");
    text(JmenoNestvury, 4080, 4720, 3000, 300, "Nestvura");
    for (vb::Label* jmeno : {&lblHracVBoji, &JmenoNestvury}) {
        jmeno->setFont("DejaVu Sans", 10, true);
        jmeno->setOverflow(vb::Label::Overflow::ShrinkFont);  // a name of 30 characters shows whole
    }
    text(Label1, 4080, 5040, 900, 255, "Úroveň:");
    text(UrovenNestvury, 4980, 5040, 600, 255, "1");
    text(ZivotyStvury, 4080, 5340, 1200, 255, "10");
    // These five labels are hidden, so only their captions matter. All of them share one spot, and
    // each starts with the caption given here.
    const struct { vb::Label& label; const char* caption; } skryte[] = {
        {UtokStvury, "3"}, {ObranaStvury, "1"}, {ObjektNestvury, "1"}, {lblZraneni, "ano"}, {lblZraneniH, "Ano"}};
    for (const auto& s : skryte) {
        text(s.label, 6600, 4720, 600, 255, s.caption);
        s.label.setVisible(false);
    }
    text(lblInfo, 600, 5640, 6960, 300, "Jsi na řadě...");
    lblInfo.setForeColor(kZlata);
    tlacitko(cmdZautocitMecem, 600, 6120);
    tlacitko(cmdZautocitMagii, 2100, 6120);
    tlacitko(lblFatalita, 3600, 6120);
    tlacitko(Obet, 5100, 6120);
    // The mana bar stands upright, 255 wide and 1815 high, to the left of the fighters' names, and
    // tops out at 200.
    Mana.Move(120, 4680, 255, 1815);
    Mana.setMax(200);
    // The victory frame starts at 0,0 and stays hidden until code elsewhere shows it.
    frmZabito.Move(0, 0, 7760, 4575);
    frmZabito.setVisible(false);
    text(lblZabito1, 2280, 1320, 3615, 2055, "Zvítězil jsi nad tímto nepřítelem");
    lblZabito1.setAlignment(vb::vbCenter);
    lblZabito1.setFont("DejaVu Serif", 11, true);
    tlacitko(lblOK2, 3240, 3600);
    lblOK2.setToolTipText("Potvrdit.");
}

void Form1::navrhPanelu() {
    ramecek(DalsiLevel, 1830, 2550, 4335, 3375, "Nová úroveň");
    const char* vlastnosti[] = {"Útok mečem", "Útok magií", "Obrana", "Životy", "Body k přidání:", "3"};
    // vlastnosti[i] needs every index of the array to be between 0 and 5. Indices 0 to 3 get tops
    // 480, 1020, 1560 and 2100, the same tops as cmdPlus1 to cmdPlus4. Indices 4 and 5 share top
    // 2700.
    lblVlastnost.forEach([&](vb::Label& label) {
        const int i = label.Index();
        const int top = i < 4 ? 480 + 540 * i : 2700;
        // The points counter stands beside its caption, inside the panel.
        text(label, i == 5 ? 2640 : 360, top, i == 5 ? 1200 : 2040, 375, vlastnosti[i]);
    });
    // The plus buttons are squares of 375, one beside each of the four attribute labels.
    tlacitko(cmdPlus1, 2640, 480, 375);
    tlacitko(cmdPlus2, 2640, 1020, 375);
    tlacitko(cmdPlus3, 2640, 1560, 375);
    tlacitko(cmdPlus4, 2640, 2100, 375);
}

void Form1::navrhDialogu() {
    ramecek(Briefing1, 1920, 2640, 3975, 3255, "Zajatý Bard");
    ramecek(Briefing2, 1800, 2400, 4335, 3495, "Dahak");
    ramecek(Briefing3, 1800, 2520, 4335, 3495, "Maník");
    text(Kecy1, 120, 480, 3735, 1815,
         "Děkuji Ti, že jsi riskoval život a přišel jsi až sem. Potřebuji aby mi někdo donesl mou flétnu. "
         "Uděláš to pro mně?");
    text(Kecy2, 240, 360, 3735, 2415,
         "Vítej cizinče, už na tebe čekám. Teď dobře poslouchej co ti řeknu. Teď, když je meč nenávratně "
         "stracen, bude velice obtížné tvé poslání splnit. Dám ti však radu, jak se Darionovi postavit a "
         "zůstat ochráněn před jeho smrtelnými kouzly. Dones mi Runu Světla a naučím tě to, co jiní neumí.");
    text(Kecy3, 240, 360, 3735, 2415,
         "Prosím, prosím pomoz mi. Vyhodili mě z domu a teď mi ho okupují. Když mi pomůžeš se dostat "
         "zpátky domů, dobře se ti odměním. Uděláš to pro mě?");
    // Each dialogue puts Ano on the left, the answer button in the middle and Ne on the right, all
    // in one row.
    tlacitko(BardAno, 240, 2640);
    tlacitko(BardOdpoved, 1320, 2640);
    tlacitko(BardNe, 2400, 2640);
    tlacitko(DahakAno, 240, 2760);
    tlacitko(DahakOdpoved, 1560, 2760);
    tlacitko(DahakNe, 2760, 2760);
    tlacitko(ManikAno, 240, 2760);
    tlacitko(ManikOdpoved, 1560, 2760);
    tlacitko(ManikNe, 2760, 2760);
    // A dialogue first offers only yes and no; the answer button appears once the character has
    // replied.
    for (vb::PictureBox* odpoved : {&BardOdpoved, &DahakOdpoved, &ManikOdpoved}) odpoved->setVisible(false);

    ramecek(QuestLog, 840, 2040, 6375, 3975, "");
    text(Label2, 240, 240, 5895, 375, "Questlog");
    Label2.setAlignment(vb::vbCenter);
    Label2.setFont("DejaVu Serif", 12, true);
    Label2.setForeColor(kZlata);
    // QuestText is 8775 wide inside a 6375 frame. The scroll bar's range of 0 to 2400 lets the
    // hidden part be slid into view.
    QuestText.Move(240, 720, 8775, 1710);
    HScroll1.Move(240, 3000, 5895, 255);
    HScroll1.setRange(0, 2400, 120, 480);
    tlacitko(lblBack, 2520, 3360);
}

void Form1::navrhMenu() {
    tlacitko(UkazMenu, 3600, 240);
    ObsahMenu.Move(3000, 0, 2535, 3135);
    ObsahMenu.setBackColor(Qt::black);
    ObsahMenu.setBorderStyle(vb::vbFixedSingle);
    ObsahMenu.setVisible(false);
    tlacitko(SkryjMenu, 600, 240);
    tlacitko(lblSave, 600, 960);
    lblSave.setToolTipText(QString::fromUtf8("Uložení hry."));
    lblSave.setTag("ne");
    tlacitko(lblQuestLog, 600, 1440);
    tlacitko(lblDoMenu, 600, 1920);
    lblDoMenu.setToolTipText(QString::fromUtf8("Návrat do Menu bez uložení hry."));
    tlacitko(lblKonec, 600, 2520);
    lblKonec.setToolTipText(QString::fromUtf8("Ukončí hru bez jejího uložení."));
    // The hidden label's tag starts at "0" and is the arrow-key counter that Form_KeyUp raises.
    // After more than 8 presses, Form_KeyUp disables the label.
    text(lblkomnaty, 2160, 1680, 255, 255, "lblkomnaty");
    lblkomnaty.setTag("0");
    lblkomnaty.setVisible(false);
    vb::pressLook(lblkomnaty);
}

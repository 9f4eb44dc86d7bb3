/*
 * Builds the adventure screen in code and wires its events. The constructor lays out the map, the
 * character panel, the bag and the other panels through the navrh helpers, then binds the
 * handlers. Form_Load sizes the screen, lays the arena exactly over the map, paints the picture
 * buttons from the game's Data folder and only then starts Spusteni for the restore. The map is a
 * 16-column grid of 480-unit cells with one hidden Pole label each; bunka looks a cell up and
 * malujPudu paints it.
 */
#include "adventure/form1.h"

#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace {

const QColor kZlata(255, 215, 96);
const QColor kSeda(176, 176, 176);

// A one-line label, 255 units high, placed, captioned and aligned in one call; left-justified
// unless told otherwise.
void popisek(vb::Label& label, int left, int top, int width, const char* caption, int alignment = vb::vbLeftJustify) {
    label.Move(left, top, width, 255);
    label.setCaption(QString::fromUtf8(caption));
    label.setAlignment(alignment);
}

// A hidden label 1200 units wide whose caption only holds state for the code.
void skryty(vb::Label& label, int left, int top, const char* caption) {
    popisek(label, left, top, 1200, caption);
    label.setVisible(false);
}

}  // namespace

Form1::Form1() : vb::Form("Form1") {
    // Until Spusteni has restored the hero, the screen shows placeholders no click may act on.
    setTakesInput(false);
    navrhMapy();
    navrhPostavy();
    navrhBatohu();
    navrhBoje();
    navrhPanelu();
    navrhDialogu();
    navrhMenu();
    zapojBoj();
    // Spusteni is only enabled by Form_Load, so the restore it runs comes after the layout above.
    Spusteni.Tick = [this] { Spusteni_Timer(); };
    lblSave.Click = [this] { lblSave_Click(); };
    lblkomnaty.Click = [this] { lblkomnaty_Click(); };
    Hrac.MouseMove = [this](int b, int s, int x, int y) { Hrac_MouseMove(b, s, x, y); };
    Objekt.MouseMove = [this](int i, int b, int s, int x, int y) { Objekt_MouseMove(i, b, s, x, y); };
    zapojPostavu();
}

void Form1::navrhMapy() {
    HRA.Move(120, 120, 9495, 8535);
    Mapa.Move(120, 720, 7760, 6800);
    Mapa.setVisible(false);
    // The hero starts at the left end of row 13 (6240 / 480), the bottom row of the grid's 14.
    Hrac.Move(0, 6240, 480, 480);
    Hrac.setTag("normal");
    Hrac.setPicture(Postava.ListImage(1));
    // Unused elements wait off the map, so no cell ever finds an object the world did not place.
    Objekt.forEach([](vb::Image& objekt) {
        objekt.Move(-1000, 0, 480, 480);
        objekt.setVisible(false);
    });
    Pole.forEach([](vb::Label& pole) {
        // Index to grid position, 16 cells to a row: label 37 stands at Left 2400, Top 960. bunka
        // compares these exact corners.
        pole.Move(pole.Index() % 16 * 480, pole.Index() / 16 * 480, 255, 255);
        pole.setVisible(false);
    });
    skryty(lblPocetObjektu, 8160, 4200, "0");
    lblCekej.Move(1080, 3120, 6000, 600);
    lblCekej.setCaption(QString::fromUtf8("Otevírám bránu světa..."));
    lblCekej.setFont("DejaVu Serif", 16, true);
    lblCekej.setForeColor(kZlata);
    lblCekej.setAlignment(vb::vbCenter);
    lblHlavniInfo.Move(120, 8160, 8775, 375);
    lblHlavniInfo.setCaption("Varhelin...");
    lblHlavniInfo.setFont("DejaVu Sans", 10, true);
    lblHlavniInfo.setForeColor(kZlata);
}

void Form1::navrhPostavy() {
    JmenoHrace.Move(120, 120, 3360, 300);
    JmenoHrace.setCaption(QString::fromUtf8("Jméno hráče"));
    JmenoHrace.setFont("DejaVu Serif", 11, true);
    JmenoHrace.setOverflow(vb::Label::Overflow::ShrinkFont);  // a name of 30 characters shows whole
    JmenoHrace.setForeColor(kZlata);
    popisek(TaRasa, 120, 420, 1320, "Paladin");
    popisek(Level, 1440, 420, 2040, "Jméno Levelu");
    TaRasa.setForeColor(kSeda);
    Level.setForeColor(kSeda);
    popisek(lblPopis(0), 5160, 120, 900, "Životy:");
    popisek(lblZivoty, 6060, 120, 540, "10", vb::vbRightJustify);
    popisek(lblLomeno, 6600, 120, 120, "/", vb::vbCenter);
    popisek(lblMaxZivoty, 6720, 120, 600, "10");
    popisek(lblPopis(1), 5160, 390, 900, "Zlato:");
    // A purse of any size the game keeps shows whole: it reaches left up to the word "Zlato:" and
    // shrinks its font beyond eight digits; five digits stand where they always stood.
    popisek(lblPenize, 5670, 390, 930, "10", vb::vbRightJustify);
    lblPenize.setOverflow(vb::Label::Overflow::ShrinkFont);
    popisek(lblPopis(2), 8040, 120, 900, "Úroveň:");
    popisek(lblUroven, 8940, 120, 420, "1", vb::vbRightJustify);
    // Attributes as wide as the five digits that they may reach.
    popisek(lblPopis(3), 120, 7560, 1200, "Útok zbraní:");
    popisek(UtokMecem, 1320, 7560, 600, "10");
    popisek(lblPopis(4), 1920, 7560, 1200, "Útok magií:");
    popisek(UtokMagie, 3120, 7560, 600, "10");
    popisek(lblPopis(5), 3720, 7560, 960, "Obrana:");
    popisek(Obrana, 4680, 7560, 600, "10");
    popisek(lblPopis(6), 120, 7830, 1200, "Zkušenosti:");
    popisek(lblSkusenosti, 1320, 7830, 1080, "0");
    lblSkusenosti.setOverflow(vb::Label::Overflow::ShrinkFont);  // the exponent form of a large sum
    popisek(lblPopis(7), 2520, 7830, 1200, "Další level:");
    popisek(lblPotreba, 3720, 7830, 1080, "1000");
    skryty(lblDiff, 5400, 7560, "2");
    skryty(Kriticak, 5400, 7830, "10");
    skryty(BonusDam, 6600, 7560, "0");
}

void Form1::navrhBatohu() {
    popisek(lblPopis(8), 8160, 1080, 1200, "Inventář");
    lblPopis(8).setForeColor(kZlata);
    Inventar.forEach([](vb::PictureBox& slot) {
        // Ten slots in two columns: even indices at 8160, odd at 8760, each pair 480 lower, so
        // slot 5 stands at 8760, 2400.
        const int k = slot.Index() / 2;
        slot.Move(slot.Index() % 2 == 0 ? 8160 : 8760, 1440 + 480 * k, 480, 480);
        // A Tag of "nic" marks a free slot; seber fills the first one it finds.
        slot.setTag("nic");
        slot.setBorderStyle(vb::vbFixedSingle);
    });
    // lblPridano carries seber's "ano" or "ne" result for the last pick-up.
    skryty(lblPridano, 8160, 4440, "ano");
    skryty(lblStav, 8160, 3960, "normal");
    Kurzor.Move(9000, 5520, 495, 495);
    Kurzor.setPicture(vb::standardCursor());
    Kurzor.setVisible(false);
    popisek(lblTypVeci, 8040, 4800, 1335, "Zbraň:");
    lblTypVeci.setForeColor(kZlata);
    JmenoZbrane.Move(8040, 5160, 1335, 495);
    JmenoZbrane.setCaption(QString::fromUtf8("Mečík"));
    // "Tvrzená dvoubřitá sekera" needs three lines of the designed font, and the label holds two.
    JmenoZbrane.setOverflow(vb::Label::Overflow::WrapShrinkFont);
    PouzivanaZbran.Move(8400, 5760, 540, 540);
    PouzivanaZbran.setBorderStyle(vb::vbFixedSingle);
    const char* bonusy[] = {"Zbraň: +", "Magie: +", "Obrana: +", "Životy: +"};
    vb::Label* popisy[] = {&lblUcinek1, &lblUcinek2, &lblUcinek3, &lblUcinek4};
    vb::Label* hodnoty[] = {&Ucinek1, &Ucinek2, &Ucinek3, &Ucinek4};
    for (int i = 0; i < 4; ++i) {
        popisek(*popisy[i], 8040, 6480 + 360 * i, 1035, bonusy[i], vb::vbRightJustify);
        popisek(*hodnoty[i], 9120, 6480 + 360 * i, 300, "0");
    }
    Odpad.Move(9000, 8000, 480, 480);
    Odpad.setPicture(vb::readPicture(":/sets/trash.png"));
    Odpad.setToolTipText(QString::fromUtf8("Odpadky - sem vhazujte nepotřebné věci!"));
    // The two lists are never shown: cmbSebrano collects the Left and Top of each removed object,
    // in pairs.
    cmbSebrano.setVisible(false);
    cmbHlavniSav.setVisible(false);
    for (vb::Label* ukol : {&Ukol1, &Ukol2, &Ukol3}) skryty(*ukol, 6600, 7830, "N");
    for (vb::Label* vysledek : {&Ukol1Tag, &Ukol2Tag, &Ukol3Tag}) skryty(*vysledek, 6600, 7830, "nic");
}

void Form1::Form_Load() {
    vb::sizeToDesktop(*this);
    vb::centreFrame(HRA, *this);
    // Set again after sizing and centring, and the arena then copies the map's place and size, so
    // a fight covers the map exactly.
    Mapa.Move(120, 720, 7760, 6800);
    Arena.setVisible(false);
    Arena.setTop(Mapa.Top());
    Arena.setLeft(Mapa.Left());
    Arena.setHeight(Mapa.Height());
    Arena.setWidth(Mapa.Width());
    // The fight panel is the arena's lower band, starting at 4600 and as wide as the arena.
    PanelBoje.Move(0, 4600, Arena.Width(), 2420);
    struct Tvar { const char* soubor; vb::PictureBox& tlacitko; };
    const Tvar tvary[] = {
        {"questlog", lblQuestLog}, {"save", lblSave}, {"domenu", lblDoMenu}, {"konec", lblKonec},
        {"ok", lblOK2}, {"menu", SkryjMenu}, {"menu", UkazMenu}, {"plus", cmdPlus1},
        {"plus", cmdPlus2}, {"plus", cmdPlus3}, {"plus", cmdPlus4}, {"zbran", cmdZautocitMecem},
        {"magie", cmdZautocitMagii}, {"ano", BardAno}, {"ne", BardNe}, {"ok", BardOdpoved},
        {"obet", Obet}, {"fatalita", lblFatalita}, {"ano", DahakAno}, {"ne", DahakNe},
        {"ok", DahakOdpoved}, {"ano", ManikAno}, {"ne", ManikNe}, {"ok", ManikOdpoved},
        {"zpet", lblBack}};
    for (const Tvar& tvar : tvary)
        tvar.tlacitko.PaintPicture(vb::LoadPicture(vb::GameDir() + "\\Data\\" + tvar.soubor + ".bmp"), 0, 0);
    // Enabled last, so the restore on its tick meets a finished screen.
    Spusteni.setEnabled(true);
}

int Form1::bunka(int left, int top) const {
    // A scan of all 224 cell labels for an exact corner; the last match wins, and a position such
    // as an object's Left of -1000 finds none and stays -1.
    int nalezena = -1;
    Pole.forEach([&](const vb::Label& pole) {
        if (pole.Left() == left && pole.Top() == top) nalezena = pole.Index();
    });
    return nalezena;
}

void Form1::malujPudu(int obrazek, int left, int top) {
    // Krajina.at throws std::out_of_range if CisloKrajiny is outside 0 to 2.
    Mapa.PaintPicture(Krajina.at(CisloKrajiny).ListImage(obrazek), left, top);
}

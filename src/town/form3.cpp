/*
 * Builds the town screen and its plain navigation. The constructor lays out each area through the
 * navrh* helpers and then binds every control's event to a Form3 method. Form_Load sizes the form,
 * centres Frame1 and paints the pictures and button faces from Veci. The hall, smith and healer
 * panels share Frame1's upper part, and only one is visible at a time. Values set here are
 * placeholders such as "25" and "0" until the save is restored. Leaving by Escape, lblKonec or
 * lblDoMenu saves nothing.
 */
#include "town/form3.h"

#include "frontend/form2.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace {

// Gold is used for headings, world names, prices and the hero's name; grey is used for speeches
// and stat captions.
const QColor kZlata(255, 215, 96);
const QColor kSeda(176, 176, 176);

void popisek(vb::Label& label, int left, int top, int width, const char* caption,
             int alignment = vb::vbLeftJustify) {
    label.Move(left, top, width, 255);
    label.setCaption(QString::fromUtf8(caption));
    label.setAlignment(alignment);
}

void nadpis(vb::Label& label, int left, int top, int width, const char* caption) {
    popisek(label, left, top, width, caption);
    // The height is raised from popisek's 255 to 375 twips so the 13-point bold heading is not
    // clipped.
    label.setHeight(375);
    label.setFont("DejaVu Serif", 13, true);
    label.setForeColor(kZlata);
}

void proslov(vb::Label& label, int left, int top, int width, int height, const char* caption) {
    // Unlike popisek, the caller gives the height, because a speech wraps over several lines (600
    // to 1200 twips here).
    label.Move(left, top, width, height);
    label.setCaption(QString::fromUtf8(caption));
    label.setFont("DejaVu Serif", 8, false, true);
    label.setForeColor(kSeda);
}

void skryty(vb::Label& label, const char* caption) {
    // Hidden helper labels are parked at one spot and made invisible. Code reads their captions as
    // state, for example lblSvet, which lblOK_Click compares with "Svet1" to "Svet12".
    popisek(label, 7320, 7320, 1200, caption);
    label.setVisible(false);
}

// A picture-box button with the face Form_Load paints into it.
void tlacitko(vb::PictureBox& button, int left, int top) {
    // Every button is 1350 x 375 twips, the size of the face painted into it.
    button.Move(left, top, 1350, 375);
    vb::pressLook(button);
}

}  // namespace

Form3::Form3() : vb::Form("Form3") {
    // Key preview lets Form_KeyUp see Escape whichever control has focus.
    setKeyPreview(true);
    // Until tmrLoad has restored the hero, the screen shows placeholders no click may act on.
    setTakesInput(false);
    // Frame1 holds the whole layout in twips, and Form_Load later centres it on the desktop-sized
    // form.
    Frame1.Move(0, 0, 8535, 7815);
    navrhSine();
    navrhKovare();
    navrhLecitele();
    navrhPostavy();
    navrhBatohu();

    // Layout comes first and wiring second. Each event only forwards to the matching Form3 method.
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    lblOdchod.Click = [this] { lblOdchod_Click(); };
    lblOdchod2.Click = [this] { lblOdchod2_Click(); };
    lblDoMenu.Click = [this] { lblDoMenu_Click(); };
    lblKonec.Click = [this] { lblKonec_Click(); };
    SaveGame.Click = [this] { SaveGame_Click(); };
    lblOK.Click = [this] { lblOK_Click(); };
    tmrLoad.Tick = [this] { tmrLoad_Timer(); };
    tmrPopis.Tick = [this] { tmrPopis_Timer(); };
    // n is captured by value, so each portal reports its own world from 1 to 12 to Svet_Click.
    for (int n = 1; n <= 12; ++n) portal(n).Click = [this, n] { Svet_Click(n); };
    cmbZbrane.Click = [this] { cmbZbrane_Click(); };
    cmbZbrane.KeyUp = [this](int k, int s) { cmbZbrane_KeyUp(k, s); };
    lblKoupit.Click = [this] { lblKoupit_Click(); };
    picProdavana.MouseUp = [this](int b, int s, int x, int y) { picProdavana_MouseUp(b, s, x, y); };
    lblProdej.Click = [this] { lblProdej_Click(); };
    KupLektvar.Click = [this] { KupLektvar_Click(); };
    KupMaxLektvar.Click = [this] { KupMaxLektvar_Click(); };
    lblVylecit.Click = [this] { lblVylecit_Click(); };
    // The control array passes the slot index first: 0 to 9 are bag slots and 10 is the equipped
    // item.
    Inventar.MouseUp = [this](int i, int b, int s, int x, int y) { Inventar_MouseUp(i, b, s, x, y); };
    Odpad.MouseUp = [this](int b, int s, int x, int y) { Odpad_MouseUp(b, s, x, y); };
}

void Form3::navrhSine() {
    MapaSveta.Move(120, 240, 8295, 4575);
    MapaSveta.setCaption(QString::fromUtf8("Svět"));
    MapaSveta.setBorderStyle(vb::vbFixedSingle);
    picPortaly.Move(120, 480, 4575, 3855);
    // Twip offsets inside picPortaly for each world's portal, its name label and its visit-count
    // label.
    struct Misto { int portalL, portalT, jmenoL, jmenoT, pocetL, pocetT; };
    static const Misto mista[12] = {
        {970, 330, 780, 80, 860, 560},       {1920, 200, 1720, -20, 1800, 440},
        {520, 1230, 360, 960, 390, 1450},    {1380, 1170, 1200, 940, 1240, 1400},
        {2400, 1090, 2200, 840, 2280, 1320}, {200, 2040, 20, 1790, 60, 2300},
        {980, 2050, 840, 1800, 840, 2300},   {1940, 2060, 1800, 1800, 1800, 2300},
        {3060, 2070, 2880, 1820, 2930, 2300}, {520, 2880, 340, 2640, 390, 3120},
        {1380, 2960, 1180, 2700, 1250, 3200}, {2400, 3040, 2225, 2780, 2270, 3280}};
    for (int n = 1; n <= 12; ++n) {
        // Row n - 1 belongs to world n, and Label7 is indexed from 0 in the same way.
        const Misto& m = mista[n - 1];
        portal(n).Move(m.portalL, m.portalT, 210, 210);
        portal(n).setToolTipText(QString::fromUtf8("Svět%1.").arg(n));
        vb::pressLook(portal(n));
        vb::Label& jmeno = Label7(n - 1);
        // "Svět 10" to "Svět 12" have one more digit, so their labels are widened from 615 to 855
        // twips.
        jmeno.Move(m.jmenoL, m.jmenoT, n < 10 ? 615 : 855, 255);
        jmeno.setCaption(QString::fromUtf8("Svět %1").arg(n));
        jmeno.setForeColor(kZlata);
        jmeno.setFont("DejaVu Sans Condensed", 7, true);
        vb::Label& pocet = pocetVstupu(n);
        pocet.Move(m.pocetL, m.pocetT, 495, 255);
        // Starts at "0" until Vstupy_do_Levelu writes the counts read from the save.
        pocet.setCaption("0");
        pocet.setFont("DejaVu Sans Condensed", 7, true);
    }
    nadpis(Label8, 4920, 480, 3255, "Síň Portálů");
    proslov(JineKecy, 4920, 900, 3255, 1200,
            "Jsi v Seladonu, královském městě. Nemáš moc času a proto jsi si město moc neprohlížel. "
            "Našel jsi však 3 nejdůležitější místa: Kovářovu dílnu, místního léčitele a Síň Portálů.");
    tlacitko(Command1, 4920, 2160);
    tlacitko(Command2, 6720, 2160);
    // Matches lblOK_Click, which refuses a world whose count is above 1. Counts 0 and 1 may enter
    // and 2 is refused, which makes two entries.
    popisek(lblInformace, 4920, 2760, 3255, "Počet vstupů: (max. 2)");
}

void Form3::navrhKovare() {
    Zbrojir.Move(240, 240, 8055, 4575);
    // The smith starts hidden, and Command2_Click shows it over the hall.
    Zbrojir.setVisible(false);
    Zbrojir.setBorderStyle(vb::vbFixedSingle);
    nadpis(Label4, 240, 240, 3000, "Zbrojíř");
    proslov(Kecyzbrojire, 240, 660, 7575, 600,
            "Vítej v mé kovárně! Koupím od Tebe cokoli co nepotřebuješ a mohu Ti nabídnout velké množství "
            "kvalitních zbraní, které Ti jistě pomohou na Tvých cestách.");
    Kupovat.Move(240, 1320, 4320, 3000);
    Kupovat.setCaption(QString::fromUtf8("Nákup"));
    Kupovat.setBorderStyle(vb::vbFixedSingle);
    cmbZbrane.Move(240, 360, 3840, 315);
    cmbZbrane.setTag("1");
    picKupovana.Move(240, 840, 540, 540);
    picKupovana.setBorderStyle(vb::vbFixedSingle);
    // "nic" marks an empty item box, the same marker volnySlot looks for in the bag.
    picKupovana.setTag("nic");
    const char* popisy[] = {"Útok: +", "Magie: +", "Obrana: +", "Životy: +"};
    vb::Label* ucinky[] = {&Ucinek1, &Ucinek2, &Ucinek3, &Ucinek4};
    for (int i = 0; i < 4; ++i) {
        // lblPopisUcinku is indexed from 1, hence i + 1. Rows step 300 twips, so the fourth row (i
        // = 3) sits at 1740.
        popisek(lblPopisUcinku(i + 1), 1080, 840 + 300 * i, 1080, popisy[i], vb::vbRightJustify);
        popisek(*ucinky[i], 2220, 840 + 300 * i, 600, "0");
    }
    popisek(lblPopisCeny, 240, 2100, 720, "Cena:");
    popisek(lblCena, 960, 2100, 1080, "0");
    lblCena.setForeColor(kZlata);
    tlacitko(lblKoupit, 2640, 2400);

    popisek(lblPopisNabidky, 4920, 1440, 3000, "Výkupní cena:");
    picProdavana.Move(4920, 1800, 540, 540);
    picProdavana.setBorderStyle(vb::vbFixedSingle);
    picProdavana.setTag("nic");
    popisek(lblDam, 5640, 1920, 1200, "0");
    lblDam.setForeColor(kZlata);
    tlacitko(lblProdej, 4920, 2640);
    tlacitko(lblOdchod, 6480, 3960);
}

void Form3::navrhLecitele() {
    Lecitel.Move(240, 240, 8055, 4575);
    // The healer starts hidden, and Command1_Click shows it over the hall.
    Lecitel.setVisible(false);
    Lecitel.setBorderStyle(vb::vbFixedSingle);
    nadpis(Label5, 240, 240, 3000, "Léčitel");
    proslov(KecyLecitele, 240, 660, 7575, 840,
            "Zdravím Tě, co potřebuješ? Mám zde léčivé lektvary, slabé i silnější, nebo Tě mohu vyléčit. "
            "Protože se nám snažíš pomoci, bude léčba zdarma, ale lektvary si musíš koupit. "
            "Kdybys chtěl něco prodat, zajdi za kovářem.");
    picLektvar.Move(825, 1800, 480, 480);
    picMaxLektvar.Move(3225, 1800, 480, 480);
    popisek(lblCenaLektvaru, 240, 2400, 1650, "Lektvar: 100", vb::vbCenter);
    popisek(lblCenaMaxLektvaru, 2400, 2400, 2130, "Zesílený lektvar: 300", vb::vbCenter);
    tlacitko(KupLektvar, 390, 2760);
    tlacitko(KupMaxLektvar, 2790, 2760);
    tlacitko(lblVylecit, 4920, 2760);
    tlacitko(lblOdchod2, 6480, 3960);
}

void Form3::navrhPostavy() {
    lblHrac.Move(120, 5880, 3360, 315);
    lblHrac.setCaption(QString::fromUtf8("Jméno hráče"));
    lblHrac.setToolTipText(QString::fromUtf8("Tvé jméno."));
    lblHrac.setFont("DejaVu Serif", 11, true);
    lblHrac.setOverflow(vb::Label::Overflow::ShrinkFont);  // a name of 30 characters shows whole
    lblHrac.setForeColor(kZlata);
    Zbran.Move(3600, 5880, 3120, 315);
    Zbran.setToolTipText(QString::fromUtf8("Zbraň, kterou tvoje postava požívá."));
    Zbran.setForeColor(kZlata);
    Zbran.setAlignment(vb::vbRightJustify);

    struct Ikona { vb::PictureBox& ikona; vb::Label& hodnota; int left; const char* tip; };
    // Each stat's value label sits 540 twips right of its icon. The purse gets 1080 twips for
    // larger sums, and the others get 600.
    for (const Ikona& i : {Ikona{picPrachy, Konto, 120, "Peníze v měšci."},
                           Ikona{picMec, lblMec, 1800, "Útok zbraní."},
                           Ikona{picMagie, lblMagie, 3000, "Útok magií."},
                           Ikona{picStit, lblObrana, 4200, "Obranyschopnost."}}) {
        i.ikona.Move(i.left, 6240, 480, 480);
        popisek(i.hodnota, i.left + 540, 6360, i.left == 120 ? 1080 : 600, "25");
        i.hodnota.setToolTipText(QString::fromUtf8(i.tip));
    }
    // Gold and experience of ten digits fill their labels; the exponent form that an earlier
    // version's sale wrote beyond seven digits is wider and shows whole in a smaller font.
    Konto.setOverflow(vb::Label::Overflow::ShrinkFont);
    popisek(lblPopisZivotu, 5280, 6360, 720, "Životy:");
    popisek(lblZivoty, 5940, 6360, 360, "25", vb::vbRightJustify);
    popisek(lblLomeno, 6300, 6360, 120, "/", vb::vbCenter);
    popisek(lblMaxZivoty, 6420, 6360, 360, "25");
    lblZivoty.setToolTipText(QString::fromUtf8("Aktuální počet životů."));
    lblMaxZivoty.setToolTipText(QString::fromUtf8("Maximální počet životů."));

    popisek(lblPopis2, 120, 7080, 720, "Level:");
    popisek(lblLevel, 840, 7080, 600, "25");
    popisek(lblPopis, 1560, 7080, 1200, "Zkušeností:");
    popisek(lblSkusenosti, 2760, 7080, 1200, "25");
    lblSkusenosti.setOverflow(vb::Label::Overflow::ShrinkFont);
    popisek(lblPopis3, 4080, 7080, 1200, "Další level:");
    popisek(lblPotreba, 5280, 7080, 1320, "25");
    lblLevel.setToolTipText(QString::fromUtf8("Aktuální level postavy."));
    lblSkusenosti.setToolTipText(QString::fromUtf8("Počet zkušeností které postava získala."));
    lblPotreba.setToolTipText(QString::fromUtf8("Počet zkušeností potřebný na postup do dalšího levelu."));
    // All stat captions are grey, so the gold values stand out.
    for (vb::Label* popis : {&lblPopis2, &lblPopis, &lblPopis3, &lblPopisZivotu}) popis->setForeColor(kSeda);
}

void Form3::navrhBatohu() {
    Inventar.forEach([](vb::PictureBox& slot) {
        const int i = slot.Index();
        // Bag slots form one row 720 twips apart, so slot 9 starts at 120 + 6480 = 6600. Slot 10,
        // the equipped item, sits apart at 7320, just left of the trash at 7920.
        slot.Move(i < 10 ? 120 + 720 * i : 7320, 5040, 615, 615);
        slot.setBorderStyle(vb::vbFixedSingle);
    });
    Odpad.Move(7920, 5040, 480, 480);
    Odpad.setPicture(vb::readPicture(":/sets/trash.png"));
    Odpad.setToolTipText(QString::fromUtf8("Odpadky -sem vhazujte nepotřebné věci!"));
    skryty(lblStav, "normal");
    // The carry cursor starts hidden and parked with the helper labels; kurzorVeci shows it while
    // an item is carried.
    Kurzor.Move(7320, 7320, 495, 495);
    Kurzor.setPicture(vb::standardCursor());
    Kurzor.setVisible(false);
    // Hidden scratch labels for the four effect values, starting at "0".
    for (vb::Label* pom : {&pomUcinek1, &pomUcinek2, &pomUcinek3, &pomUcinek4}) skryty(*pom, "0");
    skryty(Label6, "");
    tlacitko(SaveGame, 6960, 6000);
    tlacitko(lblDoMenu, 6960, 6600);
    tlacitko(lblKonec, 6960, 7200);
    skryty(lblOK, "Vstoupit do:");
    lblOK.setToolTipText(QString::fromUtf8("Vstoupí do vybraného světa."));
    vb::pressLook(lblOK);
    // World 1 is the default choice until a portal click changes it.
    skryty(lblSvet, "Svet1");
    lblSvet.setToolTipText(QString::fromUtf8("Mapa do které můžeš vstoupit."));
}

void Form3::Form_Load() {
    // Sizing comes before centring, because centreFrame places Frame1 within the form's new size.
    vb::sizeToDesktop(*this);
    vb::centreFrame(Frame1, *this);
    // The portal map is stretched to the picture box's full size.
    picPortaly.PaintPicture(vb::LoadPicture(vb::GameDir() + "\\Data\\Portaly.jpg"), 0, 0, picPortaly.Width(),
                            picPortaly.Height());
    struct Obraz { vb::PictureBox& kam; int obrazek; };
    // Each entry paints Veci image number obrazek at natural size from the box's top-left corner.
    const auto namaluj = [this](std::initializer_list<Obraz> obrazy) {
        for (const Obraz& o : obrazy) o.kam.PaintPicture(Veci.ListImage(o.obrazek), 0, 0);
    };
    namaluj({{picLektvar, 1}, {picMaxLektvar, 8}, {picPrachy, 2}, {picMec, 3}, {picMagie, 4}, {picStit, 5}});
    // All twelve portals share the same picture.
    for (int n = 1; n <= 12; ++n) namaluj({{portal(n), 6}});
    // Buy buttons share face 28 and both leave buttons share face 29, so equal actions look alike.
    namaluj({{SaveGame, 25}, {lblDoMenu, 26}, {lblKonec, 27}, {lblKoupit, 28}, {lblOdchod, 29}, {lblProdej, 30},
             {lblVylecit, 31}, {Command1, 33}, {Command2, 34}, {KupLektvar, 28}, {KupMaxLektvar, 28},
             {lblOdchod2, 29}});
}

void Form3::Form_KeyUp(int KeyCode, int) {
    // Escape ends the whole program at once without saving.
    if (KeyCode == vb::vbKeyEscape) vb::End();
}

// Between the smith and the healer the way leads through the hall; a panel keeps its state.
void Form3::Command1_Click() {
    // Only visibility changes, so the other panel keeps its choices until it is shown again.
    Lecitel.setVisible(true);
    MapaSveta.setVisible(false);
}

void Form3::Command2_Click() {
    Zbrojir.setVisible(true);
    MapaSveta.setVisible(false);
}

void Form3::lblOdchod_Click() {
    // Leaving the smith hides only that panel and brings the hall back.
    Zbrojir.setVisible(false);
    Zbrojir.setBorderStyle(vb::vbFixedSingle);
    MapaSveta.setVisible(true);
}

void Form3::lblOdchod2_Click() {
    Lecitel.setVisible(false);
    Lecitel.setBorderStyle(vb::vbFixedSingle);
    MapaSveta.setVisible(true);
}

// Back to the menu without saving: whatever was done since the last save is dropped.
void Form3::lblDoMenu_Click() {
    // The town is unloaded before the menu is shown, so any progress since the last SaveGame_Click
    // is lost.
    Unload();
    vb::form<Form2>().Show();
}

// Ends the program without saving, the same as Escape.
void Form3::lblKonec_Click() { vb::End(); }

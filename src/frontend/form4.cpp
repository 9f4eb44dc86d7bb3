/*
 * Builds the two panels of Form4: a bestiary panel with an enemy's picture, name, attack, defence
 * and lives beside previous, next, story and back buttons, and a how-to-play panel with two
 * questions and their answers. The constructor lays out every control in twips, styles the labels
 * in one loop and hooks the clicks. The load sizes the form to the desktop, centres both frames,
 * paints the button faces from Tlac and then runs the next-page handler, so the bestiary opens on
 * a page.
 */
#include "frontend/form4.h"

#include "platform/screen.h"

namespace {
// The two answers of the how-to-play page.
const char* const kHowToPlay =
    "Je to jednoduché. Na začátku si postavu pojmenujete, zvolíte obtížnost (čím vyšší, tím méně "
    "životů přibude s každým novým levelem), rasu a zbraň, se kterou vyrazíte. Vyplatí se držet se "
    "jednoho druhu útoku, buď zbraně, nebo magie, a body dávat hlavně do něj. Po mapě světa VH chodíte "
    "šipkami na klávesnici a sbíráte lektvary a zlato, které se vždycky hodí. Když narazíte na "
    "nepřítele, otevře se obrazovka boje, kde se s ním střídáte v tazích, dokud jeden z vás nepadne. "
    "V každém světě musíte najít klíč, jinak branou neodejdete. A pozor: do každého světa se "
    "dostanete jen dvakrát, tak s tím počítejte.";
const char* const kGoal =
    "Hlavním questem je zabít Dariona, který se vymanil ze své křišťálové koule. Vedle něj na Vás "
    "čeká i několik vedlejších questů. Až se po jeho smrti vrátíte do Seladonu, hra spočítá Vaše "
    "konečné skóre: čím nižší číslo, tím lépe. Skóre roste s každým vstupem do světa, se "
    "zkušenostmi i se zlatem v měšci. Pošlete-li nám ho, zařadíme Vás do žebříčku, který má tři "
    "kategorie podle obtížnosti.";
}  // namespace

Form4::Form4()
    : vb::Form("Form4"),
      Main(*this, nullptr, "Main"),
      frmNepratele(*this, &Main, "frmNepratele"),
      picNepritel(*this, &frmNepratele, "picNepritel"),
      lblJmeno(*this, &frmNepratele, "lblJmeno"),
      Label1(*this, &frmNepratele, "Label1"),
      Label2(*this, &frmNepratele, "Label2"),
      Label3(*this, &frmNepratele, "Label3"),
      lblUtok(*this, &frmNepratele, "lblUtok"),
      lblObrana(*this, &frmNepratele, "lblObrana"),
      lblZivoty(*this, &frmNepratele, "lblZivoty"),
      lblPopis(*this, &frmNepratele, "lblPopis"),
      cmdPrev(*this, &frmNepratele, "cmdPrev"),
      cmdNext(*this, &frmNepratele, "cmdNext"),
      lblPribeh(*this, &Main, "lblPribeh"),
      cmdBack(*this, &Main, "cmdBack"),
      Main2(*this, nullptr, "Main2"),
      Popisek(*this, &Main2, "Popisek", 0, 1),
      Odpoved(*this, &Main2, "Odpoved", 0, 1),
      picZpet(*this, &Main2, "picZpet") {
    // Every label of both panels gets this pale cyan, set once in the loop below.
    const QColor cyan(192, 255, 255);
    Main.Move(120, 120, 5775, 3975);
    frmNepratele.Move(120, 120, 5535, 3255);
    // The frame's Tag holds the text "0" before Form_Load runs cmdNext_Click.
    frmNepratele.setTag("0");
    picNepritel.Move(240, 360, 580, 580);
    // Text holds a reference to a label, its rectangle and its UTF-8 caption, so one loop can
    // place and style labels of both panels alike.
    struct Text { vb::Label& label; int left, top, width, height; const char* caption; };
    // The answers start at left 3000 and are 5055 wide, so they end at 8055, inside Main2's width
    // of 8295.
    for (const Text& t : {Text{lblJmeno, 960, 240, 1680, 960, "Bojovník"}, Text{Label1, 240, 1320, 1455, 375, "Útok:"},
                          Text{Label2, 240, 1920, 1455, 375, "Obrana:"}, Text{Label3, 240, 2520, 1455, 375, "Životy:"},
                          Text{lblUtok, 1800, 1320, 735, 375, "3"}, Text{lblObrana, 1800, 1920, 735, 375, "2"},
                          Text{lblZivoty, 1800, 2520, 735, 375, "6"}, Text{lblPopis, 2760, 240, 2685, 2505, ""},
                          Text{Popisek(0), 360, 480, 2535, 2895, "Jak hrát Varhelin?"},
                          Text{Odpoved(0), 3000, 480, 5055, 2895, kHowToPlay},
                          Text{Popisek(1), 360, 3360, 2535, 2295, "Co je cílem hry?"},
                          Text{Odpoved(1), 3000, 3360, 5055, 2295, kGoal}}) {
        t.label.Move(t.left, t.top, t.width, t.height);
        t.label.setCaption(QString::fromUtf8(t.caption));
        t.label.setForeColor(cyan);
        // Every label is bold 10 pt here; the answers are changed back afterwards.
        t.label.setFont("DejaVu Sans", 10, true);
    }
    cmdPrev.Move(2640, 2760, 1350, 375);
    cmdNext.Move(4080, 2760, 1350, 375);
    lblPribeh.Move(2760, 3480, 1350, 375);
    cmdBack.Move(4200, 3480, 1350, 375);
    Main2.Move(240, 240, 8295, 6495);
    picZpet.Move(3480, 5880, 1350, 375);
    // The answers are long: a plain, smaller face keeps them inside their labels.
    for (int i = 0; i <= 1; ++i) Odpoved(i).setFont("DejaVu Sans", 8);
    for (vb::PictureBox* button : {&cmdPrev, &cmdNext, &lblPribeh, &cmdBack, &picZpet}) vb::pressLook(*button);
    cmdNext.Click = [this] { cmdNext_Click(); };
    cmdPrev.Click = [this] { cmdPrev_Click(); };
    lblPribeh.Click = [this] { lblPribeh_Click(); };
    cmdBack.Click = [this] { cmdBack_Click(); };
    // picZpet and cmdBack share one handler, so leaving either panel runs the same code.
    picZpet.Click = [this] { cmdBack_Click(); };
}

void Form4::Form_Load() {
    // Sizing comes first so that both frames are centred in the form once it is desktop-sized.
    vb::sizeToDesktop(*this);
    vb::centreFrame(Main, *this);
    vb::centreFrame(Main2, *this);
    // ListImage indices start at 1, following the faces listed on Tlac: picZpet reuses face 3, the
    // back face.
    cmdPrev.PaintPicture(Tlac.ListImage(1), 0, 0);
    cmdNext.PaintPicture(Tlac.ListImage(2), 0, 0);
    cmdBack.PaintPicture(Tlac.ListImage(3), 0, 0);
    lblPribeh.PaintPicture(Tlac.ListImage(4), 0, 0);
    picZpet.PaintPicture(Tlac.ListImage(3), 0, 0);
    // Runs last, after the faces are painted, so the form appears with a page already shown.
    cmdNext_Click();
}

// The creation wizard's controls as designed: places, captions, colours and the opening state.
#include "frontend/form2.h"

namespace {
// Text colours: light and pale cyan for captions and race values, full cyan for the totals, yellow
// for the race, the item and the money.
const QColor kLightCyan(192, 255, 255);
const QColor kPaleCyan(128, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);

// Places a label and sets its caption, colour, DejaVu Sans font at the given points, alignment and
// visibility; alignment is left unless another is given.
void label(vb::Label& l, int left, int top, int width, int height, const char* caption, const QColor& colour,
           double points, bool visible, int alignment = vb::vbLeftJustify) {
    l.Move(left, top, width, height);
    l.setCaption(QString::fromUtf8(caption));
    l.setForeColor(colour);
    l.setFont("DejaVu Sans", points, true);
    l.setAlignment(alignment);
    l.setVisible(visible);
}
}  // namespace

void Form2::designWizard() {
    // The whole wizard panel starts hidden; the menu's lblNova_Click shows it.
    Postava.Move(0, 0, 7215, 6015);
    Postava.setVisible(false);

    // lblUkaz shares the name box's corner: after cmdOK3 it shows the accepted name in the box's
    // place.
    label(lblUkaz, 840, 360, 2775, 375, "", kLightCyan, 12, true, vb::vbCenter);
    lblUkaz.setOverflow(vb::Label::Overflow::ShrinkFont);  // a name of 30 characters shows whole
    txtJmeno.Move(840, 360, 3015, 375);
    // Thirty characters, the length that lblUkaz shrinks its font to show whole.
    txtJmeno.setMaxLength(30);
    txtJmeno.setText(QString::fromUtf8("Jméno hráče"));
    txtJmeno.setBackColor(Qt::black);
    txtJmeno.setForeColor(kLightCyan);
    txtJmeno.setFont("DejaVu Sans", 11);
    // Index order matters: optDif_Click writes Index + 1, so these options give 1, 2 and 3.
    const char* difficulties[] = {"Těžká", "Střední", "Lehká"};
    for (int i = 0; i < 3; ++i) {
        vb::OptionButton& o = optDif(i);
        o.Move(840, 960 + 360 * i, 1215, 255);
        o.setCaption(QString::fromUtf8(difficulties[i]));
        o.setBackColor(Qt::black);
        o.setForeColor(kLightCyan);
        o.setFont("DejaVu Sans", 10);
    }
    // The second option starts checked, matching lblObtiznost's opening "2" and what
    // lblZrusit_Click restores.
    optDif(1).setValue(true);
    // The group's handler receives the index of the option clicked.
    optDif.Click = [this](int i) { optDif_Click(i); };
    label(lblObtiznost, 2640, 1080, 495, 255, "2", kLightCyan, 10, false);

    obrHrac.Move(4800, 240, 1215, 1335);
    obrHrac.setVisible(false);
    // These opening captions repeat TabulkaRas[0] and StartovniVeci[0]: Kouzelník with 0, 3 and 1,
    // and Kouzelnická hůl with Magie + 1. turnRace and turnItem find their place by the caption,
    // so a mismatch leaves the arrows doing nothing.
    label(TypPostavy, 4560, 1680, 1815, 375, "Kouzelník", kYellow, 12, false, vb::vbCenter);
    struct Place { int left, top, width, height; const char* caption; };
    // Popisek 0 to 2 head the race values; Popisek 3 is the item's bonus text, which turnItem
    // rewrites.
    const Place popisky[] = {{4800, 2070, 810, 300, "Zbraň:"}, {4750, 2430, 855, 300, "Magie:"},
                             {4600, 2805, 1020, 300, "Obrana:"}, {4560, 4440, 1815, 300, "Magie + 1"}};
    for (int i = 0; i < 4; ++i) {
        const Place& p = popisky[i];
        // The captions stand right against the values beside them; the bonus text is centred under the item.
        label(Popisek(i), p.left, p.top, p.width, p.height, p.caption, kLightCyan, 10, false,
              i == 3 ? vb::vbCenter : vb::vbRightJustify);
    }
    label(Mecak, 5640, 2040, 615, 375, "0", kPaleCyan, 12, false);
    Mecak.setToolTipText(QString::fromUtf8("Útok zbraní."));
    label(Magie, 5640, 2400, 615, 375, "3", kPaleCyan, 12, false);
    Magie.setToolTipText(QString::fromUtf8("Útok magií."));
    label(Obranak, 5640, 2760, 615, 375, "1", kPaleCyan, 12, false);
    Obranak.setToolTipText(QString::fromUtf8("Obrana."));
    label(Zbran, 4560, 3720, 1815, 615, "Kouzelnická hůl", kYellow, 11, false, vb::vbCenter);
    Zbran.setToolTipText(QString::fromUtf8("Věc kterou bude postava používat."));

    const Place vlastnosti[] = {{975, 2280, 1545, 300, "Útok zbraní:"}, {1080, 2760, 1455, 300, "Útok magií:"},
                                {1440, 3240, 1035, 300, "Obrana:"},     {720, 3960, 2055, 375, "Počet životů:"},
                                {1200, 4560, 1365, 600, "Body k rozdělení:"}, {3960, 4920, 1095, 360, "Peníze:"}};
    for (int i = 0; i < 6; ++i) {
        const Place& p = vlastnosti[i];
        label(lblVlastnost(i), p.left, p.top, p.width, p.height, p.caption, kLightCyan, 10, false);
    }
    struct Value { vb::Label& label; int top; const char* caption; };
    // All totals share one column and size. cmdBeru2_Click replaces the first three from the race
    // before they show, and lblBody's 3 is the number of points to spend.
    for (const Value& v : {Value{lblMec, 2280, "3"}, Value{lblMagie, 2760, "3"}, Value{lblObrana, 3240, "1"},
                           Value{lblZivoty, 3960, "13"}, Value{lblBody, 4800, "3"}})
        label(v.label, 2760, v.top, 495, 375, v.caption, kCyan, 12, false, vb::vbCenter);
    label(lblPenize, 5040, 4920, 495, 375, "125", kYellow, 10, false);

    // Every button is a picture box given a place, a visibility and its handler as a member
    // pointer.
    struct Button { vb::PictureBox& button; int left, top, width; bool visible; void (Form2::*click)(); };
    for (const Button& b : {Button{cmdOK3, 2520, 1500, 1350, true, &Form2::cmdOK3_Click},
                            Button{cmdVlevo2, 4600, 3240, 400, false, &Form2::cmdVlevo2_Click},
                            Button{cmdBeru2, 5160, 3240, 675, false, &Form2::cmdBeru2_Click},
                            Button{cmdVpravo2, 5950, 3240, 400, false, &Form2::cmdVpravo2_Click},
                            Button{cmdVlevo, 4600, 4920, 400, false, &Form2::cmdVlevo_Click},
                            Button{cmdBeru, 5160, 4920, 675, false, &Form2::cmdBeru_Click},
                            Button{cmdVpravo, 5950, 4920, 400, false, &Form2::cmdVpravo_Click},
                            Button{cmdPlus1, 3480, 2280, 375, false, &Form2::cmdPlus1_Click},
                            Button{cmdPlus2, 3480, 2760, 375, false, &Form2::cmdPlus2_Click},
                            Button{cmdPlus3, 3480, 3240, 375, false, &Form2::cmdPlus3_Click},
                            Button{cmdPlus4, 3480, 3960, 375, false, &Form2::cmdPlus4_Click},
                            Button{lblVytvor, 840, 5400, 1350, false, &Form2::lblVytvor_Click},
                            Button{lblZrusit, 2520, 5400, 1350, true, &Form2::lblZrusit_Click},
                            Button{lblPribeh, 4080, 5400, 1350, false, &Form2::lblPribeh_Click},
                            Button{lblHrat, 5640, 5400, 1350, false, &Form2::lblHrat_Click}}) {
        // All buttons are 375 high; only cmdOK3 and lblZrusit start visible.
        b.button.Move(b.left, b.top, b.width, 375);
        b.button.setVisible(b.visible);
        // The member pointer is captured by value and called on this form, so each lambda keeps
        // its own handler.
        b.button.Click = [this, click = b.click] { (this->*click)(); };
    }
}

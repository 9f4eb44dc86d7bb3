// The weakest foes: men of arms, each a little better armed than the last, up to the titan.
#include "figure.h"
#include "monsters.h"

namespace art {

namespace {

// Ramps used more than once below, built once at namespace scope rather than in each drawing
// function.
const Ramp skinR = ramp(skin), tanR = ramp(skinTan), leatherR = ramp(leather), bootsR = ramp(woodDark);

// Default Pose: the head's top is at row 4 and there is no extra breadth. Parts go down back to
// front, each covering what is already there, and outline() comes last to ring the finished
// silhouette.
Canvas bojovnik() {
    Canvas c;
    const Pose p;
    drawLegs(c, p, leatherR, bootsR);
    drawTorso(c, p, ramp(olive));
    drawBelt(c, p, woodDark);
    drawArms(c, p, ramp(olive), skinR);
    drawHead(c, p, skinR);
    c.shade(Mask().ellipse(12, 3, 8, 4).rect(12, 5, 1, 3).rect(19, 5, 1, 3), ramp(rgb(0x6a4a2a)));
    drawEyes(c, p, ink);
    drawBlade(c, p.rightHand(), 5, ramp(iron), ramp(wood));
    c.outline();
    return c;
}

Canvas valecnik() {
    Canvas c;
    const Pose p;
    drawLegs(c, p, ramp(rgb(0x5a5048)), bootsR);
    drawTorso(c, p, ramp(steel));
    // Odd rows start at column 12 and even rows at 11, stepping by 2, so the darkened pixels form
    // a checkerboard over torso columns 11 to 20, rows 13 to 19.
    for (int y = 13; y < 20; ++y)   // mail rings
        for (int x = 11 + (y % 2); x < 21; x += 2) c.px(x, y, mix(steel, ink, 0.35));
    // Painted after the rings, so the tabard's columns 14 to 17 carry no mail.
    c.shade(Mask().rect(14, 13, 4, 8), ramp(red));   // tabard
    drawBelt(c, p, leather);
    drawArms(c, p, ramp(steel), skinR);
    drawHead(c, p, skinR);
    c.shade(Mask().ellipse(11, 2, 10, 7).rect(11, 6, 10, 1), ramp(iron));
    c.shade(Mask().rect(15, 7, 2, 3), ramp(iron));   // nose guard
    drawEyes(c, p, ink);
    drawBlade(c, p.rightHand(), 8, ramp(steel), ramp(leather));
    // A kite shield.
    c.shade(Mask().poly({{3, 13}, {11, 13}, {11, 20}, {7, 26}, {3, 20}}), ramp(iron));
    c.shade(Mask().poly({{4, 14}, {10, 14}, {10, 20}, {7, 24}, {4, 20}}), ramp(red));
    c.fill(Mask().rect(7, 15, 1, 8).rect(5, 18, 5, 1), white);
    c.outline();
    return c;
}

Canvas berserkr() {
    Canvas c;
    // Pose {4, 1} widens the shoulders by one column on each side. drawLegs halves broad with
    // integer division, so the legs stay where the default Pose puts them.
    const Pose p{4, 1};
    // The great axe raised over the shoulder.
    drawStaff(c, p.rightHand() + QPoint(0, 0), 2, ramp(wood));
    c.shade(Mask().poly({{24, 2}, {29, 0}, {30, 6}, {29, 11}, {24, 9}}), ramp(steel));
    c.shade(Mask().poly({{22, 3}, {18, 1}, {17, 6}, {18, 11}, {22, 8}}), ramp(steel));
    drawLegs(c, p, ramp(rgb(0x6a4a30)), bootsR);
    drawTorso(c, p, skinR);
    c.px(15, 14, mix(skin, ink, 0.3)); c.px(16, 14, mix(skin, ink, 0.3));
    c.shade(Mask().rect(10, 20, 12, 3), ramp(rgb(0x8a7058)));   // fur kilt
    drawArms(c, p, skinR, skinR);
    drawHead(c, p, skinR);
    drawBeard(c, p, ramp(rgb(0xc0501c)), 15);
    c.shade(Mask().ellipse(11, 2, 10, 6), ramp(iron));
    c.shade(Mask().poly({{11, 4}, {7, 2}, {6, -1}, {9, 1}, {12, 3}}), ramp(bone));
    c.shade(Mask().poly({{20, 4}, {24, 2}, {25, -1}, {22, 1}, {19, 3}}), ramp(bone));
    drawEyes(c, p, red);
    c.outline();
    return c;
}

Canvas gladiator() {
    Canvas c;
    const Pose p;
    // Trident.
    drawStaff(c, p.rightHand(), 3, ramp(wood));
    c.fill(Mask().rect(20, 4, 7, 1).rect(20, 1, 1, 3).rect(26, 1, 1, 3).rect(22, 0, 2, 4), steel);
    drawLegs(c, p, tanR, ramp(leather));
    drawTorso(c, p, tanR);
    c.line(11, 13, 20, 20, leather);
    // Five strips start at columns 11, 13, 15, 17 and 19; each is shaded as its own two-column
    // rectangle, and together they cover columns 11 to 20.
    for (int x = 11; x < 21; x += 2) c.shade(Mask().rect(x, 20, 2, 4), leatherR);   // strip skirt
    drawArms(c, p, tanR, tanR);
    c.shade(Mask().rect(21, 12, 3, 5), ramp(bronze));   // arm guard
    drawHead(c, p, tanR);
    // The cut leaves a rectangular face opening in the helmet, and the next loop draws two ink
    // bars at columns 14 and 16 inside it.
    c.shade(Mask().ellipse(11, 2, 10, 10).cut(Mask().rect(13, 7, 6, 3)), ramp(bronze));
    for (int x = 14; x < 18; x += 2) c.px(x, 8, ink);
    c.shade(Mask().rect(12, 0, 8, 3), ramp(red));   // crest
    drawRoundShield(c, 7, 18, 10, ramp(bronze), ramp(rgb(0x8a5a24)));
    c.outline();
    return c;
}

// Built without a Pose: every part is placed by absolute coordinates, so none of the shared
// helpers' proportions apply.
Canvas titan() {
    Canvas c;
    const Ramp hide = ramp(rgb(0xc08462));
    // A giant filling the whole cell: the arms stand a pixel off the body so the outline parts them.
    c.shade(Mask().rect(10, 21, 5, 6).rect(17, 21, 5, 6), hide);
    c.shade(Mask().rect(9, 27, 6, 3).rect(17, 27, 6, 3), ramp(rgb(0x5a4a3a)));
    c.shade(Mask().poly({{9, 9}, {22, 9}, {24, 12}, {21, 20}, {10, 20}, {7, 12}}), hide);
    c.line(12, 13, 15, 14, hide.dark);
    c.line(19, 13, 16, 14, hide.dark);
    c.shade(Mask().rect(9, 18, 14, 4), ramp(rgb(0x6a5030)));   // loincloth
    c.shade(Mask().ellipse(2, 9, 6, 6).rect(2, 12, 4, 8), hide);
    c.shade(Mask().ellipse(1, 19, 6, 5), hide);   // fist
    c.shade(Mask().ellipse(24, 9, 6, 6).rect(26, 12, 4, 5), hide);
    // The club: a tree trunk raised over the shoulder.
    c.shade(Mask().line(27, 18, 29, 4, 3).ellipse(26, 0, 6, 6), ramp(wood));
    c.px(28, 3, woodDark); c.px(28, 10, woodDark);
    // Drawn after the club so the fist covers its grip.
    c.shade(Mask().ellipse(25, 15, 6, 5), hide);   // the fist around it
    c.shade(Mask().ellipse(12, 1, 8, 9), hide);
    c.shade(Mask().ellipse(11, 0, 10, 4).rect(11, 2, 2, 5).rect(19, 2, 2, 5), ramp(rgb(0x2a2430)));   // shaggy hair
    c.fill(Mask().rect(13, 4, 6, 1), hide.dark);   // heavy brow
    c.px(14, 5, rgb(0xffe060)); c.px(17, 5, rgb(0xffe060));
    c.line(15, 8, 16, 8, ink);
    c.outline();
    return c;
}

}  // namespace

// Codes 4 to 8 each build a fresh Canvas; any other code returns a default-constructed Canvas.
Canvas fighter(int code) {
    switch (code) {
    case 4: return bojovnik();
    case 5: return valecnik();
    case 6: return berserkr();
    case 7: return gladiator();
    case 8: return titan();
    default: return Canvas();
    }
}

}  // namespace art

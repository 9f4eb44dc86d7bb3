// Spellcasters, from the village sorcerer to Darion himself. Glows go on after the outline so
// they stay soft.
#include "figure.h"
#include "monsters.h"

namespace art {

namespace {

const Ramp skinR = ramp(skin), woodR = ramp(wood);

Canvas carodej() {
    Canvas c;
    const Pose p;
    drawStaff(c, p.rightHand(), 5, woodR);
    drawRobe(c, p, ramp(blue));
    drawArms(c, p, ramp(blue), skinR);
    drawHead(c, p, skinR);
    drawBeard(c, p, ramp(rgb(0x7a5030)), 15);
    drawEyes(c, p, ink);
    // A pointed hat with a broad brim.
    c.shade(Mask().poly({{16, -1}, {20, 5}, {12, 5}}).rect(9, 5, 14, 2), ramp(navy));
    drawOrb(c, 23, 4, 4, sapphire);
    c.outline();
    return c;
}

Canvas mag() {
    Canvas c;
    const Pose p;
    drawStaff(c, p.rightHand(), 6, ramp(woodDark));
    drawRobe(c, p, ramp(teal));
    c.fill(Mask().rect(15, 12, 2, 17), gold);   // trim down the front
    drawArms(c, p, ramp(teal), skinR);
    // A deep hood: only the eyes show in its shadow.
    c.shade(Mask().ellipse(11, 2, 10, 11).rect(11, 8, 10, 4), ramp(teal));
    c.fill(Mask().ellipse(13, 5, 6, 7), rgb(0x24182e));
    c.px(14, 8, violet); c.px(17, 8, violet);
    drawOrb(c, 23, 4, 5, violet);
    c.outline();
    drawGlow(c, 23, 4, 4, violet);
    return c;
}

Canvas arcimag() {
    Canvas c;
    const Pose p;
    drawStaff(c, p.rightHand(), 6, ramp(gold));
    drawRobe(c, p, ramp(crimson));
    c.fill(Mask().rect(15, 12, 2, 17).rect(7, 28, 18, 1), gold);
    drawArms(c, p, ramp(crimson), skinR);
    drawHead(c, p, ramp(skinPale));
    drawBeard(c, p, ramp(beardWhite), 21);
    drawEyes(c, p, sapphire);
    c.shade(Mask().poly({{15, -2}, {21, 6}, {11, 6}}).rect(10, 5, 12, 2), ramp(crimson));
    c.px(15, 2, gold); c.px(16, 3, flame); c.px(14, 3, gold); c.px(15, 4, gold);
    drawOrb(c, 23, 4, 5, emerald);
    c.outline();
    drawGlow(c, 23, 4, 5, glowGreen);
    for (auto s : {QPoint(27, 1), QPoint(28, 8), QPoint(19, 1)}) c.px(s.x(), s.y(), white);
    return c;
}

Canvas pseudoCarodej() {
    Canvas c;
    // A wraith of a sorcerer: a tattered robe with nobody inside, dissolving towards the hem.
    const Ramp robe = ramp(rgb(0x4a2a6a));
    c.shade(Mask().poly({{12, 12}, {19, 12}, {24, 22}, {26, 27}, {6, 27}, {8, 22}}), robe);
    for (int x = 6; x <= 26; ++x) {
        const int len = 1 + (x * 7 % 5);
        for (int y = 28; y < 28 + len; ++y)
            if (dither(x, y, 0.6)) c.px(x, y, robe.dark);
    }
    c.shade(Mask().rect(6, 13, 4, 4).rect(22, 13, 4, 4), robe);
    c.fill(Mask().ellipse(5, 16, 4, 3).ellipse(23, 16, 4, 3), ramp(skinPale).dark);
    c.shade(Mask().ellipse(11, 2, 10, 11).rect(11, 8, 10, 4), robe);
    c.fill(Mask().ellipse(13, 5, 6, 7), rgb(0x0c0614));
    c.outline(rgb(0x120a1c));
    c.px(14, 8, rgb(0xff60ff)); c.px(17, 8, rgb(0xff60ff));
    drawGlow(c, 16, 8, 3, rgb(0xff40ff));
    drawOrb(c, 16, 18, 5, rgb(0xd040f0));
    drawGlow(c, 16, 18, 6, rgb(0xe060ff));
    return c;
}

Canvas ohnivyMag() {
    Canvas c;
    const Pose p;
    drawRobe(c, p, ramp(fireDeep));
    // Flames licking up the robe from the hem.
    for (int x = 7; x < 25; ++x) {
        const int h = 3 + (x * 5 % 7);
        for (int y = 29 - h; y < 29; ++y)
            if (c.solid(x, y)) c.px(x, y, y < 29 - h + 2 ? flame : fire);
    }
    drawArms(c, p, ramp(fireDeep), ramp(rgb(0x6a3a2a)));
    // Hair of fire: red tongues outside, orange within, white-hot at the roots.
    c.fill(Mask().poly({{9, 9}, {8, 2}, {11, 4}, {12, 0}, {14, 3}, {16, 0}, {18, 3}, {20, 0}, {21, 4}, {24, 2}, {23, 9}}), fireDeep);
    c.fill(Mask().poly({{10, 8}, {10, 4}, {12, 5}, {13, 2}, {15, 4}, {16, 2}, {18, 4}, {20, 2}, {20, 5}, {22, 4}, {22, 8}}), fire);
    c.fill(Mask().poly({{11, 7}, {13, 4}, {16, 5}, {19, 4}, {21, 7}}), flame);
    drawHead(c, p, ramp(rgb(0x6a3a2a)));
    c.fill(Mask().rect(12, 4, 8, 1), flame);
    drawEyes(c, p, flame);
    c.outline(rgb(0x2a0c08));
    drawGlow(c, 23, 20, 5, fire);
    drawOrb(c, 23, 19, 5, flame);
    return c;
}

Canvas darion() {
    Canvas c;
    const Pose p{4, 1};
    const Ramp robe = ramp(rgb(0x281c34));
    // A cape spread wide, lined with blood red.
    c.shade(Mask().poly({{9, 12}, {23, 12}, {29, 29}, {3, 29}}), ramp(crimson));
    c.shade(Mask().poly({{10, 12}, {22, 12}, {27, 29}, {5, 29}}).cut(Mask().poly({{12, 18}, {20, 18}, {23, 29}, {9, 29}})), robe);
    drawStaff(c, {23, 21}, 4, ramp(rgb(0x3a3040)));
    drawRobe(c, p, robe);
    c.fill(Mask().rect(15, 13, 2, 16), crimson);
    c.fill(Mask().rect(11, 12, 10, 1), gold);
    // Wide sleeves lined red, bony hands.
    c.shade(Mask().poly({{10, 12}, {6, 20}, {11, 20}, {12, 14}}).poly({{21, 12}, {25, 20}, {20, 20}, {19, 14}}), robe);
    c.fill(Mask().rect(6, 20, 5, 1).rect(20, 20, 6, 1), crimson);
    c.shade(Mask().rect(7, 21, 3, 2).rect(22, 21, 3, 2), ramp(skinPale));
    // A gaunt grey face with deep sockets.
    c.shade(Mask().ellipse(12, 3, 8, 9), ramp(rgb(0xb0a8b0)));
    c.fill(Mask().rect(13, 7, 2, 2).rect(17, 7, 2, 2), rgb(0x2a1a2a));
    c.fill(Mask().rect(14, 10, 4, 1), rgb(0x4a3a4a));
    // Crown with five spikes.
    c.shade(Mask().rect(11, 2, 10, 3).rect(11, 0, 2, 2).rect(15, -1, 2, 3).rect(19, 0, 2, 2).rect(13, 1, 1, 1).rect(18, 1, 1, 1), ramp(gold));
    c.px(16, 3, ruby);
    c.px(14, 8, glowRed); c.px(17, 8, glowRed);
    // A skull on the staff.
    c.shade(Mask().ellipse(21, 0, 6, 5), ramp(bone));
    c.px(22, 2, ink); c.px(25, 2, ink);
    c.outline();
    drawGlow(c, 14, 8, 2, glowRed);
    drawGlow(c, 17, 8, 2, glowRed);
    drawGlow(c, 23, 2, 4, rgb(0xb040ff));
    // A dark aura around him, under the figure.
    Canvas aura;
    drawGlow(aura, 16, 16, 15, rgb(0x400070));
    drawGlow(aura, 16, 16, 15, rgb(0x400070));
    aura.paste(c);
    return aura;
}

}  // namespace

Canvas caster(int code) {
    switch (code) {
    case 9: return carodej();
    case 10: return mag();
    case 11: return arcimag();
    case 18: return pseudoCarodej();
    case 22: return ohnivyMag();
    case 25: return darion();
    default: return Canvas();
    }
}

}  // namespace art

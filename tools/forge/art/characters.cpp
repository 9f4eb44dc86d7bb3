// The three people who ask the hero for help: the captive bard, the mage Dahak, the dwarf.
#include "figure.h"
#include "monsters.h"

namespace art {

namespace {

const Ramp skinR = ramp(skin);

Canvas bard() {
    Canvas c;
    const Pose p;
    // A minstrel in a parti-coloured tunic, wrists in irons, the chain down to a ball.
    drawLegs(c, p, ramp(rgb(0xd0a030)), ramp(leather));
    c.shade(Mask().rect(12, 21, 3, 6), ramp(red));
    drawTorso(c, p, ramp(red));
    c.shade(Mask().rect(16, 13, 5, 8).rect(16, 12, 4, 1), ramp(rgb(0xe0b030)));
    drawBelt(c, p, leather);
    // Arms brought together in front, the wrists locked.
    c.shade(Mask().poly({{9, 12}, {11, 12}, {15, 19}, {13, 20}}), ramp(red));
    c.shade(Mask().poly({{22, 12}, {20, 12}, {16, 19}, {18, 20}}), ramp(rgb(0xe0b030)));
    c.shade(Mask().rect(14, 19, 4, 2), skinR);
    c.shade(Mask().rect(13, 18, 6, 1), ramp(iron));
    c.shade(Mask().ellipse(22, 25, 6, 5), ramp(blackMetal));
    drawHead(c, p, skinR);
    c.shade(Mask().ellipse(12, 3, 8, 3).rect(12, 5, 2, 4).rect(18, 5, 2, 3), ramp(rgb(0xd8a040)));
    drawEyes(c, p, ink);
    c.px(15, 10, mix(skin, ink, 0.4)); c.px(16, 10, mix(skin, ink, 0.4));
    // A feathered cap, askew.
    c.shade(Mask().poly({{10, 4}, {13, 1}, {20, 1}, {22, 4}}), ramp(green));
    c.shade(Mask().line(20, 2, 26, -2, 2), ramp(rgb(0xe04040)));
    c.outline();
    // The chain goes on after the outline, or the ink would swallow its links.
    for (int k = 0; k < 6; ++k) {
        c.px(18 + k, 20 + k, k % 2 ? iron : silver);
        c.px(19 + k, 20 + k, k % 2 ? silver : blackMetal);
    }
    return c;
}

Canvas dahak() {
    Canvas c;
    const Pose p;
    const Ramp robe = ramp(rgb(0x5a6a9a));
    // A gnarled staff with a mild light.
    c.shade(Mask().line(23, 29, 23, 5, 2).line(22, 5, 20, 2).line(24, 5, 26, 2), ramp(wood));
    drawRobe(c, p, robe);
    c.fill(Mask().rect(15, 12, 2, 17), silver);
    drawArms(c, p, robe, ramp(skinPale));
    drawHead(c, p, ramp(skinPale));
    c.shade(Mask().rect(11, 5, 2, 4).rect(19, 5, 2, 4), ramp(beardWhite));
    drawBeard(c, p, ramp(beardWhite), 24);
    c.fill(Mask().rect(13, 7, 2, 1).rect(17, 7, 2, 1), beardWhite);   // bushy brows
    c.px(14, 8, navy); c.px(17, 8, navy);
    c.outline();
    drawGlow(c, 23, 3, 5, rgb(0xfff4c0));
    c.px(23, 3, white);
    return c;
}

Canvas trpaslik() {
    Canvas c;
    const Pose p{9, 2};
    // Short and broad, an axe on his shoulder, a beard down to his belt.
    c.fill(Mask().line(24, 26, 24, 6), woodDark);
    c.shade(Mask().poly({{24, 5}, {30, 3}, {31, 8}, {30, 13}, {24, 11}}), ramp(steel));
    drawLegs(c, p, ramp(rgb(0x5a6a34)), ramp(woodDark));
    drawTorso(c, p, ramp(rgb(0x7a3a2a)));
    drawBelt(c, p, leather);
    drawArms(c, p, ramp(rgb(0x7a3a2a)), skinR);
    drawHead(c, p, skinR);
    drawBeard(c, p, ramp(rgb(0xc86a28)), 25);
    c.shade(Mask().ellipse(11, 6, 10, 7).rect(11, 10, 10, 2), ramp(iron));
    c.shade(Mask().rect(15, 11, 2, 3), ramp(iron));
    c.px(13, 13, ink); c.px(18, 13, ink);
    c.px(14, 15, skin); c.px(17, 15, skin);
    c.outline();
    return c;
}

}  // namespace

Canvas questFigure(int code) {
    switch (code) {
    case 45: return bard();
    case 47: return dahak();
    case 62: return trpaslik();
    default: return Canvas();
    }
}

}  // namespace art

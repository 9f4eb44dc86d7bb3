// Creatures that are not quite men: elementals, the formless one, the soul thief, the snake man.
#include <cmath>

#include "figure.h"
#include "monsters.h"

namespace art {

namespace {

Canvas elementalBeing() {
    Canvas c;
    // A whirlwind of wind and water, wide at the top and narrowing to a twisting point.
    const Ramp air = ramp(rgb(0x4aa8c8));
    for (int y = 2; y <= 29; ++y) {
        const double half = 12.5 - (y - 2) * 0.4 + 1.2 * std::sin(y / 2.0);
        const double cx = 16 + 2.2 * std::sin(y / 4.5);
        for (int x = int(cx - half); x <= int(cx + half); ++x) {
            const double band = std::sin((x - cx) / half * 2.4 + y * 0.55);
            c.px(x, y, band > 0.75 ? air.shine : band > 0.3 ? air.light : band < -0.6 ? air.dark : air.mid);
        }
    }
    c.fill(Mask().rect(12, 8, 3, 3).rect(18, 8, 3, 3), rgb(0x0c2a3a));
    c.px(13, 9, white); c.px(19, 9, white);
    c.outline(rgb(0x0c2a3a));
    drawGlow(c, 16, 14, 12, qRgba(120, 220, 255, 255));
    for (auto s : {QPoint(4, 4), QPoint(28, 9), QPoint(6, 22), QPoint(26, 24)}) c.px(s.x(), s.y(), glowBlue);
    return c;
}

Canvas elementalWarrior() {
    Canvas c;
    const Pose p;
    // A body of living frost held together by black iron plates.
    const Ramp frost = ramp(rgb(0x5ab8e8)), plate = ramp(blackMetal);
    drawLegs(c, p, frost, plate);
    drawTorso(c, p, frost);
    c.shade(Mask().poly({{11, 13}, {20, 13}, {19, 19}, {12, 19}}), plate);
    c.fill(Mask().line(16, 14, 16, 18), glowBlue);
    drawArms(c, p, frost, frost);
    c.shade(Mask().rect(7, 11, 5, 3).rect(20, 11, 5, 3), plate);   // pauldrons
    drawHead(c, p, frost);
    c.shade(Mask().ellipse(11, 2, 10, 8).cut(Mask().rect(13, 7, 6, 2)), plate);
    c.fill(Mask().rect(13, 7, 6, 2), rgb(0x0a1a2a));
    c.px(14, 7, white); c.px(17, 7, white);
    drawBlade(c, p.rightHand(), 9, ramp(glowBlue), plate);
    c.outline();
    drawGlow(c, 28, 8, 4, glowBlue);
    return c;
}

Canvas pseudoBytost() {
    Canvas c;
    // A heaving mass of violet flesh with too many eyes and feelers.
    const Ramp flesh = ramp(rgb(0x9a3a9a));
    c.shade(Mask().ellipse(4, 9, 24, 21).ellipse(8, 5, 14, 12).rect(4, 24, 24, 5), flesh);
    c.shade(Mask().line(6, 14, 1, 8, 2).line(26, 14, 30, 6, 2).line(10, 8, 8, 2, 2), flesh);
    for (int x = 5; x < 28; x += 3) c.fill(Mask().rect(x, 28, 2, 2), flesh.dark);   // drips
    const int eyes[][3] = {{10, 12, 4}, {18, 9, 5}, {21, 17, 3}, {12, 20, 3}, {7, 17, 2}};
    for (const auto& e : eyes) {
        c.fill(Mask().ellipse(e[0], e[1], e[2], e[2]), rgb(0xf4e860));
        c.px(e[0] + e[2] / 2, e[1] + e[2] / 2, ink);
    }
    c.fill(Mask().rect(12, 25, 9, 2), rgb(0x2a0a22));
    for (int x = 13; x < 21; x += 2) c.px(x, 25, bone);
    c.outline();
    return c;
}

Canvas zlodejDusi() {
    Canvas c;
    // The soul thief: a hooded shroud over a skull, a scythe, and green souls drifting to it.
    const Ramp shroud = ramp(rgb(0x2c2a34));
    c.fill(Mask().line(24, 1, 24, 29), woodDark);
    c.fill(Mask().line(25, 1, 25, 29), wood);
    c.shade(Mask().poly({{11, 9}, {20, 9}, {23, 20}, {25, 29}, {7, 29}, {9, 20}}), shroud);
    for (int x = 7; x <= 25; x += 3) c.px(x, 29, rgb(0x0c0a10));
    c.shade(Mask().rect(7, 11, 3, 8).rect(21, 11, 3, 8), shroud);
    c.fill(Mask().rect(22, 18, 3, 2).rect(7, 19, 3, 2), bone);
    c.shade(Mask().ellipse(10, 2, 12, 12), shroud);
    c.shade(Mask().ellipse(13, 5, 6, 7), ramp(bone));
    c.fill(Mask().rect(14, 7, 2, 2).rect(17, 7, 2, 2), ink);
    c.px(16, 10, ink); c.px(15, 11, ink); c.px(17, 11, ink);
    c.shade(Mask().poly({{23, 0}, {28, 1}, {31, 5}, {31, 9}, {28, 4}, {23, 2}}), ramp(silver));   // the scythe's blade
    c.outline();
    c.px(14, 7, glowGreen); c.px(17, 7, glowGreen);
    for (auto s : {QPoint(4, 10), QPoint(28, 18), QPoint(5, 24)}) {
        drawGlow(c, s.x(), s.y(), 3, glowGreen);
        c.px(s.x(), s.y(), white);
    }
    return c;
}

Canvas hadiMuz() {
    Canvas c;
    const Ramp scales = ramp(rgb(0x4a9a3a)), belly = ramp(rgb(0xd8c878));
    // The coiled tail he rises from.
    c.shade(Mask().ellipse(5, 21, 22, 9), scales);
    c.shade(Mask().ellipse(9, 23, 14, 5), ramp(rgb(0x3a7a2e)));
    c.shade(Mask().line(26, 26, 30, 22, 2), scales);
    // A spear.
    c.fill(Mask().line(24, 28, 24, 4), woodDark);
    c.shade(Mask().poly({{24, 0}, {26, 4}, {24, 6}, {22, 4}}), ramp(steel));
    c.shade(Mask().poly({{11, 10}, {20, 10}, {21, 22}, {10, 22}}), scales);
    c.shade(Mask().rect(13, 12, 5, 10), belly);
    for (int y = 13; y < 22; y += 2) c.line(13, y, 17, y, belly.dark);
    c.shade(Mask().rect(8, 11, 3, 7).rect(21, 11, 3, 7), scales);
    // A cobra's hood around a flat head.
    c.shade(Mask().ellipse(9, 1, 14, 11), ramp(rgb(0x3a7a2e)));
    c.shade(Mask().ellipse(12, 2, 8, 9), scales);
    c.px(13, 5, flame); c.px(18, 5, flame);
    c.px(13, 6, ink); c.px(18, 6, ink);
    c.line(15, 9, 16, 9, ink);
    c.fill(Mask().line(16, 10, 16, 12), red);
    for (int y = 2; y < 12; y += 3) { c.px(10, y + 1, scales.light); c.px(21, y, scales.light); }
    c.outline();
    return c;
}

}  // namespace

Canvas being(int code) {
    switch (code) {
    case 12: return elementalBeing();
    case 13: return elementalWarrior();
    case 17: return pseudoBytost();
    case 19: return zlodejDusi();
    case 20: return hadiMuz();
    default: return Canvas();
    }
}

}  // namespace art

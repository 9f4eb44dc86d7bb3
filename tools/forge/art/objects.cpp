// The adventure screen's object set: what lies or stands on the map, and the item drawings.
#include "art.h"
#include "core/catalogue.h"
#include "figure.h"
#include "monsters.h"

namespace art {

namespace {

Canvas key() {
    Canvas c;
    const Ramp g = ramp(gold);
    // The bow (a ring), the shank down to the lower right and the bit.
    c.shade(Mask().ellipse(4, 4, 11, 11).cut(Mask().ellipse(7, 7, 5, 5)), g);
    c.shade(Mask().line(12, 12, 26, 26, 3), g);
    c.shade(Mask().poly({{20, 24}, {23, 21}, {27, 25}, {24, 28}}).rect(17, 23, 3, 3), g);
    c.outline();
    c.px(6, 6, white);
    return c;
}

// One coin lying flat: a gold ellipse with a darker rim.
void coin(Canvas& c, int x, int y) {
    const Ramp g = ramp(gold);
    c.shade(Mask().ellipse(x, y, 8, 5), g);
    c.line(x + 1, y + 4, x + 6, y + 4, mix(g.dark, ink, 0.3));
    c.px(x + 2, y + 1, rgb(0xfff0a0));
}

Canvas goldPile() {
    Canvas c;
    // A heap of coins laid from the bottom row up, so every coin's rim shows against the next.
    const int heap[][2] = {{3, 24}, {9, 25}, {15, 24}, {21, 25}, {6, 20}, {12, 21}, {18, 20}, {9, 16},
                           {15, 16}, {12, 12}, {22, 21}};
    for (const auto& h : heap) coin(c, h[0], h[1]);
    c.outline();
    for (auto s : {QPoint(14, 13), QPoint(10, 17), QPoint(20, 21)}) c.px(s.x(), s.y(), white);
    return c;
}

Canvas emptiedSpot() {
    Canvas c;
    // Where the heap lay: a faint ring pressed into the ground and two coins left behind.
    c.fill(Mask().ellipse(5, 14, 22, 12).cut(Mask().ellipse(8, 16, 16, 8)), qRgba(30, 20, 10, 70));
    Canvas coins;
    coin(coins, 9, 19);
    coin(coins, 18, 23);
    coins.outline();
    c.paste(coins);
    return c;
}

Canvas signpost() {
    Canvas c;
    const Ramp w = ramp(wood);
    c.shade(Mask().rect(15, 5, 3, 24), w);
    c.shade(Mask().poly({{6, 7}, {24, 7}, {27, 10}, {24, 13}, {6, 13}}), w);
    c.shade(Mask().poly({{8, 15}, {26, 15}, {26, 21}, {8, 21}, {5, 18}}), w);
    c.line(9, 10, 21, 10, w.dark);
    c.line(10, 18, 23, 18, w.dark);
    c.outline();
    return c;
}

Canvas creature(int code) {
    for (auto draw : {fighter, caster, being, brute, questFigure}) {
        Canvas c = draw(code);
        if (!c.solidMask().empty()) return c;
    }
    return Canvas();
}

}  // namespace

QImage objectPicture(int code) {
    switch (code) {
    case 1: return key().image();
    case 2: return goldPile().image();
    case 28: return signpost().image();
    case 38: return emptiedSpot().image();
    default: break;
    }
    for (const core::Vec& v : core::KatalogVeci())
        if (v.ObrazekObjekty == code) return itemPicture(v.KodVeci);
    if (code < 1 || code > 63) return QImage();
    return creature(code).image();
}

}  // namespace art

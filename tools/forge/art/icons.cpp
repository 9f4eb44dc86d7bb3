// The town's panel icons, the portal, the town's crest, the mouse cursor, the trash bin and the
// game's own window icon.
#include <cmath>

#include "art.h"
#include "core/catalogue.h"
#include "figure.h"

namespace art {

namespace {

Canvas coinStack() {
    Canvas c;
    const Ramp g = ramp(gold);
    // Coins stacked up, the top one face up, one more leaning in front.
    for (int k = 0; k < 5; ++k) {
        const int y = 24 - k * 3;
        c.shade(Mask().ellipse(6, y, 16, 6), g);
        c.line(7, y + 4, 20, y + 4, g.dark);
    }
    c.fill(Mask().ellipse(9, 13, 10, 3), g.light);
    c.shade(Mask().ellipse(18, 16, 11, 13), g);
    c.shade(Mask().ellipse(20, 18, 7, 9), ramp(mix(gold, bronze, 0.4)));
    c.outline();
    c.px(21, 19, white);
    return c;
}

Canvas uprightSword() {
    Canvas c;
    const Ramp blade = ramp(steel);
    c.shade(Mask().poly({{14, 4}, {16, 1}, {18, 4}, {18, 20}, {14, 20}}), blade);
    c.line(16, 4, 16, 19, blade.light);
    c.shade(Mask().rect(9, 20, 14, 3), ramp(gold));
    c.shade(Mask().rect(15, 23, 3, 5), ramp(leather));
    c.shade(Mask().ellipse(14, 27, 5, 4), ramp(gold));
    c.outline();
    c.px(16, 21, ruby);
    return c;
}

Canvas magicStar() {
    Canvas c;
    // A wand with a five-pointed star of light at its tip.
    c.shade(Mask().line(5, 28, 14, 19, 2), ramp(woodDark));
    std::vector<QPoint> star;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 4.5 : 11.0;
        star.push_back(QPoint(int(std::lround(19 + r * std::cos(a))), int(std::lround(13 + r * std::sin(a)))));
    }
    c.shade(Mask().poly(star), ramp(rgb(0x8aa8ff)));
    c.fill(Mask().ellipse(17, 11, 4, 4), white);
    c.outline();
    drawGlow(c, 19, 13, 8, glowBlue);
    for (auto s : {QPoint(5, 6), QPoint(29, 25), QPoint(8, 14)}) c.px(s.x(), s.y(), white);
    return c;
}

Canvas heaterShield(int w, int h, const Ramp& field, const Ramp& rim) {
    Canvas c(w, h);
    const int cx = w / 2;
    c.shade(Mask(w, h).poly({{2, 1}, {w - 3, 1}, {w - 3, h / 2}, {cx, h - 2}, {2, h / 2}}), rim);
    c.shade(Mask(w, h).poly({{4, 3}, {w - 5, 3}, {w - 5, h / 2}, {cx, h - 5}, {4, h / 2}}), field);
    return c;
}

Canvas defenceShield() {
    Canvas c = heaterShield(32, 32, ramp(blue), ramp(steel));
    c.fill(Mask().rect(15, 5, 2, 20).rect(7, 11, 18, 2), silver);
    c.outline();
    return c;
}

Canvas portal() {
    // A swirl of blue and violet light inside the 14 px box that shows it.
    Canvas c(16, 16);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            const double dx = x + 0.5 - 7, dy = y + 0.5 - 7, r = std::hypot(dx, dy);
            if (r > 6.6) continue;
            const double swirl = std::sin(std::atan2(dy, dx) * 2 + r * 1.1);
            QRgb col = r < 2.2 ? rgb(0x1a0a3a) : swirl > 0.5 ? glowBlue : swirl > -0.2 ? violet : purple;
            if (r > 5.6) col = navy;
            c.px(x, y, col);
        }
    c.px(5, 4, white);
    return c;
}

Canvas crest() {
    // The town's arms: on blue, a silver chevron under a golden tower, in a golden border.
    Canvas c = heaterShield(48, 48, ramp(navy), ramp(gold));
    c.fill(Mask(48, 48).poly({{6, 30}, {24, 19}, {41, 30}, {41, 35}, {24, 24}, {6, 35}}), silver);
    const Ramp tower = ramp(gold);
    c.shade(Mask(48, 48).rect(19, 8, 10, 11).rect(18, 5, 3, 3).rect(23, 5, 2, 3).rect(27, 5, 3, 3), tower);
    c.fill(Mask(48, 48).rect(23, 13, 2, 6), ink);
    c.outline();
    return c;
}

}  // namespace

QImage townPicture(int index) {
    for (const core::Vec& v : core::KatalogVeci())
        if (v.ObrazekVeci == index) return itemPicture(v.KodVeci);
    switch (index) {
    case 2: return coinStack().image();
    case 3: return uprightSword().image();
    case 4: return magicStar().image();
    case 5: return defenceShield().image();
    case 6: return portal().image();
    case 7: return crest().image();
    default: return QImage();
    }
}

QImage cursorPicture() {
    Canvas c;
    // An arrow of gold whose point is the top-left pixel.
    c.shade(Mask().poly({{1, 1}, {1, 17}, {5, 13}, {8, 20}, {11, 19}, {8, 12}, {13, 12}}), ramp(gold));
    c.outline();
    c.px(0, 0, ink);
    return c.image();
}

QImage gameIconPicture() {
    Canvas c;
    // The logo as a medal: a gold-rimmed disc of night blue with the Holy Sword upright on it.
    c.shade(Mask().ellipse(0, 0, 32, 32), ramp(gold));
    c.shade(Mask().ellipse(3, 3, 26, 26), ramp(navy));
    for (auto s : {QPoint(8, 9), QPoint(23, 7), QPoint(24, 21), QPoint(7, 22)}) c.px(s.x(), s.y(), glowBlue);
    const Ramp blade = ramp(silver);
    c.shade(Mask().poly({{15, 5}, {16, 2}, {17, 5}, {17, 20}, {15, 20}}), blade);
    c.line(16, 5, 16, 19, blade.shine);
    c.shade(Mask().rect(10, 20, 12, 2), ramp(gold));
    c.shade(Mask().rect(15, 22, 3, 5), ramp(leather));
    c.shade(Mask().ellipse(14, 26, 5, 4), ramp(gold));
    c.px(16, 20, ruby);
    const QImage small = c.image();
    // Twice the size, pixel for pixel, so that title bars and task bars scale it down crisply.
    return small.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage trashPicture() {
    Canvas c;
    // A wooden barrel, open at the top, bound with iron hoops.
    const Ramp w = ramp(wood), hoop = ramp(iron);
    c.shade(Mask().ellipse(6, 6, 20, 24).rect(7, 8, 18, 20), w);
    for (int x = 10; x < 24; x += 4) c.line(x, 9, x, 27, w.dark);
    c.fill(Mask().rect(6, 11, 20, 2).rect(6, 23, 20, 2), hoop.mid);
    c.fill(Mask().rect(6, 11, 20, 1).rect(6, 23, 20, 1), hoop.light);
    c.shade(Mask().ellipse(7, 4, 18, 6), w);
    c.fill(Mask().ellipse(9, 5, 14, 4), rgb(0x2a1a12));
    c.outline();
    return c.image();
}

}  // namespace art

// Walls, towers, gates and houses.
#include <cstdlib>

#include "tiles.h"

namespace art {

namespace {

// Stone courses 8 px high whose joints repeat every 32 px, so walls join on every side.
QRgb masonryAt(const Mood& m, int x, int y) {
    // Each pixel is computed from its position alone, and only through x & 31 and y & 31 (with the
    // seed fixed by the land), so adjacent wall tiles continue the same bond with no seam.
    const Ramp& r = m.wall;
    // Which of the four 8 px courses the pixel lies in, and its row inside that course; y = 45
    // gives 45 & 31 = 13, so row 1 and v 5.
    const int row = (y & 31) / 8, v = y & 7;
    int u, bw, brick;
    if (m.land == Grassland) {
        static const int starts[] = {0, 11, 21, 32};   // bricks of 11, 10 and 11 px
        // Each course is shifted 6 px further, so joints stagger; x = 10 in row 1 gives sx 16,
        // brick 1, u = 5 and width 10.
        const int sx = (x + row * 6) & 31;
        brick = sx < 11 ? 0 : sx < 21 ? 1 : 2;
        u = sx - starts[brick];
        bw = starts[brick + 1] - starts[brick];
    } else {
        // Other lands use 16 px bricks shifted 8 px per course, a half bond that repeats every two
        // courses within the 32 px period.
        const int sx = (x + row * 8) & 31;
        bw = 16; brick = sx / 16; u = sx % 16;
    }
    // The tests run in this order: the mortar on the right and bottom wins over the lit top-left
    // edge, and that edge wins over the dark inner bevel.
    if (u == bw - 1 || v == 7) return mix(r.dark, ink, 0.5);
    if (u == 0 || v == 0) return r.light;
    if (u == bw - 2 || v == 6) return r.dark;
    // The tone is keyed by brick and course rather than by pixel, so each brick face keeps one
    // shade; the seed includes the land so the lands differ.
    const double tone = noise(brick, row, 150 + m.land);
    QRgb face = tone < 0.35 ? mix(r.mid, r.dark, 0.3) : tone > 0.8 ? mix(r.mid, r.light, 0.35) : r.mid;
    if (m.land == Grassland && noise(x & 31, y & 31, 151) < 0.04) face = m.leaves.mid;   // moss
    if (m.land == Volcanic && noise(x & 31, y & 31, 152) < 0.015) face = crimson;      // a glint of heat
    return face;
}

// A round body lit from the left: lit, mid and shadowed columns with dithered steps.
void cylinder(Canvas& c, const Mask& body, const Ramp& r) {
    // Only pixels inside the mask are painted, so bodies that are not rectangles scan their
    // bounding box and skip the rest.
    const QRect b = body.bounds();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!body.has(x, y)) continue;
            // t is the pixel centre's fraction across the width; in a 20 px body the fourth column
            // gives t = 0.175 and a dither weight of (0.35 − 0.175) × 5 = 0.875 between mid and
            // light.
            const double t = (x - b.left() + 0.5) / b.width();
            QRgb col = r.mid;   // the far left rim stays mid: the light strikes a little inside it
            if (t >= 0.15 && t < 0.35) col = dither(x, y, (0.35 - t) * 5) ? r.mid : r.light;
            else if (t >= 0.35 && t < 0.45) col = r.light;
            else if (t > 0.82) col = r.dark;
            else if (t > 0.68) col = dither(x, y, (t - 0.68) * 7) ? r.dark : r.mid;
            c.px(x, y, col);
        }
}

}  // namespace

Canvas wallTile(const Mood& m) {
    Canvas c;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) c.px(x, y, masonryAt(m, x, y));
    return c;
}

Canvas towerTile(const Mood& m) {
    // The tower is drawn on its own canvas t, so the outline traces only the tower before it is
    // pasted over the wall.
    Canvas c = wallTile(m);
    Canvas t;
    const Ramp r = ramp(mix(m.wall.mid, m.wall.light, 0.2));
    cylinder(t, Mask().rect(6, 8, 20, 24), r);
    // Dark bands every 5 rows darken the cylinder shading already in t, so the stone courses
    // follow the round form.
    for (int y = 12; y < 32; y += 5)
        for (int x = 6; x < 26; ++x) t.px(x, y, mix(t.at(x, y), ink, 0.35));
    // Battlements: a parapet with four merlons.
    cylinder(t, Mask().rect(4, 5, 24, 4), r);
    // The merlons start at x = 4, 11, 18 and 25 and are 4 px wide, leaving 3 px gaps.
    for (int k = 0; k < 4; ++k) cylinder(t, Mask().rect(4 + k * 7, 1, 4, 4), r);
    t.fill(Mask().rect(5, 8, 22, 1), r.dark);
    // The window: dark, or burning red in the volcanic land.
    const Mask window = Mask().rect(14, 15, 4, 7).ellipse(14, 13, 4, 4);
    t.fill(window, m.land == Volcanic ? crimson : ink);
    if (m.land == Volcanic) t.fill(Mask().rect(15, 16, 2, 5), glowRed);
    t.outline();
    c.paste(t);
    return c;
}

Canvas gateTile(const Mood& m, bool open) {
    Canvas c = wallTile(m);
    // A rectangle topped by an ellipse gives the rounded arch; the same mask clips the doors, the
    // bars and the glow.
    const Mask opening = Mask().rect(8, 12, 16, 20).ellipse(8, 4, 16, 17);
    Canvas g;
    // The arch: a ring of dressed stones around the opening.
    const Ramp arch = ramp(mix(m.wall.mid, m.wall.light, 0.35));
    g.shade(Mask().rect(5, 12, 22, 20).ellipse(5, 1, 22, 23).cut(opening), arch);
    for (auto seam : {QPoint(8, 6), QPoint(12, 2), QPoint(19, 2), QPoint(23, 6)})
        g.line(seam.x(), seam.y(), (seam.x() * 2 + 16) / 3, (seam.y() * 2 + 12) / 3, arch.dark);
    for (int y = 16; y < 32; y += 6) { g.px(6, y, arch.dark); g.px(7, y, arch.dark); g.px(24, y, arch.dark); g.px(25, y, arch.dark); }
    const bool ironGate = m.land == Volcanic;
    if (!open) {
        if (ironGate) {
            g.fill(opening, rgb(0x120c10));
            Mask bars;
            // Bars are laid across the whole tile and then kept only inside the opening, so they
            // stop at the arch.
            for (int x = 9; x < 24; x += 3) bars.rect(x, 0, 2, 32);
            for (int y = 11; y < 32; y += 7) bars.rect(0, y, 32, 1);
            g.fill(bars.keep(opening), m.rock.light);
            for (int x = 10; x < 24; x += 3) g.line(x, 4, x, 31, m.rock.mid);
        } else {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    if (!opening.has(x, y)) continue;
                    // The opening starts at x = 8, so u is never negative; planks are 4 px wide,
                    // and column 15 is dark as the meeting line of the two leaves.
                    const int u = (x - 8) % 4;
                    g.px(x, y, x == 15 ? m.wood.dark : u == 3 ? m.wood.dark : u == 0 ? m.wood.light : m.wood.mid);
                }
            g.fill(Mask().rect(8, 15, 16, 2).rect(8, 26, 16, 2), rgb(0x3a3a44));
            g.px(14, 21, gold); g.px(17, 21, gold);
        }
    } else {
        // Open: the light of the way out, and the doors or the raised grille at the sides.
        const QRgb glowIn = ironGate ? rgb(0xff5020) : m.land == Desert ? rgb(0xfff0c0) : rgb(0xfff6d0);
        const QRgb glowOut = ironGate ? rgb(0x5a0c08) : m.land == Desert ? rgb(0xc89a58) : rgb(0xb09050);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (opening.has(x, y)) {
                    // Brightest low in the middle; two steps out to the jambs, dithered only where they meet.
                    const double d = std::abs(x - 15.5) / 8 + (31 - y) / 40.0;
                    const QRgb middle = mix(glowIn, glowOut, 0.5);
                    const bool outer = d > 0.75 || (d > 0.65 && dither(x, y, (d - 0.65) / 0.1));
                    const bool inner = d < 0.3 || (d < 0.4 && dither(x, y, (0.4 - d) / 0.1));
                    g.px(x, y, outer ? glowOut : inner ? glowIn : middle);
                }
        if (ironGate) {
            for (int x = 9; x < 24; x += 3) { g.px(x, 5, m.rock.light); g.px(x, 6, m.rock.mid); }
            g.fill(Mask().rect(8, 4, 16, 1), m.rock.mid);
        } else {
            g.shade(Mask().rect(8, 12, 3, 20), m.wood);
            g.shade(Mask().rect(21, 12, 3, 20), m.wood);
        }
    }
    g.outline();
    c.paste(g);
    return c;
}

Canvas house(const Mood& m) {
    Canvas c;
    switch (m.land) {
    case Grassland: {
        const Ramp& w = m.wood;
        for (int y = 15; y <= 28; ++y)
            for (int x = 5; x <= 26; ++x)
                c.px(x, y, (y - 15) % 3 == 2 ? w.dark : (y - 15) % 3 == 0 ? w.light : w.mid);
        c.fill(Mask().rect(5, 15, 22, 1), w.dark);
        c.shade(Mask().rect(21, 2, 4, 8), m.rock);   // chimney
        const Ramp roof = ramp(rgb(0xa03c2c));
        c.shade(Mask().poly({{2, 17}, {16, 4}, {29, 17}}), roof);
        // Only roof-coloured pixels are darkened, so the chimney and walls keep their shading
        // under these lines.
        for (int y = 9; y < 17; y += 3)
            for (int x = 0; x < 32; ++x)
                if (c.at(x, y) == roof.mid || c.at(x, y) == roof.light) c.px(x, y, roof.dark);
        c.shade(Mask().rect(14, 21, 5, 8), ramp(woodDark));
        c.px(17, 25, gold);
        c.fill(Mask().rect(8, 19, 4, 4), rgb(0xffe08a));
        c.fill(Mask().rect(9, 19, 1, 4).rect(8, 20, 4, 1), w.dark);
        c.fill(Mask().rect(22, 19, 3, 4), rgb(0xffe08a));
        break;
    }
    case Desert: {
        const Ramp adobe = ramp(rgb(0xd8a470));
        c.shade(Mask().rect(4, 12, 24, 17), adobe);
        c.shade(Mask().rect(6, 5, 11, 8), adobe);
        c.fill(Mask().rect(4, 11, 24, 1).rect(6, 4, 11, 1), adobe.shine);
        for (int x : {7, 11, 15}) c.px(x, 6, m.wood.dark);
        for (int x : {6, 12, 18, 24}) c.px(x, 13, m.wood.dark);
        c.fill(Mask().rect(13, 20, 6, 9).ellipse(13, 18, 6, 5), rgb(0x3a2418));
        c.fill(Mask().rect(21, 16, 3, 3).rect(9, 7, 3, 3).rect(7, 17, 3, 3), rgb(0x3a2418));
        break;
    }
    case Volcanic: {
        const Ramp& s = m.wall;
        Canvas body;
        cylinder(body, Mask().rect(6, 17, 20, 12), s);
        // Courses are 4 rows high, and the vertical joints shift 3 px per course with a period of
        // 6.
        for (int y = 17; y < 29; ++y)
            for (int x = 6; x < 26; ++x)
                if (((y - 17) % 4 == 3) || ((x + (y - 17) / 4 * 3) % 6 == 5)) body.px(x, y, mix(s.dark, ink, 0.4));
        c.paste(body);
        const Ramp roof = ramp(rgb(0x2e2a30));
        c.shade(Mask().poly({{3, 18}, {16, 3}, {28, 18}}), roof);
        c.fill(Mask().rect(13, 21, 5, 8).ellipse(13, 19, 5, 5), crimson);
        c.fill(Mask().rect(14, 23, 3, 6), glowRed);
        break;
    }
    }
    // For a land outside the three cases, the canvas is returned empty.
    return c;
}

}  // namespace art

// What stands or lies about the land: ruins, logs and bones, the well and the statue.
#include "tiles.h"

namespace art {

namespace {

// A small skull, 6 x 5, with its eye holes.
void skull(Canvas& c, int x, int y, QRgb eyes = ink) {
    c.shade(Mask().ellipse(x, y, 6, 5).rect(x + 1, y + 4, 4, 1), ramp(bone));
    c.px(x + 1, y + 2, eyes);
    c.px(x + 4, y + 2, eyes);
    c.px(x + 2, y + 4, ink);
    c.px(x + 3, y + 4, ink);
}

// Broken masonry: stones in courses, cut off along a jagged top.
void brokenWall(Canvas& c, const Mask& shape, const Ramp& r) {
    c.shade(shape, r);
    const QRect b = shape.bounds();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (shape.has(x, y) && ((y - b.top()) % 5 == 4 || ((x + (y - b.top()) / 5 * 3) % 7 == 6)))
                c.px(x, y, r.dark);
}

}  // namespace

Canvas ruins(const Mood& m) {
    Canvas c;
    const Ramp& r = m.wall;
    switch (m.land) {
    case Grassland:
    case Volcanic: {
        brokenWall(c, Mask().poly({{2, 28}, {2, 17}, {6, 14}, {9, 18}, {13, 15}, {17, 19}, {19, 28}}), r);
        brokenWall(c, Mask().poly({{21, 28}, {21, 6}, {24, 4}, {27, 7}, {27, 28}}), r);
        c.shade(Mask().rect(9, 25, 6, 4), m.rock);
        if (m.land == Grassland) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (c.solid(x, y) && noise(x, y, 161) < 0.12) c.px(x, y, m.leaves.mid);
        } else {
            // Burnt: soot over the stones, a charred beam and live embers.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (c.solid(x, y) && noise(x, y, 162) < 0.3) c.px(x, y, rgb(0x1c1618));
            c.fill(Mask().line(4, 26, 17, 21, 2), rgb(0x241a16));
            for (auto p : {QPoint(7, 25), QPoint(12, 23), QPoint(16, 22), QPoint(23, 26)}) c.px(p.x(), p.y(), fire);
        }
        break;
    }
    case Desert: {
        // A column and a wall corner half under the sand.
        brokenWall(c, Mask().poly({{3, 26}, {3, 14}, {8, 12}, {12, 15}, {15, 13}, {15, 26}}), r);
        c.shade(Mask().rect(20, 5, 6, 22), r);
        c.shade(Mask().rect(18, 3, 10, 3), r);
        for (int y = 8; y < 26; y += 1) c.px(22, y, r.dark);
        const Ramp sand = m.ground;
        c.shade(Mask().ellipse(0, 21, 32, 14), sand);
        break;
    }
    }
    return c;
}

Canvas remains(const Mood& m) {
    Canvas c;
    switch (m.land) {
    case Grassland: {
        // A fallen log, its cut end showing the rings.
        const Ramp& w = m.wood;
        c.shade(Mask().rect(3, 15, 23, 9).ellipse(1, 15, 5, 9), w);
        for (int x = 5; x < 25; x += 4) c.px(x, 18 + (x % 3), w.dark);
        c.shade(Mask().ellipse(23, 14, 7, 11), ramp(rgb(0xd0a070)));
        c.fill(Mask().ellipse(25, 17, 3, 5), rgb(0xa87040));
        c.px(26, 19, rgb(0xd0a070));
        c.shade(Mask().line(10, 15, 8, 10, 2), w);
        for (int x = 4; x < 20; x += 5) c.px(x, 15, m.leaves.light);
        break;
    }
    case Desert: {
        const Ramp b = ramp(bone);
        skull(c, 4, 12);
        c.fill(Mask().line(10, 16, 23, 18), b.mid);
        for (int x = 12; x < 21; x += 2) {
            c.px(x, 14, b.light); c.px(x, 15, b.mid);
            c.px(x, 19, b.mid); c.px(x, 20, b.dark);
        }
        c.fill(Mask().line(23, 18, 28, 14).line(23, 18, 28, 23).line(11, 17, 7, 22), b.mid);
        c.shade(Mask().ellipse(15, 20, 16, 6), m.ground);   // a drift over the hips
        break;
    }
    case Volcanic: {
        const int pile[][2] = {{4, 24}, {10, 24}, {16, 24}, {22, 24}, {7, 19}, {13, 19}, {19, 19}, {10, 14}, {16, 14}, {13, 9}};
        for (const auto& p : pile) skull(c, p[0], p[1], p[1] == 9 ? glowRed : ink);
        break;
    }
    }
    return c;
}

Canvas landmark(const Mood& m) {
    Canvas c;
    if (m.land == Grassland) {
        // The well: a stone ring, dark water, a little roof on two posts, the bucket on its rope.
        c.shade(Mask().rect(7, 7, 2, 14).rect(23, 7, 2, 14), m.wood);
        c.shade(Mask().ellipse(5, 17, 22, 12), m.rock);
        c.fill(Mask().ellipse(8, 18, 16, 6), rgb(0x18203a));
        c.px(12, 20, m.water.light);
        for (int x = 6; x < 26; x += 4) c.px(x, 24, m.rock.dark);
        c.shade(Mask().poly({{3, 9}, {16, 1}, {28, 9}}), ramp(rgb(0xa03c2c)));
        c.fill(Mask().line(8, 10, 24, 10), m.wood.dark);
        c.line(16, 10, 16, 15, cloth);
        c.shade(Mask().rect(14, 15, 4, 4), m.wood);
    } else {
        // The statue: a robed figure with a spear on a block of stone.
        const Ramp& s = m.wall;
        c.shade(Mask().rect(9, 22, 14, 7), s);
        c.fill(Mask().rect(9, 22, 14, 1), s.shine);
        const Ramp f = ramp(mix(s.mid, stone, 0.4));
        c.shade(Mask().ellipse(14, 3, 5, 5).poly({{12, 21}, {13, 9}, {19, 9}, {20, 21}}), f);
        c.shade(Mask().rect(10, 9, 3, 7), f);
        c.fill(Mask().line(22, 1, 22, 21), f.dark);
        c.shade(Mask().rect(19, 10, 3, 3), f);
    }
    return c;
}

}  // namespace art

// Living and rocky scenery: trees, boulders, the thicket, hills and bushes.
#include "tiles.h"

namespace art {

namespace {

// Leafy masses: shaded as one body, then broken up into lit and shadowed leaf clumps.
void foliage(Canvas& c, const Mask& m, const Ramp& r, int seed) {
    // Shades the whole mask as one body before speckling, so the ramp's shading sets the base
    // tones that the clumps then break up.
    c.shade(m, r);
    const QRect b = m.bounds();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            // Only pixels whose upper-left and lower-right neighbours are also in the mask get
            // speckles, leaving those diagonal edge pixels as the shading left them.
            if (!m.has(x, y) || !m.has(x + 1, y + 1) || !m.has(x - 1, y - 1)) continue;
            // t runs from 0 at the top-left of the bounds towards 1 at the bottom-right: for
            // bounds 20 by 16, a pixel 10 right and 8 down gives t = 18 / 36 = 0.5, so its
            // low-noise clump is dark, while lit clumps (t below 0.45) and shine pixels (noise 0.1
            // to 0.14, t below 0.3) gather to the upper left.
            const double t = double(x - b.left() + y - b.top()) / (b.width() + b.height());
            const double n = noise(x, y, seed);
            if (n < 0.1) c.px(x, y, t < 0.45 ? r.light : r.dark);
            else if (n < 0.14 && t < 0.3) c.px(x, y, r.shine);
        }
}

Canvas leafyTree(const Mood& m) {
    Canvas c;
    // The trunk is shaded first so the three foliage ellipses cover its top.
    c.shade(Mask().rect(14, 19, 4, 10).rect(12, 27, 8, 2), m.wood);
    foliage(c, Mask().ellipse(6, 2, 20, 16).ellipse(3, 8, 13, 12).ellipse(16, 8, 13, 12), m.leaves, 111);
    return c;
}

Canvas palm(const Mood& m) {
    Canvas c;
    // A leaning ringed trunk.
    for (int y = 10; y <= 28; ++y) {
        // Integer division shifts the trunk one column right every six rows up: y 28 gives x 14, y
        // 22 gives 15, y 10 gives 17.
        const int x = 14 + (28 - y) / 6;
        // Rows divisible by 3 are one step darker, drawing the rings; the third column is always
        // dark as the trunk's shaded side.
        c.px(x, y, (y % 3) ? m.wood.mid : m.wood.dark);
        c.px(x + 1, y, (y % 3) ? m.wood.light : m.wood.mid);
        c.px(x + 2, y, m.wood.dark);
    }
    // Fronds drooping from the crown.
    const Ramp& l = m.leaves;
    const int fronds[][4] = {{17, 9, 4, 12}, {17, 9, 30, 12}, {17, 9, 8, 4}, {17, 9, 26, 3}, {17, 9, 17, 1}};
    for (const auto& f : fronds) {
        Mask frond;
        // Each frond bends at a point halfway across in x, 3 rows above its tip when the tip is
        // higher than the start and 1 row above it otherwise: for {17, 9, 4, 12} the bend is at
        // (10, 11), for {17, 9, 8, 4} at (12, 1), so rising fronds peak and then droop to their
        // tip.
        frond.line(f[0], f[1], (f[0] + f[2]) / 2, f[3] - 3 + (f[1] > f[3] ? 0 : 2), 2)
             .line((f[0] + f[2]) / 2, f[3] - 3 + (f[1] > f[3] ? 0 : 2), f[2], f[3], 2);
        c.shade(frond, l);
    }
    // Drawn after the fronds so the two small crown ellipses sit on top, using a ramp from a fixed
    // colour rather than the mood.
    c.shade(Mask().ellipse(15, 9, 3, 3).ellipse(18, 10, 3, 3), ramp(rgb(0x7a5028)));
    return c;
}

Canvas deadTree(const Mood& m) {
    Canvas c;
    const Ramp& w = m.wood;
    c.shade(Mask().rect(14, 14, 4, 15).rect(12, 27, 8, 2), w);
    // Branches are filled flat in the mid wood tone over the shaded trunk, limbs 2 px wide and
    // their forks 1 px.
    c.fill(Mask().line(15, 15, 8, 7, 2).line(10, 9, 6, 9).line(16, 14, 24, 5, 2).line(22, 7, 27, 8)
               .line(16, 11, 17, 2, 2).line(17, 4, 20, 1),
           w.mid);
    // Since fill does not shade, light lines along two limbs give them a lit side.
    c.fill(Mask().line(15, 16, 9, 9).line(17, 13, 23, 6), w.light);
    for (auto p : {QPoint(15, 21), QPoint(16, 25), QPoint(9, 8)}) c.px(p.x(), p.y(), fire);
    return c;
}

}  // namespace

// Volcanic, and any land besides grassland and desert, gets the dead tree.
Canvas tree(const Mood& m) {
    switch (m.land) {
    case Grassland: return leafyTree(m);
    case Desert: return palm(m);
    default: return deadTree(m);
    }
}

Canvas boulder(const Mood& m) {
    Canvas c;
    const Ramp& r = m.rock;
    switch (m.land) {
    case Grassland:
        c.shade(Mask().ellipse(4, 11, 20, 17).ellipse(16, 16, 12, 12), r);
        c.fill(Mask().line(12, 16, 14, 21).line(14, 21, 13, 25), r.dark);
        // Leaf-coloured pixels scattered on the rock's upper left.
        for (auto p : {QPoint(8, 13), QPoint(9, 13), QPoint(10, 12), QPoint(20, 18)}) c.px(p.x(), p.y(), m.leaves.light);
        break;
    case Desert:
        c.shade(Mask().ellipse(3, 10, 26, 19), r);
        // Wind-cut layers.
        for (int x = 4; x < 28; ++x) {
            // solid keeps the bands inside the shaded rock; the light row 18 right under the dark
            // row 17 reads as a ledge, and row 23 starts only after x 5.
            if (c.solid(x, 17)) c.px(x, 17, r.dark);
            if (c.solid(x, 23) && x > 5) c.px(x, 23, r.dark);
            if (c.solid(x, 18)) c.px(x, 18, r.light);
        }
        break;
    case Volcanic: {
        // Obsidian breaks in facets with glassy edges.
        c.shade(Mask().poly({{5, 27}, {3, 19}, {9, 9}, {17, 6}, {25, 12}, {28, 21}, {24, 28}}), r);
        // A shine ridge, then a dark polygon over the lower right face, leaving the upper left
        // faces in the ramp's shading.
        c.fill(Mask().line(9, 10, 13, 20).line(13, 20, 24, 14), r.shine);
        c.fill(Mask().poly({{14, 21}, {24, 15}, {27, 21}, {23, 27}, {14, 27}}), r.dark);
        break;
    }
    }
    return c;
}

Canvas thicketTile(const Mood& m) {
    if (m.land == Volcanic) {
        // Jagged rocks standing in glowing cracks.
        Canvas c = deepWater(m);
        const int spikes[][4] = {{-2, 30, 9, 6}, {6, 31, 10, 10}, {14, 30, 8, 3}, {22, 31, 11, 7},
                                 {-4, 15, 8, -6}, {3, 16, 9, -2}, {12, 17, 10, -5}, {21, 15, 9, -4}};
        for (const auto& s : spikes) {
            Canvas rock(32, 32);
            // Each spike is a triangle with its base on row 31 from x 4 to 4 + s[2] and its apex
            // 20 - s[3]/2 rows higher, in its own canvas so it can be outlined alone; pasting at
            // (s[0] - 4, s[1] - 31) moves its left base corner to (s[0], s[1]), so {6, 31, 10, 10}
            // lands at (6, 31), (11, 16), (16, 31).
            rock.shade(Mask().poly({{4, 31}, {4 + s[2] / 2, 31 - 20 + s[3] / 2}, {4 + s[2], 31}}), m.rock);
            rock.outline();
            c.pasteWrap(rock, s[0] - 4, s[1] - 31);
        }
        return c;
    }
    if (m.land == Desert) {
        // Thorny scrub: clumps of dry twigs on the sand, wrapping so the scrub has no seams.
        Canvas c = plainGround(m);
        static const int clumps[][2] = {{2, 2}, {18, 4}, {10, 12}, {26, 15}, {2, 20}, {17, 23}};
        const Ramp dry = ramp(rgb(0x8a8040));
        for (const auto& k : clumps) {
            Canvas clump(32, 32);
            clump.shade(Mask().ellipse(10, 14, 11, 7), dry);
            clump.fill(Mask().line(10, 20, 12, 11).line(15, 20, 16, 9).line(20, 20, 23, 12).line(9, 16, 22, 15), m.wood.dark);
            for (auto p : {QPoint(12, 10), QPoint(16, 8), QPoint(23, 11), QPoint(9, 15), QPoint(22, 14)}) clump.px(p.x(), p.y(), bone);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (clump.at(x, y) == dry.mid && noise(x, y, 125) < 0.2) clump.px(x, y, dry.light);
            clump.outline();
            // The offset puts the clump's ellipse corner at (k[0] + 2, k[1] + 6).
            c.pasteWrap(clump, k[0] - 8, k[1] - 8);
        }
        return c;
    }
    // Dense forest: crowns in rows, the lower ones over the upper ones, wrapping at the sides.
    Canvas c(32, 32, mix(m.leaves.dark, ink, 0.45));
    static const int crowns[][2] = {{0, -2}, {16, 0}, {8, 6}, {24, 8}, {0, 14}, {16, 16}, {8, 22}, {24, 24}};
    for (const auto& k : crowns) {
        Canvas crown(32, 32);
        // The seed changes with the crown's position, though {8, 6} and {0, 14} both give 135.
        foliage(crown, Mask().ellipse(6, 6, 20, 18), m.leaves, 121 + k[0] + k[1]);
        crown.outline();
        // The offset puts the ellipse's left edge at k[0] - 10, so crowns at x 0 wrap across the
        // left side.
        c.pasteWrap(crown, k[0] - 16, k[1] - 12);
    }
    return c;
}

Canvas mountain(const Mood& m) {
    Canvas c;
    switch (m.land) {
    case Grassland: {
        // A grassy hill with a rocky crest.
        const Ramp hill = ramp(mix(m.leaves.mid, m.ground.mid, 0.4));
        // Both tall ellipses run far below the tile; cutting rows 29 to 31 gives the hill a flat
        // foot at row 28.
        const Mask body = Mask().ellipse(1, 8, 22, 44).ellipse(11, 14, 21, 36).cut(Mask().rect(0, 29, 32, 3));
        c.shade(body, hill);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (body.has(x, y) && body.has(x, y - 1) && noise(x, y, 131) < 0.07) {
                    c.px(x, y - 1, hill.light);
                    c.px(x, y, hill.dark);
                }
        c.shade(Mask().poly({{6, 13}, {10, 7}, {14, 6}, {16, 11}, {13, 15}}), m.rock);
        c.shade(Mask().poly({{17, 17}, {21, 13}, {25, 16}, {23, 20}}), m.rock);
        c.shade(Mask().poly({{7, 24}, {10, 20}, {13, 24}}), m.rock);
        break;
    }
    case Desert: {
        // A mesa: a flat cap over banded cliffs.
        const Ramp& r = m.rock;
        c.shade(Mask().poly({{1, 28}, {5, 9}, {26, 9}, {30, 28}}), r);
        // Bands on every fourth row from 12 to 24, only where a pixel and both its side neighbours
        // are solid, so they stop one pixel short of each slope.
        for (int y = 12; y < 28; y += 4)
            for (int x = 0; x < 32; ++x)
                if (c.solid(x, y) && c.solid(x - 1, y) && c.solid(x + 1, y)) c.px(x, y, r.dark);
        // The cap is filled over rows 7 to 9 after the bands, its top row in shine.
        c.fill(Mask().rect(5, 7, 22, 3), r.light);
        c.fill(Mask().rect(6, 7, 20, 1), r.shine);
        break;
    }
    case Volcanic: {
        const Ramp& r = m.rock;
        c.shade(Mask().poly({{0, 29}, {12, 9}, {20, 9}, {31, 29}}), r);
        // The crater is two rows in fireDeep with a brighter inner row, then lava streaks run down
        // the flank.
        c.fill(Mask().rect(13, 9, 6, 2), fireDeep);
        c.fill(Mask().rect(14, 9, 4, 1), flame);
        c.fill(Mask().line(15, 11, 13, 18).line(13, 18, 14, 23), fire);
        c.fill(Mask().line(18, 11, 20, 16), fireDeep);
        for (auto e : {QRect(11, 3, 6, 5), QRect(16, 0, 7, 5), QRect(7, 0, 5, 4)})
            c.fill(Mask().ellipse(e.x(), e.y(), e.width(), e.height()), qRgba(120, 112, 118, 200));
        c.fill(Mask().ellipse(12, 3, 3, 2).ellipse(17, 0, 3, 2), qRgba(170, 162, 166, 220));
        break;
    }
    }
    return c;
}

Canvas bush(const Mood& m) {
    Canvas c;
    switch (m.land) {
    case Grassland:
        foliage(c, Mask().ellipse(5, 12, 22, 16).ellipse(9, 8, 14, 12), m.leaves, 141);
        // Each of the six dots is three pixels: red, crimson to its right and a fixed colour
        // above.
        for (auto p : {QPoint(10, 13), QPoint(17, 11), QPoint(21, 17), QPoint(12, 20), QPoint(18, 22), QPoint(8, 18)}) {
            c.px(p.x(), p.y(), red);
            c.px(p.x() + 1, p.y(), crimson);
            c.px(p.x(), p.y() - 1, rgb(0xf07080));
        }
        break;
    case Desert: {
        // A saguaro: a ribbed column with two raised arms.
        const Ramp& g = m.leaves;
        c.shade(Mask().rect(13, 5, 6, 24).ellipse(13, 3, 6, 5), g);
        c.shade(Mask().rect(7, 11, 3, 8).rect(7, 17, 7, 3).ellipse(7, 9, 3, 4), g);
        c.shade(Mask().rect(22, 8, 3, 9).rect(18, 15, 7, 3).ellipse(22, 6, 3, 4), g);
        // A dark pixel on every second row down column 16 draws the ribs.
        for (int y = 6; y < 28; y += 2) c.px(16, y, g.dark);
        for (auto p : {QPoint(12, 9), QPoint(19, 14), QPoint(12, 21), QPoint(19, 24), QPoint(6, 13), QPoint(25, 10)})
            c.px(p.x(), p.y(), bone);
        c.px(15, 2, rgb(0xe870a0));
        c.px(16, 2, rgb(0xf0c838));
        break;
    }
    case Volcanic: {
        const Ramp& w = m.wood;
        Mask twigs;
        twigs.line(16, 28, 16, 12).line(16, 22, 8, 12).line(16, 20, 25, 11).line(16, 16, 11, 8)
             .line(16, 15, 21, 6).line(11, 16, 6, 18).line(21, 16, 27, 18);
        c.fill(twigs, w.mid);
        for (auto p : {QPoint(9, 13), QPoint(13, 10), QPoint(19, 8), QPoint(23, 12), QPoint(7, 17), QPoint(25, 17),
                       QPoint(14, 19), QPoint(18, 23)})
            c.px(p.x(), p.y(), rgb(0xc8b8a0));
        // The dark ellipse is filled last, over the foot of the twigs.
        c.fill(Mask().ellipse(10, 24, 12, 5), w.dark);
        break;
    }
    }
    return c;
}

}  // namespace art

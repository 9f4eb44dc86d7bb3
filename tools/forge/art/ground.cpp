// Ground textures. Everything here wraps at 32 px, so a field of any of them shows no seams.
#include <algorithm>
#include <cmath>

#include "tiles.h"

namespace art {

namespace {

// Every periodic term below divides tau by 32 or 16 per pixel, so each one repeats exactly across
// the 32-pixel tile.
constexpr double tau = 6.283185307179586;

void speckle(Canvas& c, int seed, double share, QRgb colour) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (noise(x, y, seed) < share) c.px(x, y, colour);
}

// Broad soft patches, periodic in 32, so a plain field does not look like wallpaper.
double mottle(int x, int y, int seed) {
    // The terms have periods of 32 in x, 16 in y and 32 along the diagonal, so the value at x + 32
    // or y + 32 equals that at (x, y). The result stays within 0 to 1, and the seed only shifts
    // phases.
    const double a = seed * 1.7;
    return 0.5 + 0.25 * std::sin(tau * x / 32 + a) * std::cos(tau * y / 16 + a * 0.5) +
           0.25 * std::sin(tau * (x + y) / 32 + a * 1.3);
}

void mottled(Canvas& c, int seed, QRgb colour, double from) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (dither(x, y, (mottle(x, y, seed) - from) * 2.5)) c.px(x, y, colour);
}

// Cracks along cell borders: a dark seam with its lower rim catching the light. With `sparse`,
// only some borders crack, which keeps the pattern from reading as paving.
void cracks(Canvas& c, int cells, int seed, QRgb seam, QRgb rim, bool sparse = false) {
    // A pixel lies on a border when its distances to the nearest and second-nearest seeds differ
    // by less than one pixel.
    auto crack = [&](int x, int y) {
        const Cell k = cellAt(x, y, cells, seed);
        // Noise is keyed on the smaller and larger of the two cell ids. Every pixel along one
        // border therefore draws the same value, and the whole border either cracks or stays
        // whole.
        return k.d2 - k.d1 < 1.0 && (!sparse || noise(std::min(k.id, k.id2), std::max(k.id, k.id2), seed) < 0.45);
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (crack(x, y)) c.px(x, y, seam);
            else if (crack(x, y - 1)) c.px(x, y, rim);
        }
}

// Stones or slabs from cells: mortar at the borders, each stone its own tone, bevelled edges.
void cobbles(Canvas& c, int cells, int seed, const Ramp& r, QRgb mortar, double gap) {
    auto joint = [&](int x, int y) {
        const Cell k = cellAt(x, y, cells, seed);
        return k.d2 - k.d1 < gap;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (joint(x, y)) { c.px(x, y, mortar); continue; }
            // Tone is keyed on the cell id alone, so a whole stone takes one of three tones:
            // darker under 0.3, lighter over 0.75, plain in between.
            const double tone = noise(cellAt(x, y, cells, seed).id, 0, seed);
            QRgb face = tone < 0.3 ? mix(r.mid, r.dark, 0.3) : tone > 0.75 ? mix(r.mid, r.light, 0.4) : r.mid;
            // Pixels to the right of or below a joint are lit, and those to the left of or above
            // one are shaded. The lit test runs first, so it wins on stones narrow enough to touch
            // both.
            if (joint(x - 1, y) || joint(x, y - 1)) face = r.light;
            else if (joint(x + 1, y) || joint(x, y + 1)) face = r.dark;
            c.px(x, y, face);
        }
}

}  // namespace

Cell cellAt(int x, int y, int n, int seed) {
    // The double modulo maps any integer, negative ones included, into 0 to 31, so callers may
    // probe outside the tile.
    x = ((x % 32) + 32) % 32;
    y = ((y % 32) + 32) % 32;
    const double s = 32.0 / n;
    const int cx = int(x / s), cy = int(y / s);
    Cell best{1e9, 1e9, 0, 0};
    for (int j = cy - 1; j <= cy + 1; ++j)
        for (int i = cx - 1; i <= cx + 1; ++i) {
            // Indices wrap only for the noise lookups and the id; seed positions use the unwrapped
            // i and j. A neighbour across the tile edge therefore sits at its true distance, for
            // instance at a negative x.
            const int wi = (i + n) % n, wj = (j + n) % n;
            // Each seed is jittered within the middle 60% of its cell.
            const double sx = (i + 0.2 + 0.6 * noise(wi, wj, seed)) * s;
            const double sy = (j + 0.2 + 0.6 * noise(wi, wj, seed + 1)) * s;
            const double d = std::hypot(x + 0.5 - sx, y + 0.5 - sy);
            if (d < best.d1) best = {d, best.d1, wj * n + wi, best.id};
            else if (d < best.d2) { best.d2 = d; best.id2 = wj * n + wi; }
        }
    return best;
}

Canvas plainGround(const Mood& m) {
    Canvas c(32, 32, m.ground.mid);
    const Ramp& g = m.ground;
    switch (m.land) {
    case Grassland:
        mottled(c, 3, mix(g.mid, g.dark, 0.35), 0.55);
        // Short blades: a lit tip over a shadowed root.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (noise(x, y, 11) < 0.06) {
                    c.pxWrap(x, y, g.light);
                    c.pxWrap(x, y + 1, mix(g.mid, g.dark, 0.6));
                }
        break;
    case Desert:
        mottled(c, 5, mix(g.mid, g.dark, 0.3), 0.6);
        speckle(c, 12, 0.05, mix(g.mid, g.dark, 0.7));
        speckle(c, 13, 0.03, g.light);
        break;
    case Volcanic:
        mottled(c, 7, mix(g.mid, g.dark, 0.4), 0.55);
        speckle(c, 14, 0.08, g.dark);
        speckle(c, 15, 0.03, g.light);
        break;
    }
    return c;
}

Canvas roughGround(const Mood& m) {
    const Ramp& g = m.ground;
    Canvas c = plainGround(m);
    switch (m.land) {
    case Grassland:
        // Tufts of tall grass on a jittered grid, leaning a little, tips in the light.
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) {
                // A 5 by 5 grid with 6.4-pixel spacing spans the tile, and each tuft is jittered
                // by up to 4 pixels. The base is pushed 4 rows down because the blades grow upward
                // from it.
                const int x = int(i * 6.4 + noise(i, j, 21) * 4), y = int(j * 6.4 + noise(i, j, 22) * 4) + 4;
                for (int b = -1; b <= 1; ++b) {
                    const int len = b == 0 ? 5 : 3;
                    for (int k = 0; k < len; ++k) {
                        // Side blades step outward by k / 2 + 1 columns, so they lean: k 0 and 1
                        // sit one column out and k 2 two columns out. The middle blade stays
                        // straight and rises 5 rows.
                        const int bx = x + b * (k / 2 + 1) * (b != 0);
                        c.pxWrap(bx, y - k, k == len - 1 ? g.light : k == 0 ? g.dark : mix(g.mid, g.dark, 0.5));
                    }
                }
            }
        break;
    case Desert:
        // Ripples across the dune: a lit crest with its shadow under it.
        for (int x = 0; x < 32; ++x)
            for (int k = 0; k < 4; ++k) {
                // Four ripples are based at rows 3, 11, 19 and 27. Each swings by at most 2 rows
                // once the 1.6 amplitude is rounded, and the x term has period 32, so each ripple
                // meets itself across the seam.
                const int y = k * 8 + 3 + int(std::lround(1.6 * std::sin(tau * x / 32 + k * 1.9)));
                c.pxWrap(x, y, g.light);
                c.pxWrap(x, y + 1, mix(g.mid, g.dark, 0.6));
            }
        break;
    case Volcanic:
        cracks(c, 3, 31, g.dark, mix(g.mid, g.light, 0.5), true);
        break;
    }
    return c;
}

Canvas darkGround(const Mood& m) {
    const Ramp& s = m.soil;
    Canvas c(32, 32, s.mid);
    switch (m.land) {
    case Grassland:
        mottled(c, 9, s.dark, 0.5);
        // Cushions of moss: small lit bumps.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (noise(x, y, 41) < 0.07) {
                    c.pxWrap(x, y, s.light);
                    c.pxWrap(x + 1, y, mix(s.mid, s.light, 0.5));
                    c.pxWrap(x, y + 1, s.dark);
                }
        break;
    case Desert:
        speckle(c, 42, 0.06, mix(s.mid, s.light, 0.4));
        cracks(c, 4, 43, s.dark, s.light);
        break;
    case Volcanic:
        mottled(c, 11, s.dark, 0.5);
        speckle(c, 44, 0.06, rgb(0x1e1616));
        speckle(c, 45, 0.012, rgb(0xa83818));
        break;
    }
    return c;
}

Canvas pavedGround(const Mood& m) {
    // No base fill is needed, since each branch writes every pixel of the tile.
    Canvas c(32, 32);
    switch (m.land) {
    case Grassland:
        cobbles(c, 5, 51, m.rock, m.rock.dark, 1.3);
        break;
    case Desert: {
        // Sandstone slabs in courses of 8 px, each course shifted.
        const Ramp& r = m.wall;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // row picks the 16-row course, and the second course is shifted by 8 columns,
                // wrapping through % 32. u and v are the pixel's place inside its 16 by 16 slab,
                // and the tone is keyed on the slab's index in its course.
                const int row = y / 16, sx = (x + row * 8) % 32, w = 16;
                const int u = sx % w, v = y % 16;
                const double tone = noise((sx / w), row, 53);
                QRgb face = tone < 0.4 ? mix(r.mid, r.dark, 0.25) : r.mid;
                // The dark test runs first, so a slab's corner pixels at (15, 0) and (0, 15) come
                // out dark.
                if (u == w - 1 || v == 15) face = r.dark;
                else if (u == 0 || v == 0) face = r.light;
                c.px(x, y, face);
            }
        speckle(c, 54, 0.04, mix(m.wall.mid, m.wall.dark, 0.5));
        break;
    }
    case Volcanic:
        cobbles(c, 3, 55, m.path, rgb(0x18141c), 1.2);
        break;
    }
    return c;
}

Canvas deepWater(const Mood& m) {
    const Ramp& w = m.water;
    Canvas c(32, 32, w.mid);
    if (m.land == Volcanic) {
        // Lava: slow folds of molten rock, hottest along their crests, crusting in the troughs.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double u = tau * x / 32, v = tau * y / 32;
                // Two warped sine waves whose arguments use only whole multiples of u and v, so
                // the field repeats every 32 pixels.
                const double f = std::sin(2 * u + v + 1.5 * std::sin(2 * v)) + 0.6 * std::sin(u - 2 * v + 2 * std::cos(2 * u));
                QRgb col = w.mid;
                // Each band has a dithered fringe below its hard threshold. At f 1.1 the flame
                // level is (1.1 - 1.05) / 0.15, about 0.33, and where dither declines the pixel
                // falls through to the light band, since f exceeds 0.7.
                if (f > 1.2 || (f > 1.05 && dither(x, y, (f - 1.05) / 0.15))) col = flame;
                else if (f > 0.7 || (f > 0.55 && dither(x, y, (f - 0.55) / 0.15))) col = w.light;
                else if (f < -0.9 || (f < -0.7 && dither(x, y, (-0.7 - f) / 0.2))) col = w.dark;
                c.px(x, y, col);
            }
        return c;
    }
    mottled(c, 13, w.dark, 0.5);
    // Wave crests: short lit dashes with a glint, scattered on a jittered grid.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 3; ++i) {
            const int x = int(i * 10.7 + noise(i, j, 62) * 7), y = int(j * 8 + noise(i, j, 63) * 5);
            for (int k = 0; k < 4; ++k) c.pxWrap(x + k, y, w.light);
            c.pxWrap(x + 1, y, w.shine);
            c.pxWrap(x + 1, y + 1, w.dark);
            c.pxWrap(x + 2, y + 1, w.dark);
        }
    return c;
}

Canvas flowerTile(const Mood& m) {
    Canvas c = plainGround(m);
    static const QRgb meadow[] = {white, rgb(0xe8d040), rgb(0xd04860), rgb(0x8cb0f0)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A 3 by 3 grid with 10.7-pixel spacing and up to 6 pixels of jitter. pick scales a
            // third noise value by 4 and indexes meadow for Grassland; for Desert only its parity
            // is used.
            const int x = int(i * 10.7 + 2 + noise(i, j, 71) * 6), y = int(j * 10.7 + 2 + noise(i, j, 72) * 6);
            const int pick = int(noise(i, j, 73) * 4);
            switch (m.land) {
            case Grassland: {
                const QRgb petal = meadow[pick];
                c.px(x, y + 2, m.ground.dark);
                c.px(x - 1, y, petal); c.px(x + 1, y, petal); c.px(x, y - 1, petal); c.px(x, y + 1, petal);
                c.px(x, y, pick == 1 ? rgb(0xb86a20) : rgb(0xf0d050));
                break;
            }
            case Desert:
                // Desert plants only where i + j is even, which is five of the nine grid points.
                if ((i + j) % 2) break;
                c.px(x - 1, y + 1, m.leaves.mid); c.px(x + 1, y + 1, m.leaves.mid); c.px(x, y + 1, m.leaves.dark);
                c.px(x, y, pick % 2 ? rgb(0xe870a0) : rgb(0xf0c838));
                c.px(x - 1, y, pick % 2 ? rgb(0xc04878) : rgb(0xd09020));
                c.px(x, y - 1, pick % 2 ? rgb(0xf8a8c8) : rgb(0xfff0a0));
                break;
            case Volcanic:
                // A red cap on a pale stem, glowing faintly into the ash around it.
                for (int gy = -2; gy <= 2; ++gy)
                    for (int gx = -3; gx <= 3; ++gx) c.px(x + gx, y + gy, qRgba(255, 60, 30, 40));
                c.px(x, y + 1, bone);
                c.px(x - 1, y, red); c.px(x, y, glowRed); c.px(x + 1, y, crimson);
                c.px(x, y - 1, rgb(0xff8870));
                c.px(x - 1, y + 2, ink); c.px(x, y + 2, ink); c.px(x + 1, y + 2, ink);
                break;
            }
        }
    return c;
}

Canvas pebbleTile(const Mood& m) {
    Canvas c = plainGround(m);
    const Ramp& r = m.land == Desert ? m.wall : m.rock;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            if (noise(i, j, 81) < 0.3) continue;
            const int x = i * 8 + 1 + int(noise(i, j, 82) * 5), y = j * 8 + 1 + int(noise(i, j, 83) * 5);
            if (m.land == Volcanic) {
                c.px(x, y, flame); c.px(x + 1, y, fire); c.px(x, y + 1, fireDeep);
                c.px(x - 1, y, qRgba(255, 90, 20, 90)); c.px(x + 2, y, qRgba(255, 90, 20, 60));
                c.px(x, y - 1, qRgba(255, 90, 20, 70));
                continue;
            }
            // A pebble: lit top left, shadowed lower right, and its own small shadow on the ground.
            const bool big = noise(i, j, 84) < 0.5;
            c.px(x, y, r.light);
            c.px(x + 1, y, big ? r.mid : r.dark);
            c.px(x, y + 1, r.dark);
            if (big) { c.px(x + 2, y, r.dark); c.px(x + 1, y + 1, r.dark); }
            c.px(x + 1 + big, y + 1, mix(m.ground.mid, ink, 0.45));
            c.px(x + 1, y + 2, mix(m.ground.mid, ink, 0.45));
        }
    return c;
}

}  // namespace art

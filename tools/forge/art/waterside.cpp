// Shores, bridges and fords: deep water taken pixel for pixel from the water tile, ground from
// the ground tile, so they join both.
#include <cmath>

#include "tiles.h"

namespace art {

namespace {

// Maps a point given along the shore (u) and away from the land (v) to the tile.
QPoint fromShore(int side, int u, int v) {
    switch (side) {
    case 0: return {u, v};
    case 1: return {u, 31 - v};
    case 2: return {v, u};
    default: return {31 - v, u};
    }
}

}  // namespace

Canvas shoreTile(const Mood& m, int side) {
    const Canvas land = plainGround(m), water = deepWater(m);
    // The bank rim in the volcanic land is cooled crust glowing at the lava's edge.
    const bool lava = m.land == Volcanic;
    const QRgb bank = lava ? m.rock.dark : m.land == Desert ? m.shallow.mid : m.path.mid;
    const QRgb bankLow = lava ? fireDeep : m.land == Desert ? m.shallow.dark : m.path.dark;
    const QRgb foam = lava ? flame : m.water.shine;
    Canvas c(32, 32);
    for (int u = 0; u < 32; ++u) {
        const int b = 12 + int(std::lround(1.4 * std::sin(6.283185307179586 * u / 16 + side)));
        for (int v = 0; v < 32; ++v) {
            const QPoint p = fromShore(side, u, v);
            QRgb col;
            if (v < b - 1) col = land.at(p.x(), p.y());
            else if (v == b - 1) col = mix(m.ground.mid, m.ground.dark, 0.8);
            else if (v == b) col = bank;
            else if (v == b + 1) col = bankLow;
            else if (v == b + 2) col = dither(u, 0, 0.5) || lava ? foam : water.at(p.x(), p.y());
            else col = water.at(p.x(), p.y());
            c.px(p.x(), p.y(), col);
        }
    }
    return c;
}

Canvas bridgeTile(const Mood& m, bool eastWest) {
    Canvas c = deepWater(m);
    // Drawn east-west; the north-south bridge is the same deck turned.
    Canvas deck(32, 32);
    const bool stoneDeck = m.land == Volcanic;
    const Ramp& r = stoneDeck ? m.wall : m.wood;
    for (int x = 0; x < 32; ++x) {
        for (int y = 10; y <= 21; ++y) {
            QRgb col = r.mid;
            if (stoneDeck) {
                const int course = (y - 10) / 4, u = (x + course * 3) % 8, v = (y - 10) % 4;
                col = u == 7 || v == 3 ? r.dark : (u == 0 || v == 0) ? r.light : r.mid;
            } else {
                const int u = x % 4;
                col = u == 3 ? r.dark : u == 0 ? r.light : r.mid;
                if (u == 1 && (y == 11 || y == 20)) col = iron;   // nail heads
            }
            deck.px(x, y, col);
        }
        // Rails (wood) or parapets (stone) along both sides, with posts.
        const bool post = stoneDeck ? false : (x % 16 == 1 || x % 16 == 2);
        const Ramp& rail = stoneDeck ? m.rock : m.wood;
        for (int y : {8, 9, 22, 23}) deck.px(x, y, y == 8 || y == 22 ? rail.light : rail.mid);
        if (stoneDeck && x % 8 == 7) { deck.px(x, 8, rail.dark); deck.px(x, 22, rail.dark); }
        if (post) { deck.px(x, 7, rail.light); deck.px(x, 24, rail.dark); deck.px(x, 25, rail.dark); }
        deck.px(x, 24 + post * 2, ink);
        deck.px(x, 7 - post, ink);
    }
    // The deck's shadow on the water below it.
    for (int x = 0; x < 32; ++x)
        for (int y = 25; y < 28; ++y)
            if (!deck.solid(x, y)) deck.px(x, y, qRgba(10, 10, 30, 110 - (y - 25) * 30));
    c.paste(eastWest ? deck : deck.transposed());
    return c;
}

Canvas fordTile(const Mood& m) {
    const Ramp& w = m.shallow;
    Canvas c(32, 32, w.mid);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double n = noise(x, y, 101);
            const Cell k = cellAt(x, y, 4, 102);
            switch (m.land) {
            case Grassland:
                if (n < 0.1) c.px(x, y, w.dark);
                else if (n > 0.93) c.px(x, y, w.light);
                break;
            case Desert:
                if (n < 0.12) c.px(x, y, w.dark);
                else if (n > 0.9) c.px(x, y, w.light);
                break;
            case Volcanic:
                // Cooled lava still shows a dull glow in its cracks.
                if (k.d2 - k.d1 < 0.9) c.px(x, y, rgb(0x8a2a14));
                else if (n < 0.08) c.px(x, y, w.light);
                break;
            }
        }
    if (m.land == Grassland)   // ripples
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const int x = i * 8 + int(noise(i, j, 103) * 5), y = j * 8 + int(noise(i, j, 104) * 6);
                c.pxWrap(x, y, w.shine); c.pxWrap(x + 1, y, w.light); c.pxWrap(x + 2, y, w.light);
            }
    // Stepping stones across both ways.
    static const int stones[][2] = {{2, 12}, {9, 17}, {15, 10}, {22, 15}, {27, 9}, {13, 2}, {16, 23}, {11, 28}};
    const Ramp& r = m.land == Desert ? m.wall : m.rock;
    for (const auto& s : stones) {
        Canvas stone;
        stone.shade(Mask().ellipse(s[0], s[1], 6, 5), r);
        stone.outline();
        c.fill(Mask().ellipse(s[0] + 1, s[1] + 2, 7, 5), qRgba(10, 10, 30, 70));
        c.paste(stone);
    }
    return c;
}

}  // namespace art

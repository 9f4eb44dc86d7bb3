// Paths: every arm is 12 px wide and straight where it crosses a cell side, so any two path
// tiles that share a side meet exactly; between the sides the edges wander a little.
#include <algorithm>
#include <cstdlib>

#include "tiles.h"

namespace art {

namespace {

constexpr int lo = 10, hi = 21;   // first and last path pixel across an arm

// The edge's wander at position t along an arm: none near the cell sides and the middle.
int wander(int t, int seed) {
    if (t < 3 || t > 28 || (t > 8 && t < 23)) return 0;
    const double n = noise(t / 2, 0, seed);
    return n < 0.3 ? -1 : n > 0.7 ? 1 : 0;
}

struct PathShape {
    bool n, e, s, w;

    bool has(int x, int y) const {
        // Outside the cell the path goes on as it leaves it, so edge tests see no false border.
        x = std::clamp(x, 0, 31);
        y = std::clamp(y, 0, 31);
        const bool acrossX = y >= lo + wander(x, 1) && y <= hi + wander(x, 2);   // east-west band
        const bool acrossY = x >= lo + wander(y, 3) && x <= hi + wander(y, 4);   // north-south band
        if (x >= lo && x <= hi && y >= lo && y <= hi) return !outerCorner(x, y);
        if (x > hi && e && acrossX) return true;
        if (x < lo && w && acrossX) return true;
        if (y < lo && n && acrossY) return true;
        if (y > hi && s && acrossY) return true;
        return innerCorner(x, y);
    }
    // Bends are rounded: the outer corner is cut, the inner corner is filled.
    bool outerCorner(int x, int y) const {
        auto near = [x, y](int ox, int oy) { return std::abs(x - ox) + std::abs(y - oy) < 3; };
        return (!n && !w && near(lo, lo)) || (!n && !e && near(hi, lo)) ||
               (!s && !w && near(lo, hi)) || (!s && !e && near(hi, hi));
    }
    bool innerCorner(int x, int y) const {
        auto near = [x, y](int ox, int oy) { return std::abs(x - ox) + std::abs(y - oy) < 3; };
        return (e && s && near(hi + 1, hi + 1)) || (w && s && near(lo - 1, hi + 1)) ||
               (e && n && near(hi + 1, lo - 1)) || (w && n && near(lo - 1, lo - 1));
    }
};

Canvas pathSurface(const Mood& m) {
    const Ramp& p = m.path;
    Canvas c(32, 32, p.mid);
    if (m.land == Volcanic) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Cell k = cellAt(x, y, 4, 91);
                if (k.d2 - k.d1 < 1.0) c.px(x, y, p.dark);
                else if (cellAt(x - 1, y - 1, 4, 91).d2 - cellAt(x - 1, y - 1, 4, 91).d1 < 1.0) c.px(x, y, p.light);
            }
        return c;
    }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double n = noise(x, y, 92);
            if (n < 0.08) c.px(x, y, mix(p.mid, p.dark, 0.6));
            else if (n > 0.95) c.px(x, y, p.light);
        }
    // A few small stones trodden into the path.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (noise(i, j, 93) < 0.35) {
                const int x = i * 8 + int(noise(i, j, 94) * 6), y = j * 8 + int(noise(i, j, 95) * 6);
                c.px(x, y, p.shine);
                c.px(x + 1, y, p.light);
                c.px(x + 1, y + 1, p.dark);
            }
    return c;
}

}  // namespace

Canvas pathTile(const Mood& m, bool north, bool east, bool south, bool west) {
    const PathShape shape{north, east, south, west};
    const Canvas ground = plainGround(m), surface = pathSurface(m);
    Canvas c = ground;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool in = shape.has(x, y);
            const bool edgeAbove = !shape.has(x, y - 1) || !shape.has(x - 1, y);
            const bool edgeBelow = !shape.has(x, y + 1) || !shape.has(x + 1, y);
            if (in) {
                // The path lies a little lower than the ground: its upper rim is in shadow.
                c.px(x, y, edgeAbove ? m.path.dark : edgeBelow ? m.path.light : surface.at(x, y));
            } else if (shape.has(x, y + 1) || shape.has(x + 1, y) || shape.has(x, y - 1) || shape.has(x - 1, y)) {
                c.px(x, y, mix(m.ground.mid, m.ground.dark, 0.8));
            }
        }
    return c;
}

}  // namespace art

/*
 * Draws weapon icons on a canvas from a kind and a finish of materials. Each shape is laid out in
 * a rotated Frame, in units along the weapon and across it, and turned into pixel masks, so one
 * set of coordinates serves any angle. Part helpers such as hilt, blade and axeHead shade those
 * masks in order, later parts covering earlier ones; weapon picks the helpers and frames for each
 * kind, outlines the result and adds the finish's glow. finishOfTier supplies the materials for
 * each tier.
 */
#include "weapons.h"

#include <QPointF>
#include <cmath>
#include <vector>

#include "figure.h"

namespace art {

namespace {

// A weapon's own axes: `along` runs from the grip to the tip, `across` to its left side.
// Shapes are given in these axes and land on the pixel grid at the weapon's angle.
struct Frame {
    // Origin (ox, oy) in pixels and the unit vector of the along axis; uy is negated because image
    // rows grow downwards, so positive degrees turn the weapon up and to the right.
    double ox, oy, ux, uy;
    Frame(double x, double y, double degrees) : ox(x), oy(y) {
        ux = std::cos(degrees * M_PI / 180);
        uy = -std::sin(degrees * M_PI / 180);
    }
    // Adds along times the unit vector and across times that vector turned a quarter to the left,
    // then rounds half up with floor(v + 0.5); in the 45-degree diagonal frame, at(10, 0) gives x
    // = 15.5 + 7.07 -> 23 and y = 16.5 - 7.07 -> 9, the point (23, 9).
    QPoint at(double along, double across) const {
        return QPoint(int(std::floor(ox + along * ux + across * uy + 0.5)),
                      int(std::floor(oy + along * uy - across * ux + 0.5)));
    }
    // Each corner is rounded to the grid before the polygon is built.
    Mask shape(std::initializer_list<QPointF> pts) const {
        std::vector<QPoint> corners;
        for (const QPointF& p : pts) corners.push_back(at(p.x(), p.y()));
        return Mask().poly(corners);
    }
    // A straight bar from `from` to `to` along the axis, `half` wide on each side.
    Mask bar(double from, double to, double half) const {
        return shape({{from, half}, {to, half}, {to, -half}, {from, -half}});
    }
};

const Frame diagonal(15.5, 16.5, 45);
// Axes carry their weight at the top: their haft starts lower so the head stays inside.
const Frame axeDiagonal(17.5, 18.5, 45), axeBack(14.5, 18.5, 135), doubleAxeDiagonal(13.5, 19.5, 45);

void gemAt(Canvas& c, QPoint p, QRgb gem) {
    // A zero gem means the finish has none, so nothing is drawn; otherwise the gem pixel gets a
    // lighter pixel to its left and a darker one below.
    if (!gem) return;
    c.px(p.x(), p.y(), gem);
    c.px(p.x() - 1, p.y(), mix(gem, white, 0.5));
    c.px(p.x(), p.y() + 1, mix(gem, ink, 0.4));
}

// Blades: a lit edge and a shadowed back fall out of the shading; the fuller runs down the middle.
void blade(Canvas& c, const Frame& f, double from, double to, double half, const Ramp& metal) {
    // Parallel sides run from `from` to 2 * half short of the tip, then taper to the point at
    // `to`; the light fuller stops 3 * half short of the tip so it stays inside the taper.
    c.shade(f.shape({{from, half}, {to - half * 2, half}, {to, 0}, {to - half * 2, -half}, {from, -half}}), metal);
    c.fill(Mask().line(f.at(from + 1, 0).x(), f.at(from + 1, 0).y(), f.at(to - half * 3, 0).x(), f.at(to - half * 3, 0).y()),
           metal.light);
}

void hilt(Canvas& c, const Frame& f, double guardAt, double guardHalf, double gripFrom, const Finish& fin) {
    // Grip first, then the guard crossbar two units long centred on guardAt, then the pommel
    // ending 2.5 units before the grip, with the gem placed on the pommel.
    c.shade(f.bar(gripFrom, guardAt, 1), fin.haft);
    c.shade(f.bar(guardAt - 1, guardAt + 1, guardHalf), fin.fitting);
    c.shade(f.bar(gripFrom - 2.5, gripFrom, 1.6), fin.fitting);   // pommel
    gemAt(c, f.at(gripFrom - 1.2, 0), fin.gem);
}

void sword(Canvas& c, const Frame& f, double length, double half, const Finish& fin) {
    // Guard at -9 and blade starting at -8, so a length of 25 puts the tip at 17 along the axis;
    // the sword adds a second gem on the guard.
    hilt(c, f, -9, 5, -16, fin);
    blade(c, f, -8, -8 + length, half, fin.metal);
    gemAt(c, f.at(-9, 0), fin.gem);
}

void axeHead(Canvas& c, const Frame& f, const Finish& fin, bool twoSided) {
    // A bearded blade flaring from the haft to a wide curved edge.
    for (double side : {1.0, -1.0}) {
        // One-sided heads draw only side 1, the loop stopping before the mirrored blade.
        if (side < 0 && !twoSided) break;
        c.shade(f.shape({{6, side}, {6, 3.5 * side}, {2, 6.5 * side}, {0.5, 9.5 * side}, {7.5, 11 * side},
                         {14.5, 9.5 * side}, {13.5, 6.5 * side}, {10, 3.5 * side}, {10, side}}),
                fin.metal);
        const QPoint a = f.at(1.5, 9.8 * side), b = f.at(13.5, 9.8 * side);
        c.fill(Mask().line(a.x(), a.y(), b.x(), b.y()), fin.metal.shine);   // the whetted edge
    }
    // A one-sided head gets a small spike on its back instead.
    if (!twoSided) c.shade(f.shape({{7, -1}, {8.5, -4.5}, {10, -1}}), fin.metal);
    // The socket is drawn after the blades so it covers their inner corners over the haft.
    c.shade(f.bar(4, 12, 1.6), fin.fitting);
    gemAt(c, f.at(8, 0), fin.gem);
}

void axe(Canvas& c, const Frame& f, const Finish& fin, bool twoSided) {
    c.shade(f.bar(-16, 14, 1), fin.haft);
    c.shade(f.bar(-16, -13, 1.2), fin.fitting);
    axeHead(c, f, fin, twoSided);
}

void staff(Canvas& c, const Frame& f, const Finish& fin, Kind kind) {
    c.shade(f.bar(-20, 12, 1), fin.haft);
    c.shade(f.bar(-20, -18, 1.2), fin.fitting);
    // The point 15 along the shaft, where orbs and the skull are centred.
    const QPoint top = f.at(15, 0);
    switch (kind) {
    // When fin.gem is zero each ornament falls back to its own colour.
    case Kind::OrnateStaff:
        for (double a : {-10.0, -4.0, 2.0, 8.0}) c.shade(f.bar(a, a + 1.5, 1.6), fin.fitting);
        c.shade(f.shape({{11, 2}, {16, 2.5}, {19, 0}, {16, -2.5}, {11, -2}}), fin.fitting);
        gemAt(c, f.at(15, 0), fin.gem ? fin.gem : sapphire);
        break;
    case Kind::BandedStaff:
        for (double a : {-14.0, -6.0, 2.0}) c.shade(f.bar(a, a + 2, 1.5), fin.fitting);
        c.shade(f.shape({{11, 1.5}, {13, 4}, {13, -4}, {11, -1.5}}), fin.fitting);
        drawOrb(c, top.x(), top.y(), 5, fin.gem ? fin.gem : amethyst);
        break;
    case Kind::HolyStaff:
        // A sun disc on a cross.
        c.shade(f.bar(10, 20, 1), fin.fitting);
        c.shade(f.bar(13, 15, 4.5), fin.fitting);
        drawOrb(c, top.x(), top.y(), 5, fin.gem ? fin.gem : white);
        break;
    case Kind::ClawStaff:
        c.shade(f.shape({{10, 1}, {14, 4.5}, {18, 3.5}, {15, 2}, {12, 0}, {15, -2}, {18, -3.5}, {14, -4.5}, {10, -1}}), fin.fitting);
        drawOrb(c, top.x(), top.y(), 6, fin.gem ? fin.gem : ruby);
        break;
    case Kind::Summoner: {
        // A horned skull, its sockets lit from within.
        c.shade(Mask().ellipse(top.x() - 3, top.y() - 3, 7, 6).rect(top.x() - 2, top.y() + 2, 4, 2), ramp(bone));
        c.shade(f.shape({{14, 3}, {19, 8}, {16, 3}}), ramp(rgb(0x4a3a34)));
        c.shade(f.shape({{17, -2}, {22, 1}, {18, 0}}), ramp(rgb(0x4a3a34)));
        c.px(top.x() - 1, top.y(), glowRed);
        c.px(top.x() + 2, top.y(), glowRed);
        c.px(top.x(), top.y() + 3, ink);
        break;
    }
    // Kind::Staff, and any other kind reaching here, gets a plain pointed head.
    default:
        c.shade(f.shape({{11, 0}, {14, 2.5}, {19, 0}, {14, -2.5}}), ramp(fin.gem ? fin.gem : glowBlue));
        break;
    }
}

void sabre(Canvas& c, const Frame& f, const Finish& fin) {
    hilt(c, f, -9, 4.5, -15, fin);
    // A curved blade, drawn along its back: it bows up towards the left and ends in a point.
    static const QPoint back[] = {{11, 20}, {15, 15}, {19, 11}, {22, 8}, {25, 6}, {28, 5}};
    Mask m;
    for (int k = 0; k + 1 < 6; ++k) m.line(back[k].x(), back[k].y(), back[k + 1].x(), back[k + 1].y(), k < 4 ? 3 : 2);
    c.shade(m, fin.metal);
    // Only the first four segments get the edge line, one pixel right of and below the back,
    // leaving the tip plain.
    for (int k = 0; k + 1 < 5; ++k)
        c.fill(Mask().line(back[k].x() + 1, back[k].y() + 1, back[k + 1].x() + 1, back[k + 1].y() + 1),
               fin.gem ? fin.gem : fin.metal.dark);   // the edge, stained when the sabre has a colour of its own
}

void club(Canvas& c, const Frame& f, const Finish& fin, bool spiked) {
    c.shade(f.bar(-19, 0, 1.2), fin.haft);
    // The head's ramp comes from the haft colour mixed 30 percent towards woodDark.
    c.shade(f.shape({{-2, 1.5}, {8, 3.8}, {15, 3.6}, {18, 1.5}, {18, -1.5}, {15, -3.6}, {8, -3.8}, {-2, -1.5}}),
            ramp(mix(fin.haft.mid, woodDark, 0.3)));
    if (spiked) {
        // Three positions times two sides give six spikes, then one more at the tip.
        for (double a : {4.0, 9.0, 14.0})
            for (double s : {1.0, -1.0}) c.shade(f.shape({{a - 1.5, s * 3}, {a, s * 7.5}, {a + 1.5, s * 3}}), fin.metal);
        c.shade(f.shape({{17, 1}, {21, 0}, {17, -1}}), fin.metal);
    } else {
        for (double a : {3.0, 12.0}) c.shade(f.bar(a, a + 1.6, 4.2), fin.metal);
        gemAt(c, f.at(8, 0), fin.gem);
    }
    // The butt cap is drawn last, over the haft end.
    c.shade(f.bar(-19, -17, 1.5), fin.fitting);
}

void dagger(Canvas& c, const Frame& f, const Finish& fin) {
    c.shade(f.bar(-13, -7, 1), fin.haft);
    c.shade(f.bar(-14.5, -13, 1.5), fin.fitting);
    c.shade(f.bar(-7, -5.5, 3.5), fin.fitting);
    blade(c, f, -5, 9, 1.3, fin.metal);
}

void hammer(Canvas& c, const Frame& f, const Finish& fin) {
    c.shade(f.bar(-19, 9, 1.1), fin.haft);
    c.shade(f.shape({{7, 8}, {16, 8}, {16, -8}, {7, -8}}), fin.metal);
    c.shade(f.bar(6, 17, 2), fin.fitting);
    gemAt(c, f.at(11.5, 0), fin.gem);
}

void rod(Canvas& c, const Frame& f, const Finish& fin) {
    c.shade(f.bar(-18, 9, 1), fin.metal);
    c.shade(f.bar(-18, -8, 1.2), fin.haft);
    // A flanged head, and the cleric's sun on its top.
    for (double s : {1.0, -1.0}) c.shade(f.shape({{8, s}, {10, s * 4.5}, {15, s * 4.5}, {16, s}}), fin.metal);
    c.shade(f.bar(8, 17, 1.5), fin.fitting);
    const QPoint top = f.at(18.5, 0);
    drawOrb(c, top.x(), top.y(), 4, fin.gem ? fin.gem : gold);
}

}  // namespace

Finish finishOfTier(int tier) {
    // Tiers 1 to 5 have their own materials; tier 0, negatives and anything above 5 get the plain
    // iron finish, and only tier 5 sets a nonzero last value.
    switch (tier) {
    case 1: return {ramp(steel), ramp(bronze), ramp(wood), 0, 0};
    case 2: return {ramp(steel), ramp(silver), ramp(woodDark), 0, 0};
    case 3: return {ramp(silver), ramp(silver), ramp(woodDark), sapphire, 0};
    case 4: return {ramp(silver), ramp(gold), ramp(crimson), ruby, 0};
    case 5: return {ramp(rgb(0xe4ecf8)), ramp(gold), ramp(navy), emerald, glowBlue};
    default: return {ramp(iron), ramp(iron), ramp(wood), 0, 0};
    }
}

Canvas weapon(Kind kind, const Finish& fin) {
    Canvas c;
    // Every kind without frames of its own uses the 45-degree diagonal, and the glow is placed in
    // it as well.
    const Frame& f = diagonal;
    switch (kind) {
    case Kind::Staff: case Kind::OrnateStaff: case Kind::BandedStaff:
    case Kind::HolyStaff: case Kind::ClawStaff: case Kind::Summoner:
        staff(c, f, fin, kind);
        break;
    case Kind::Sword: sword(c, f, 25, 1.6, fin); break;
    case Kind::GreatSword:
        hilt(c, f, -8, 6, -17, fin);
        blade(c, f, -7, 20, 2.2, fin.metal);
        break;
    case Kind::TwinSword: {
        // The twin frame shares the diagonal's origin; each half frame is moved 3.2 px in x and y,
        // about 4.5 units along the axis, and the second points the opposite way at 225 degrees,
        // so blades leave from both ends of the central grip.
        const Frame twin(15.5, 16.5, 45);
        c.shade(twin.bar(-3, 3, 1), fin.haft);
        for (double s : {1.0, -1.0}) {
            c.shade(twin.bar(s * 3.5 - 1, s * 3.5 + 1, 4), fin.fitting);
            const Frame half(15.5 + s * 3.2, 16.5 - s * 3.2, s > 0 ? 45 : 225);
            blade(c, half, 1.5, 19, 1.5, fin.metal);
        }
        gemAt(c, twin.at(0, 0), fin.gem);
        break;
    }
    case Kind::Sabre: sabre(c, f, fin); break;
    case Kind::Axe: axe(c, axeDiagonal, fin, false); break;
    case Kind::DoubleAxe: axe(c, doubleAxeDiagonal, fin, true); break;
    case Kind::TwinAxes: {
        // The back axe is outlined on its own canvas before the front axe is pasted over it, so
        // each keeps its outline where they cross.
        Canvas second;
        axe(second, axeBack, fin, false);
        second.outline();
        c = second;
        Canvas first;
        axe(first, axeDiagonal, fin, false);
        first.outline();
        c.paste(first);
        break;
    }
    case Kind::Club: club(c, f, fin, false); break;
    case Kind::SpikedClub: club(c, f, fin, true); break;
    case Kind::Daggers: {
        Canvas second;
        dagger(second, Frame(16.5, 17.5, 135), fin);
        second.outline();
        Canvas first;
        dagger(first, Frame(15.5, 17.5, 45), fin);
        first.outline();
        c = second;
        c.paste(first);
        // The gem is set by pixel position below the crossing of the two daggers.
        gemAt(c, {16, 24}, fin.gem);
        break;
    }
    case Kind::Hammer: hammer(c, f, fin); break;
    case Kind::Rod: rod(c, f, fin); break;
    }
    // Outlines the whole composed weapon, after each kind's parts are in place.
    c.outline();
    if (fin.glow) {
        // The glow centres 14 along the diagonal, at (25, 7) in pixels, with three white pixels
        // scattered near the upper right corner.
        const QPoint tip = f.at(14, 0);
        drawGlow(c, tip.x(), tip.y(), 6, fin.glow);
        for (auto s : {QPoint(27, 2), QPoint(21, 3), QPoint(29, 9)}) c.px(s.x(), s.y(), white);
    }
    return c;
}

}  // namespace art

/*
 * Draws the body parts and held items that the front-facing figures share onto a Canvas. Body
 * helpers take every row and column from a Pose: top moves the whole figure up or down from the
 * head, and broad pushes torso, arms and belt outward on each side. Figures call them back to
 * front, legs and torso before arms and head, because each shape paints over what is already
 * there, and then finish with outline(). The held-item helpers take absolute pixel positions
 * instead, such as a hand point from the Pose.
 */
#include "figure.h"

#include <cmath>

namespace art {

void drawHead(Canvas& c, const Pose& p, const Ramp& skin) {
    c.shade(Mask().ellipse(12, p.top, 8, 8), skin);
    c.shade(Mask().rect(15, p.top + 8, 2, 1), skin);
}

void drawEyes(Canvas& c, const Pose& p, QRgb colour) {
    c.px(14, p.top + 4, colour);
    c.px(17, p.top + 4, colour);
}

void drawTorso(Canvas& c, const Pose& p, const Ramp& r) {
    const int b = p.broad;
    c.shade(Mask().rect(11 - b, p.top + 9, 10 + 2 * b, 8).rect(12 - b, p.top + 8, 8 + 2 * b, 1), r);
}

void drawArms(Canvas& c, const Pose& p, const Ramp& sleeve, const Ramp& hand) {
    const int b = p.broad;
    for (int x : {8 - b, 21 + b}) {
        // (x < 16) moves the two-pixel shoulder cap one column right on the viewer's left arm
        // only, so both caps sit on the columns next to the torso: 9 to 10 and 21 to 22 at broad
        // 0.
        c.shade(Mask().rect(x, p.top + 9, 3, 7).rect(x + (x < 16), p.top + 8, 2, 1), sleeve);
        c.shade(Mask().rect(x, p.top + 16, 3, 2), hand);
    }
}

void drawLegs(Canvas& c, const Pose& p, const Ramp& legs, const Ramp& boots) {
    // Only half of broad, rounded down, shifts the legs. They run from top+17 to row 26, so a
    // larger top shortens them, and top 9 leaves a single row.
    const int b = p.broad / 2;
    const int from = p.top + 17;
    c.shade(Mask().rect(12 - b, from, 3, 27 - from), legs);
    c.shade(Mask().rect(17 + b, from, 3, 27 - from), legs);
    c.shade(Mask().rect(11 - b, 27, 4, 3), boots);
    c.shade(Mask().rect(17 + b, 27, 4, 3), boots);
}

void drawBelt(Canvas& c, const Pose& p, QRgb colour) {
    c.rect(11 - p.broad, p.top + 16, 10 + 2 * p.broad, 1, colour);
    c.px(15, p.top + 16, gold);
}

void drawRobe(Canvas& c, const Pose& p, const Ramp& r) {
    const int b = p.broad, y = p.top + 8;
    c.shade(Mask().poly({{12 - b, y}, {19 + b, y}, {21 + b, y + 6}, {24 + b, 29}, {7 - b, 29}, {10 - b, y + 6}}), r);
    // Folds falling to the hem.
    for (int k = y + 12; k < 29; ++k) {
        c.px(13, k, r.dark);
        c.px(18, k, r.dark);
    }
}

void drawBeard(Canvas& c, const Pose& p, const Ramp& r, int to) {
    const int y = p.top + 5;
    c.shade(Mask().poly({{12, y}, {19, y}, {18, to - 2}, {16, to}, {15, to}, {13, to - 2}}), r);
    c.px(15, y + 1, ink);
    c.px(16, y + 1, ink);
}

void drawBlade(Canvas& c, QPoint hand, int length, const Ramp& blade, const Ramp& hilt, bool leftward) {
    const int d = leftward ? -1 : 1;
    const int gx = hand.x() + d, gy = hand.y() - 1;
    Mask grip, edge, back, guard;
    grip.line(hand.x(), hand.y(), hand.x() - 2 * d, hand.y() + 2);
    guard.line(gx - 2 * d, gy - 2, gx + 2 * d, gy + 2);
    // Edge and back are parallel 45-degree lines one column apart. From hand (22, 21) with length
    // 5, the guard point is (23, 20), the edge runs (24, 19) to (28, 15), the back runs (25, 19)
    // to (29, 15), and the tip pixel lands at (29, 14).
    edge.line(gx + d, gy - 1, gx + length * d, gy - length);
    back.line(gx + 2 * d, gy - 1, gx + (length + 1) * d, gy - length);
    // The blade goes down first, then grip and guard, so the hilt covers the blade's root.
    c.fill(back, blade.dark);
    c.fill(edge, blade.light);
    c.px(gx + (length + 1) * d, gy - length - 1, blade.shine);
    c.fill(grip, hilt.dark);
    c.fill(guard, hilt.mid);
    c.px(gx - 2 * d, gy - 2, hilt.light);
    c.px(hand.x() - 2 * d, hand.y() + 2, hilt.light);
}

void drawStaff(Canvas& c, QPoint hand, int top, const Ramp& wood) {
    // Only hand.x is used, so the staff runs down to row 29 whatever row the hand is on.
    for (int y = top; y <= 29; ++y) {
        c.px(hand.x(), y, wood.light);
        c.px(hand.x() + 1, y, wood.dark);
    }
}

void drawRoundShield(Canvas& c, int x, int y, int size, const Ramp& face, const Ramp& rim) {
    const int h = size / 2;
    c.shade(Mask().ellipse(x - h, y - h, size, size), rim);
    c.shade(Mask().ellipse(x - h + 1, y - h + 1, size - 2, size - 2), face);
    c.shade(Mask().ellipse(x - 1, y - 1, 3, 3), rim);
}

void drawGlow(Canvas& c, int x, int y, int radius, QRgb colour) {
    for (int j = y - radius; j <= y + radius; ++j)
        for (int i = x - radius; i <= x + radius; ++i) {
            // Distance is scaled by radius + 0.5, so d >= 1 drops the outer corners. Alpha falls
            // off quadratically from 170 at the centre towards 20; with radius 5, a pixel 3 away
            // gives d about 0.545 and alpha 50.
            const double d = std::hypot(i - x, j - y) / (radius + 0.5);
            if (d >= 1) continue;
            const int a = int(150 * (1 - d) * (1 - d)) + 20;
            c.px(i, j, qRgba(qRed(colour), qGreen(colour), qBlue(colour), a));
        }
}

void drawOrb(Canvas& c, int x, int y, int size, QRgb colour) {
    const Ramp r = ramp(colour);
    c.shade(Mask().ellipse(x - size / 2, y - size / 2, size, size), r);
    c.px(x - size / 2 + (size > 3), y - size / 2 + (size > 3), white);
}

}  // namespace art

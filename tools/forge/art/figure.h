#pragma once
// Parts of a standing figure seen from the front, shared by the hero, the monsters and the quest
// characters, so that all of them share proportions and light.
#include "canvas.h"

namespace art {

// Proportions: `top` is the top of the head, `broad` widens the shoulders on each side.
// The feet always stand on rows 27 to 29.
struct Pose {
    int top = 4;
    int broad = 0;
    QPoint leftHand() const { return {9 - broad, top + 17}; }    // as the viewer sees it
    QPoint rightHand() const { return {22 + broad, top + 17}; }
};

void drawHead(Canvas& c, const Pose& p, const Ramp& skin);
void drawEyes(Canvas& c, const Pose& p, QRgb colour);
void drawTorso(Canvas& c, const Pose& p, const Ramp& r);
void drawArms(Canvas& c, const Pose& p, const Ramp& sleeve, const Ramp& hand);
void drawLegs(Canvas& c, const Pose& p, const Ramp& legs, const Ramp& boots);
void drawBelt(Canvas& c, const Pose& p, QRgb colour);
// A robe from the shoulders to the ground, widening towards the hem.
void drawRobe(Canvas& c, const Pose& p, const Ramp& r);
// A beard hanging from the chin down to row `to`.
void drawBeard(Canvas& c, const Pose& p, const Ramp& r, int to);

// Held things. A blade rises from the hand towards the upper right (or upper left when
// `leftward`), the hilt below the hand.
void drawBlade(Canvas& c, QPoint hand, int length, const Ramp& blade, const Ramp& hilt, bool leftward = false);
// An upright staff from the ground to row `top`, held at `hand`.
void drawStaff(Canvas& c, QPoint hand, int top, const Ramp& wood);
// A round shield centred at (x, y).
void drawRoundShield(Canvas& c, int x, int y, int size, const Ramp& face, const Ramp& rim);
// A soft glow: translucent rings around (x, y), drawn under or over what is there.
void drawGlow(Canvas& c, int x, int y, int radius, QRgb colour);
// A gem or orb: a lit ball with a bright spot.
void drawOrb(Canvas& c, int x, int y, int size, QRgb colour);

}  // namespace art

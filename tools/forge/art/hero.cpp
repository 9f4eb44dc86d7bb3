// The hero: a young adventurer in a blue tunic and a red cape, sword in hand.
#include "art.h"
#include "figure.h"

namespace art {

namespace {

const Ramp tunic = ramp(blue), cape = ramp(red), hairR = ramp(hair), boots = ramp(woodDark);
const Ramp trousers = ramp(leather), skinR = ramp(skin), blade = ramp(steel), hilt = ramp(bronze);

// Front view: the cape is a plain rectangle drawn first. Torso, belt and arms cover all of it
// above row 21, so it shows only around the legs.
Canvas facingDown() {
    Canvas c;
    const Pose p;
    c.shade(Mask().rect(10, 13, 12, 13), cape);   // the cape behind the body
    drawLegs(c, p, trousers, boots);
    drawTorso(c, p, tunic);
    drawBelt(c, p, leather);
    drawArms(c, p, tunic, skinR);
    drawHead(c, p, skinR);
    c.shade(Mask().ellipse(11, 3, 10, 5).rect(11, 5, 2, 4).rect(19, 5, 2, 4), hairR);
    drawEyes(c, p, ink);
    c.px(15, 10, mix(skin, ink, 0.3));
    c.px(16, 10, mix(skin, ink, 0.3));
    drawBlade(c, p.rightHand(), 8, blade, hilt);
    drawRoundShield(c, 8, 19, 7, ramp(wood), ramp(iron));
    c.outline();
    return c;
}

// Back view: the sword goes in leftHand and points leftward, and the hair covers the whole head.
// The cape and the shield on the back are laid over the torso and arms.
Canvas facingUp() {
    Canvas c;
    const Pose p;
    drawLegs(c, p, trousers, boots);
    drawTorso(c, p, tunic);
    drawArms(c, p, tunic, skinR);
    drawBlade(c, p.leftHand(), 8, blade, hilt, true);
    drawHead(c, p, skinR);
    c.shade(Mask().ellipse(11, 3, 10, 9), hairR);
    c.shade(Mask().poly({{11, 12}, {20, 12}, {22, 25}, {9, 25}}), cape);
    c.line(13, 15, 12, 24, cape.dark);
    c.line(18, 15, 19, 24, cape.dark);
    c.shade(Mask().rect(20, 12, 3, 5), ramp(wood));   // the shield's strap on the back
    drawRoundShield(c, 16, 17, 7, ramp(wood), ramp(iron));
    c.outline();
    return c;
}

// Profile built from absolute shapes without a Pose; the far leg's trousers use leather darkened
// towards ink.
Canvas facingRight() {
    Canvas c;
    c.shade(Mask().poly({{13, 12}, {14, 12}, {14, 26}, {9, 26}}), cape);
    c.shade(Mask().rect(13, 21, 3, 6), ramp(mix(leather, ink, 0.3)));   // the far leg
    c.shade(Mask().rect(12, 27, 4, 3), boots);
    c.shade(Mask().rect(17, 21, 3, 6), trousers);
    c.shade(Mask().rect(17, 27, 5, 3), boots);
    c.shade(Mask().rect(13, 12, 8, 9), tunic);
    c.rect(13, 20, 8, 1, leather);
    c.shade(Mask().ellipse(13, 4, 8, 8), skinR);
    c.px(21, 8, skin);
    c.shade(Mask().ellipse(12, 3, 8, 5).rect(12, 5, 4, 5), hairR);
    c.px(18, 8, ink);
    // The near arm is laid over the tunic after the head. Its hand fills rows 18 to 19, where the
    // blade's hand point (18, 18) lies.
    c.shade(Mask().rect(15, 12, 3, 7), tunic);
    c.shade(Mask().rect(16, 18, 3, 2), skinR);
    drawBlade(c, {18, 18}, 9, blade, hilt);
    c.outline();
    return c;
}

}  // namespace

// Picture 4 is a mirrored copy of the right-facing canvas; numbers outside 1 to 4 give a null
// QImage.
QImage heroPicture(int picture) {
    switch (picture) {
    case 1: return facingUp().image();
    case 2: return facingDown().image();
    case 3: return facingRight().image();
    case 4: return facingRight().mirrored().image();
    default: return QImage();
    }
}

}  // namespace art

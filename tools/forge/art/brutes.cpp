// The heavy foes of the later worlds: the black knight, the stone folk, the fire golem, the hell
// skeleton and the keeper of the gate.
#include "figure.h"
#include "monsters.h"

namespace art {

namespace {

// Cracks across a body of stone or cooled rock.
void crackle(Canvas& c, int seed, QRgb colour) {
    // Scans the whole canvas, so it cracks every solid pixel drawn so far, whatever part it
    // belongs to. A crack starts only where the pixel and its right and lower neighbours are all
    // solid, on the roughly 8% of pixels whose noise falls below 0.08. The same seed always gives
    // the same cracks.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (c.solid(x, y) && c.solid(x + 1, y) && c.solid(x, y + 1) && noise(x, y, seed) < 0.08) {
                c.px(x, y, colour);
                // The second pixel of each crack goes straight down or down and to the right,
                // chosen by noise on seed + 1, so each crack is a two-pixel vertical or diagonal
                // tick.
                c.px(x + (noise(x, y, seed + 1) < 0.5 ? 1 : 0), y + 1, colour);
            }
}

Canvas cernyRytir() {
    Canvas c;
    const Pose p{4, 1};
    const Ramp plate = ramp(blackMetal);
    // The cape goes down first so that legs, torso and arms cover it and only its flared sides
    // show.
    c.shade(Mask().poly({{9, 12}, {23, 12}, {26, 28}, {6, 28}}), ramp(rgb(0x1e1a24)));   // cape
    drawLegs(c, p, plate, plate);
    drawTorso(c, p, plate);
    c.fill(Mask().line(16, 14, 16, 19).line(14, 16, 18, 16), crimson);
    drawArms(c, p, plate, plate);
    c.shade(Mask().ellipse(6, 10, 6, 5).ellipse(20, 10, 6, 5), plate);
    // A closed helm with a red plume and a burning slit.
    c.shade(Mask().rect(11, 3, 10, 9).ellipse(11, 1, 10, 6), plate);
    c.fill(Mask().rect(12, 7, 8, 1), rgb(0x0a0608));
    c.px(14, 7, glowRed); c.px(17, 7, glowRed);
    // The plume's corner at y = -1 lies off the canvas; Mask::set drops those pixels, so the shape
    // is simply cut at the top edge.
    c.shade(Mask().poly({{16, 1}, {19, -1}, {25, 1}, {27, 6}, {23, 3}, {17, 3}}), ramp(red));
    drawBlade(c, p.rightHand(), 10, ramp(rgb(0x5a5a6a)), ramp(crimson));
    // The outline comes last so one ring surrounds the whole silhouette, blade and plume included.
    c.outline();
    return c;
}

Canvas kamennyValecnik() {
    Canvas c;
    const Pose p{3, 2};
    const Ramp rock = ramp(stone);
    drawLegs(c, p, rock, rock);
    drawTorso(c, p, rock);
    drawArms(c, p, rock, rock);
    c.shade(Mask().rect(5, 10, 5, 4).rect(22, 10, 5, 4), rock);
    c.shade(Mask().rect(12, 2, 8, 8), rock);   // a block of a head
    c.fill(Mask().rect(13, 5, 2, 1).rect(17, 5, 2, 1), rgb(0xf0c040));
    // Cracks go on after body and head but before the moss and the maul, so the handle and maul
    // head stay whole.
    crackle(c, 171, rock.dark);
    // Moss pixels are set after the cracks so that no crack covers them.
    for (auto m : {QPoint(12, 3), QPoint(13, 3), QPoint(9, 12), QPoint(20, 17), QPoint(12, 25)}) c.px(m.x(), m.y(), green);
    // A stone maul.
    c.fill(Mask().line(25, 20, 25, 6), woodDark);
    c.shade(Mask().rect(21, 1, 9, 6), ramp(rgb(0x6a6a66)));
    c.outline();
    return c;
}

Canvas kamennyMag() {
    Canvas c;
    const Pose p;
    const Ramp rock = ramp(rgb(0x7a8078)), moss = ramp(rgb(0x4a6a38));
    drawStaff(c, p.rightHand(), 5, ramp(rgb(0x5a5a56)));
    drawRobe(c, p, moss);
    crackle(c, 172, moss.dark);
    drawArms(c, p, moss, rock);
    c.shade(Mask().rect(11, 2, 10, 10), rock);
    // This second pass scans the whole canvas again, so the robe and arms can get rock.dark cracks
    // on top of the moss.dark ones from seed 172.
    crackle(c, 173, rock.dark);
    c.fill(Mask().rect(13, 6, 2, 1).rect(17, 6, 2, 1), glowGreen);
    c.fill(Mask().rect(15, 8, 2, 1), rgb(0x2a3a2a));
    c.shade(Mask().poly({{23, 0}, {25, 3}, {24, 7}, {22, 7}, {21, 3}}), ramp(emerald));
    c.outline();
    // Glows come after the outline, so no dark ring is traced around their pixels.
    drawGlow(c, 23, 3, 5, glowGreen);
    drawGlow(c, 16, 6, 3, glowGreen);
    return c;
}

Canvas ohnivyGolem() {
    Canvas c;
    const Pose p{3, 3};
    const Ramp basalt = ramp(rgb(0x3e3434));
    drawLegs(c, p, basalt, basalt);
    drawTorso(c, p, basalt);
    drawArms(c, p, basalt, basalt);
    c.shade(Mask().ellipse(3, 9, 7, 6).ellipse(22, 9, 7, 6), basalt);
    c.shade(Mask().ellipse(3, 18, 6, 6).ellipse(23, 18, 6, 6), basalt);   // fists
    c.shade(Mask().rect(12, 3, 8, 7), basalt);
    // Cracks in the fire colour read as glowing seams. The furnace and eyes are filled afterwards
    // so that cracks never break them.
    crackle(c, 181, fire);
    c.fill(Mask().rect(14, 14, 4, 4), fire);   // the furnace in its chest
    c.fill(Mask().rect(15, 15, 2, 2), flame);
    c.fill(Mask().rect(13, 5, 2, 2).rect(17, 5, 2, 2), flame);
    // A dark brown outline replaces the default ink.
    c.outline(rgb(0x1a0c08));
    for (auto f : {QPoint(6, 8), QPoint(25, 8), QPoint(16, 2)}) drawGlow(c, f.x(), f.y(), 3, fire);
    drawGlow(c, 16, 16, 4, flame);
    return c;
}

Canvas pekelnyKostlivec() {
    Canvas c;
    const Ramp bones = ramp(rgb(0xd8b8a0)), rust = ramp(rgb(0x7a3a24));
    // Bones: legs, ribs and arms as thin struts, a rusted breastplate half hiding the ribs.
    c.shade(Mask().rect(13, 21, 2, 6).rect(17, 21, 2, 6), bones);
    c.shade(Mask().rect(11, 27, 4, 2).rect(17, 27, 4, 2), bones);
    c.shade(Mask().rect(12, 19, 8, 2), bones);
    c.fill(Mask().rect(15, 12, 2, 8), bones.mid);
    for (int y = 12; y < 19; y += 2) c.line(11, y, 20, y, bones.light);
    // The breastplate covers only the left half of the ribs drawn just above it.
    c.shade(Mask().poly({{11, 12}, {15, 12}, {15, 18}, {12, 17}}), rust);
    c.shade(Mask().rect(9, 12, 2, 7).rect(21, 12, 2, 7), bones);
    c.shade(Mask().rect(8, 19, 3, 2).rect(21, 19, 3, 2), bones);
    c.shade(Mask().ellipse(11, 3, 10, 8).rect(13, 10, 6, 2), bones);
    c.fill(Mask().rect(13, 6, 2, 2).rect(17, 6, 2, 2), ink);
    c.px(16, 9, ink);
    for (int x = 13; x < 19; x += 2) c.px(x, 11, ink);
    c.shade(Mask().poly({{12, 4}, {10, 0}, {14, 3}}).poly({{19, 3}, {22, 0}, {20, 4}}), ramp(rgb(0x3a2a24)));   // horns
    // No Pose is used here, so the blade starts from a fixed point near the right hand.
    drawBlade(c, {22, 20}, 9, ramp(rgb(0x8a6a5a)), rust);
    c.shade(Mask().poly({{3, 13}, {10, 13}, {10, 21}, {6, 24}, {3, 21}}), rust);
    c.outline();
    c.px(13, 6, flame); c.px(18, 6, flame);
    drawGlow(c, 14, 6, 2, fire);
    drawGlow(c, 18, 6, 2, fire);
    // Embers along the bottom at x = 9, 12, 15, 18 and 21 make five small glows.
    for (int x = 9; x < 24; x += 3) drawGlow(c, x, 30, 2, fire);
    return c;
}

Canvas strazceBrany() {
    Canvas c;
    const Pose p{3, 3};
    const Ramp hide = ramp(rgb(0x9a2a24)), plate = ramp(blackMetal);
    // Bat wings behind, a demon in black plate, a halberd, and horns sweeping up.
    c.shade(Mask().poly({{10, 12}, {1, 4}, {0, 18}, {3, 15}, {5, 20}, {8, 17}}), ramp(rgb(0x4a1a20)));
    c.shade(Mask().poly({{22, 12}, {31, 4}, {31, 18}, {29, 15}, {27, 20}, {24, 17}}), ramp(rgb(0x4a1a20)));
    drawLegs(c, p, hide, plate);
    drawTorso(c, p, plate);
    c.fill(Mask().line(12, 13, 19, 18).line(19, 13, 12, 18), gold);
    drawArms(c, p, hide, hide);
    c.shade(Mask().rect(6, 10, 6, 4).rect(20, 10, 6, 4), plate);
    drawHead(c, p, hide);
    // The horn tips at y = -1 are clipped at the top edge.
    c.shade(Mask().poly({{12, 5}, {8, 3}, {7, -1}, {10, 1}, {13, 3}}).poly({{19, 5}, {23, 3}, {24, -1}, {21, 1}, {18, 3}}), ramp(bone));
    c.fill(Mask().rect(13, 6, 2, 1).rect(17, 6, 2, 1), flame);
    c.fill(Mask().rect(14, 9, 4, 1), ink);
    c.px(14, 10, bone); c.px(17, 10, bone);
    // Halberd.
    drawStaff(c, p.rightHand(), 2, ramp(woodDark));
    c.shade(Mask().poly({{26, 3}, {31, 5}, {31, 10}, {26, 9}}), ramp(steel));
    c.fill(Mask().line(25, 0, 25, 2), steel);
    c.outline();
    drawGlow(c, 14, 6, 2, fire);
    drawGlow(c, 18, 6, 2, fire);
    return c;
}

}  // namespace

// Only codes 14, 15, 16, 21, 23 and 24 have drawings; any other code gives a blank, fully
// transparent 32 x 32 canvas.
Canvas brute(int code) {
    switch (code) {
    case 14: return cernyRytir();
    case 15: return kamennyValecnik();
    case 16: return kamennyMag();
    case 21: return ohnivyGolem();
    case 23: return pekelnyKostlivec();
    case 24: return strazceBrany();
    default: return Canvas();
    }
}

}  // namespace art

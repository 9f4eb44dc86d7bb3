#pragma once
// Weapons, drawn lying on the diagonal from the lower left to the upper right, as the inventory
// shows them. The kind gives the shape, the finish tells how costly the piece is.
#include "canvas.h"

namespace art {

enum class Kind {
    Staff, OrnateStaff, BandedStaff, HolyStaff, ClawStaff, Summoner,
    Sword, GreatSword, TwinSword, Sabre,
    Axe, DoubleAxe, TwinAxes,
    Club, SpikedClub, Daggers, Hammer, Rod
};

struct Finish {
    Ramp metal;     // blade, axe head or staff cap
    Ramp fitting;   // guard, bands, pommel
    Ramp haft;      // grip or staff wood
    QRgb gem;       // 0 for none
    QRgb glow;      // 0 for none
};

// The finish of a tier: 0 the cheap pieces, then 1 to 5 for the smith's levels 4, 8, 12, 16, 20.
Finish finishOfTier(int tier);

// The weapon drawn and outlined, glows included.
Canvas weapon(Kind kind, const Finish& finish);

}  // namespace art

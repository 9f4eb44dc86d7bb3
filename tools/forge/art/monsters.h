#pragma once
// Drawings of the creatures the hero meets, by their object code. Each returns a finished,
// outlined 32 x 32 figure; a code outside its group gives an empty canvas.
#include "canvas.h"

namespace art {

Canvas fighter(int code);     // 4-8: from the village brawler to the titan
Canvas caster(int code);      // 9-11, 18, 22, 25: the spellcasters and Darion
Canvas being(int code);       // 12, 13, 17, 19, 20: elementals, the formless, the soul thief, the snake man
Canvas brute(int code);       // 14-16, 21, 23, 24: knights of iron, stone, fire and bone, the gate keeper
Canvas questFigure(int code); // 45, 47, 62: the captive bard, Dahak, the dwarf

}  // namespace art

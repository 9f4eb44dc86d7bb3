#pragma once
// The runtime's random-number generator: a 24-bit linear congruential generator, re-seeded from
// the clock by Randomize, so a test that sets the clock gets the same rolls every run.
#include <QtGlobal>

namespace vb {

// The next value in [0, 1).
float Rnd();
// Seeds the generator from Timer(); the low byte of the state is kept.
void Randomize();
// Puts the generator back to the state it starts with.
void resetRnd();
quint32 rndState();

}  // namespace vb

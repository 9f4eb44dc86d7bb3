#pragma once
// Int(Rnd * n): the game's dice, 0 to n - 1.
#include "platform/rnd.h"

namespace adventure {

inline int hod(int n) { return int(double(vb::Rnd()) * n); }

}  // namespace adventure

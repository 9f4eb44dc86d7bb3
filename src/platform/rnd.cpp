#include "platform/rnd.h"

#include <cstring>

#include "platform/clock.h"

namespace vb {
namespace {
constexpr quint32 initialState = 327680;
constexpr quint32 stateMask = 0xFFFFFF;  // 24 bits
quint32 state = initialState;
}  // namespace

float Rnd() {
    // Arithmetic wraps at 2^32, which 2^24 divides, so masking afterwards gives the residue.
    state = (state * 1140671485u + 12820163u) & stateMask;
    return float(state) / float(stateMask + 1);
}

void Randomize() {
    const float t = float(Timer());
    quint32 bits;
    std::memcpy(&bits, &t, sizeof bits);
    const quint32 mixed = ((bits >> 16) ^ bits) & 0xFFFF;
    state = (state & 0xFF) | (mixed << 8);
}

void resetRnd() { state = initialState; }

quint32 rndState() { return state; }

}  // namespace vb

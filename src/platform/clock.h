#pragma once
// The runtime clock. The game runs on the real clock; tests and the script driver switch to a
// virtual clock that moves only when told, so timers and Randomize give the same results each run.
#include <QtGlobal>

namespace vb {

// Milliseconds since the runtime started (or since the virtual clock was set).
qint64 clockMs();

// VB's Timer: seconds since midnight, the value Randomize reads.
double Timer();

// Switches to the virtual clock, reading `timerSeconds` in Timer() from now on.
void useVirtualClock(double timerSeconds = 0.0);
void useRealClock();
bool virtualClock();
// Moves the virtual clock forward (only the scheduler calls this, firing due timers on the way).
void moveVirtualClock(qint64 ms);
// Sets the value Timer() reads now, keeping the virtual time line (the driver's "seed").
void setVirtualTimer(double timerSeconds);

}  // namespace vb

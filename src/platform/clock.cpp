/*
 * Holds one process-wide clock state that follows either a real elapsed timer or a virtual
 * millisecond count. clockMs and Timer read whichever is active. useVirtualClock zeroes the count
 * and sets Timer's base, moveVirtualClock advances the count, and setVirtualTimer moves only the
 * base.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTime>

namespace vb {
namespace {
struct ClockState {
    bool virt = false;
    qint64 virtualMs = 0;
    double timerBase = 0.0;  // Timer() at virtualMs == 0
    QElapsedTimer real;
    ClockState() { real.start(); }
};
ClockState& clock() {
    static ClockState s;
    return s;
}
}  // namespace

qint64 clockMs() { return clock().virt ? clock().virtualMs : clock().real.elapsed(); }

double Timer() {
    if (clock().virt) return clock().timerBase + clock().virtualMs / 1000.0;
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void useVirtualClock(double timerSeconds) {
    clock().virt = true;
    clock().virtualMs = 0;
    clock().timerBase = timerSeconds;
}

void useRealClock() {
    clock().virt = false;
    clock().real.restart();
}

bool virtualClock() { return clock().virt; }

void moveVirtualClock(qint64 ms) {
    if (ms > 0) clock().virtualMs += ms;
}

void setVirtualTimer(double timerSeconds) {
    // With virtualMs at 2500 and timerSeconds at 10, timerBase becomes 7.5, so Timer() reads 10
    // now.
    clock().timerBase = timerSeconds - clock().virtualMs / 1000.0;
}

}  // namespace vb

/*
 * GameTimer registers itself with the Scheduler singleton when it is built and leaves it when
 * destroyed. Switching a timer on or changing its running interval sets its due time through
 * restart. The scheduler always fires the earliest due running timer, with ties going to the lower
 * order_, and each tick runs through Runtime::dispatch. On the virtual clock, advance moves time
 * to each due tick in turn. On the real clock, wake fires what is due and arms one single-shot
 * QTimer for the next tick.
 */
#include "platform/timer.h"

#include <QTimer>
#include <algorithm>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace vb {

GameTimer::GameTimer(Form& form, Control* container, const QString& name, int interval, bool enabled)
    : Control(form, container, name), interval_(interval), running_(false) {
    Scheduler::instance().add(this);
    // running_ starts false, so enabled=true reaches restart and counts the interval from
    // construction.
    setEnabled(enabled);
}

GameTimer::~GameTimer() { Scheduler::instance().remove(this); }

void GameTimer::setInterval(int ms) {
    interval_ = ms;
    if (running_) Scheduler::instance().restart(this);
}

void GameTimer::setEnabled(bool on) {
    // Switching off only clears running_; due_ stays, and nextDue skips the timer.
    if (on == running_) return;
    running_ = on;
    if (on) Scheduler::instance().restart(this);
}

std::optional<QString> GameTimer::property(const QString& name) const {
    if (name == "Enabled") return QString(running_ ? "True" : "False");
    if (name == "Interval") return QString::number(interval_);
    return Control::property(name);
}

bool GameTimer::setProperty(const QString& name, const QString& value) {
    // "True" in any case, or "1", switches on; any other text, such as "yes", switches off.
    if (name == "Enabled") setEnabled(value.compare("True", Qt::CaseInsensitive) == 0 || value == "1");
    else if (name == "Interval") setInterval(value.toInt());
    else return Control::setProperty(name, value);
    return true;
}

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

namespace {
// The real clock's one wake-up.
QTimer& wakeUp() {
    // Built once on first use and never deleted; its timeout calls wake.
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] { Scheduler::instance().wake(); });
        return t;
    }();
    return *timer;
}
}  // namespace

void Scheduler::add(GameTimer* timer) { timers_.push_back(timer); }

void Scheduler::remove(GameTimer* timer) { std::erase(timers_, timer); }

void Scheduler::restart(GameTimer* timer) {
    timer->due_ = clockMs() + timer->interval_;
    timer->order_ = ++counter_;
    // Inside an event, wake would return at once, so it is not called.
    if (!virtualClock() && !Runtime::instance().inEvent()) wake();
}

GameTimer* Scheduler::nextDue(qint64 until) const {
    GameTimer* best = nullptr;
    for (GameTimer* t : timers_) {
        // A timer is skipped when it is off, its interval is zero or less, its screen is unloaded,
        // or it falls due after `until`.
        if (!t->running_ || t->interval_ <= 0 || t->form().unloaded() || t->due_ > until) continue;
        // With two timers due at 100 whose orders are 3 and 2, the one with order 2 fires first.
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_)) best = t;
    }
    return best;
}

void Scheduler::fire(GameTimer* timer) {
    // The next tick counts from the firing time, set before the handler, so a restart inside the
    // handler overrides it.
    timer->due_ = clockMs() + timer->interval_;
    if (timer->Tick) Runtime::instance().dispatch(timer->Tick);
}

void Scheduler::advance(qint64 ms) {
    // A negative step is treated as zero.
    const qint64 target = clockMs() + std::max<qint64>(ms, 0);
    Runtime& rt = Runtime::instance();
    // Time passing inside a handler or a message box fires nothing; what fell due then fires
    // (once) on the next advance after the event.
    if (rt.inEvent()) {
        moveVirtualClock(target - clockMs());
        return;
    }
    while (!rt.ended()) {
        GameTimer* timer = nextDue(target);
        if (!timer) break;
        // The clock jumps to each tick before it fires: from 0, advancing 250 with a 100 ms timer
        // fires at 100 and 200, then the clock rests at 250.
        moveVirtualClock(timer->due_ - clockMs());
        fire(timer);
    }
    moveVirtualClock(target - clockMs());
}

void Scheduler::wake() {
    Runtime& rt = Runtime::instance();
    // waking_ keeps a call made during the firing loop from starting a second loop.
    if (virtualClock() || rt.inEvent() || rt.ended() || waking_) return;
    waking_ = true;
    while (GameTimer* timer = nextDue(clockMs())) {
        fire(timer);
        if (rt.ended()) break;
    }
    waking_ = false;
    if (rt.ended()) return;
    qint64 next = -1;
    for (GameTimer* t : timers_)
        if (t->running_ && t->interval_ > 0 && !t->form().unloaded() && (next < 0 || t->due_ < next)) next = t->due_;
    if (next >= 0)
        wakeUp().start(int(std::max<qint64>(0, next - clockMs())));
    else
        wakeUp().stop();
}

void Scheduler::reset() {
    counter_ = 0;
    // Registered timers stay; only the order counter and the real clock's wake-up are cleared.
    if (!virtualClock()) wakeUp().stop();
}

}  // namespace vb

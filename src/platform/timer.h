#pragma once
// The game's timers: an interval, an on/off switch and a tick handler. The scheduler fires them on
// the runtime clock, each tick through the dispatcher, never inside another handler.
#include <functional>

#include "platform/control.h"

namespace vb {

class GameTimer : public Control {
public:
    GameTimer(Form& form, Control* container, const QString& name, int interval = 0, bool enabled = true);
    ~GameTimer() override;
    QString kind() const override { return "Timer"; }

    int Interval() const { return interval_; }
    // A new interval counts from now.
    void setInterval(int ms);
    bool Enabled() const { return running_; }
    // Switching on counts the interval from now; switching on a running timer changes nothing.
    void setEnabled(bool on);

    std::function<void()> Tick;

    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

private:
    friend class Scheduler;
    int interval_;
    bool running_;
    qint64 due_ = 0;
    quint64 order_ = 0;  // ties of equal due times fire in the order the timers were switched on
};

// Fires the due timers: on the real clock through one Qt timer woken for the next tick, on the
// virtual clock when told to advance.
class Scheduler {
public:
    static Scheduler& instance();
    void add(GameTimer* timer);
    void remove(GameTimer* timer);
    void restart(GameTimer* timer);
    // Virtual clock: moves it by `ms`, firing every tick that falls due on the way in time order.
    void advance(qint64 ms);
    // Real clock: fires what is due and arms the wake-up for the next tick.
    void wake();
    void reset();

private:
    GameTimer* nextDue(qint64 until) const;
    void fire(GameTimer* timer);
    std::vector<GameTimer*> timers_;
    quint64 counter_ = 0;
    bool waking_ = false;
};

}  // namespace vb

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/platform.h"

#include <QTimer>

namespace bingo {

// One toolkit timer over a QTimer. Qt delivers its ticks from the event loop
// only, one at a time, and a late timer fires once and is rescheduled from
// then, so ticks neither nest nor pile up; stop() unregisters the timer, so
// no tick comes after it.
class QtTimerDriver final : public TimerDriver {
public:
    explicit QtTimerDriver(std::function<void()> onTick);
    ~QtTimerDriver() override;

    void start(Milliseconds interval) override;
    void stop() override;

    const QTimer& timer() const { return timer_; }

private:
    friend class HeldTicks;
    void timedOut();

    std::function<void()> onTick_;
    QTimer timer_;
};

// While one lives, no toolkit timer ticks: a tick due meanwhile comes once
// the last ends, from the event loop. The binding holds them while it runs
// the event loop inside a handler (waiting for the window manager), so that
// no tick runs inside another handler.
class HeldTicks {
public:
    HeldTicks();
    ~HeldTicks();
    HeldTicks(const HeldTicks&) = delete;
    HeldTicks& operator=(const HeldTicks&) = delete;
};

class QtScheduler final : public Scheduler {
public:
    std::unique_ptr<TimerDriver> makeTimer(std::function<void()> onTick) override;
};

} // namespace bingo

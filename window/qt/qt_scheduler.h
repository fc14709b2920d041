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

    void start(Milliseconds interval) override;
    void stop() override;

    const QTimer& timer() const { return timer_; }

private:
    QTimer timer_;
};

class QtScheduler final : public Scheduler {
public:
    std::unique_ptr<TimerDriver> makeTimer(std::function<void()> onTick) override;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/qt_scheduler.h"

namespace bingo {

QtTimerDriver::QtTimerDriver(std::function<void()> onTick)
{
    // Coarse timers may fire up to 5 % early; the call timer's seconds are
    // meant to be seconds.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [onTick = std::move(onTick)] { onTick(); });
}

void QtTimerDriver::start(Milliseconds interval)
{
    // An interval of zero would tick on every pass of the loop: it means off.
    if (interval.count() <= 0) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(interval.count()));
}

void QtTimerDriver::stop() { timer_.stop(); }

std::unique_ptr<TimerDriver> QtScheduler::makeTimer(std::function<void()> onTick)
{
    return std::make_unique<QtTimerDriver>(std::move(onTick));
}

} // namespace bingo

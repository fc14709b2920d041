// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/qt_scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bingo {

namespace {

int holds = 0;
// Timers whose tick came while ticks were held, in the order they came.
std::vector<QtTimerDriver*> heldBack;

} // namespace

QtTimerDriver::QtTimerDriver(std::function<void()> onTick) : onTick_(std::move(onTick))
{
    // Coarse timers may fire up to 5 % early; the call timer's seconds are
    // meant to be seconds.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { timedOut(); });
}

QtTimerDriver::~QtTimerDriver() { std::erase(heldBack, this); }

void QtTimerDriver::timedOut()
{
    if (holds == 0)
        onTick_();
    else if (std::find(heldBack.begin(), heldBack.end(), this) == heldBack.end())
        heldBack.push_back(this);
}

HeldTicks::HeldTicks() { ++holds; }

HeldTicks::~HeldTicks()
{
    if (--holds > 0)
        return;
    for (QtTimerDriver* driver : std::exchange(heldBack, {}))
        // Dropped with the timer; none comes for a timer stopped meanwhile.
        QMetaObject::invokeMethod(
            &driver->timer_,
            [driver] {
                if (driver->timer_.isActive())
                    driver->onTick_();
            },
            Qt::QueuedConnection);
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

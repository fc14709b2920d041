// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkit/timer.h"

namespace bingo {

Timer::Timer(std::string name, Scheduler& scheduler, int intervalMs, bool enabled)
    : Control(std::move(name), -1), driver_(scheduler.makeTimer([this] { tick(); })),
      intervalMs_(intervalMs)
{
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        driver_->start(Milliseconds(intervalMs_));
    else
        driver_->stop();
    notify();
}

void Timer::setInterval(int intervalMs)
{
    intervalMs_ = intervalMs;
    if (enabled_)
        driver_->start(Milliseconds(intervalMs_));
    notify();
}

void Timer::tick()
{
    // A tick already queued by the platform when the timer was stopped is
    // dropped here, so a disabled timer never ticks.
    if (enabled_ && onTick)
        onTick();
}

} // namespace bingo

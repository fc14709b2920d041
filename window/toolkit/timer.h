// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control.h"
#include "window/toolkit/platform.h"

#include <memory>

namespace bingo {

// While enabled, ticks once per interval on the event loop. Enabling a
// disabled timer, or a new interval while enabled, starts the count from
// that moment; enabling an enabled timer changes nothing.
class Timer : public Control {
public:
    Timer(std::string name, Scheduler& scheduler, int intervalMs, bool enabled);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return intervalMs_; }
    void setInterval(int intervalMs);

    std::function<void()> onTick;

private:
    void tick();

    std::unique_ptr<TimerDriver> driver_;
    int intervalMs_;
    bool enabled_ = false;
};

} // namespace bingo

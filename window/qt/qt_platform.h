// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/qt/qt_scheduler.h"
#include "window/qt/qt_window_system.h"
#include "window/qt/sound_after_redraw.h"
#include "window/toolkit/platform.h"

#include <functional>
#include <memory>

namespace bingo {

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

// Nanoseconds of the system clock: a reading that changes on every call
// in practice, for re-seeding.
class SystemClock final : public Clock {
public:
    std::uint64_t now() override;
};

// The platform of the running program, over a QApplication that already
// exists. Its one sound player is made by startSound once the first window
// is drawn, and handed each sound once the redraw that goes with it is out.
class QtPlatform {
public:
    explicit QtPlatform(std::function<std::unique_ptr<SoundPlayer>()> startSound);
    // Over a sound player that is already there, started the same way.
    explicit QtPlatform(SoundPlayer& sound);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform& platform() { return platform_; }
    QtWindowSystem& windows() { return windows_; }

private:
    // Made first, so that it goes last.
    std::unique_ptr<SoundPlayer> ownSound_;
    QtScheduler scheduler_;
    QtBeeper beeper_;
    SystemClock clock_;
    QtWindowSystem windows_;
    SoundAfterRedraw sound_;
    Platform platform_;
};

} // namespace bingo

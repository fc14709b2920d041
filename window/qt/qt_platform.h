// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/qt/qt_scheduler.h"
#include "window/qt/qt_window_system.h"
#include "window/qt/sound_after_redraw.h"
#include "window/toolkit/platform.h"

namespace bingo {

// The system beep is the desktop's bell sound. Where none can be played,
// the window system's bell rings instead (X's, which most desktops leave
// silent), on the event loop whatever thread found that out.
class QtBeeper final : public Beeper {
public:
    explicit QtBeeper(BellPlayer& bell, std::function<void()> windowSystemBell = defaultBell);
    void beep() override;

    static void defaultBell();

private:
    BellPlayer& bell_;
    std::function<void()> windowSystemBell_;
};

// Nanoseconds of the system clock: a reading that changes on every call
// in practice, for re-seeding.
class SystemClock final : public Clock {
public:
    std::uint64_t now() override;
};

// The platform of the running program, over a QApplication that already
// exists and the program's one sound player, which is handed each sound
// once the redraw that goes with it is out, and rings the bell.
class QtPlatform {
public:
    QtPlatform(SoundPlayer& sound, BellPlayer& bell);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform& platform() { return platform_; }
    QtWindowSystem& windows() { return windows_; }

private:
    QtScheduler scheduler_;
    QtBeeper beeper_;
    SystemClock clock_;
    QtWindowSystem windows_;
    SoundAfterRedraw sound_;
    Platform platform_;
};

} // namespace bingo

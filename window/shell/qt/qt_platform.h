// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/qt/qt_scheduler.h"
#include "window/shell/qt/qt_window_system.h"
#include "window/shell/qt/sound_after_redraw.h"
#include "window/toolkit/platform.h"

#include <functional>

namespace bingo {

// The system beep is the desktop's bell sound. Where none can be played,
// the window system's bell rings instead (X's, which most desktops leave
// silent), on the event loop whatever thread found that out.
//
// There is no bell until start(): a beep before then rings once it comes.
class QtBeeper final : public Beeper {
public:
    explicit QtBeeper(std::function<void()> windowSystemBell = defaultBell);
    // Started at once.
    explicit QtBeeper(BellPlayer& bell, std::function<void()> windowSystemBell = defaultBell);
    void beep() override;
    void start(BellPlayer& bell);

    static void defaultBell();

private:
    BellPlayer* bell_ = nullptr;
    bool held_ = false;
    std::function<void()> windowSystemBell_;
};

// Nanoseconds of the system clock: a reading that changes on every call
// in practice, for re-seeding.
class SystemClock final : public Clock {
public:
    std::uint64_t now() override;
};

// What the program plays its sounds and rings its bell through; whoever
// makes them keeps them until the platform has gone.
struct SoundOutput {
    SoundPlayer& sound;
    BellPlayer& bell;
};

// The platform of the running program, over a QApplication that already
// exists. Its sound player and bell are made by startSound once the first
// window is drawn, so that the sound library, its worker and the caching of
// the clips do not compete with that drawing; the player is handed each
// sound once the redraw that goes with it is out.
class QtPlatform {
public:
    explicit QtPlatform(std::function<SoundOutput()> startSound);
    // Over a player and bell that are already there, started the same way.
    QtPlatform(SoundPlayer& sound, BellPlayer& bell);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform& platform() { return platform_; }
    QtWindowSystem& windows() { return windows_; }
    // The order of the start: what waits for the first window's drawing.
    StartUpOrder& startUp() { return windows_.startUp(); }

private:
    QtScheduler scheduler_;
    QtBeeper beeper_;
    SystemClock clock_;
    QtWindowSystem windows_;
    SoundAfterRedraw sound_;
    Platform platform_;
};

} // namespace bingo

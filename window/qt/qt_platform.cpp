// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/qt_platform.h"

#include <QApplication>

#include <chrono>

namespace bingo {

void QtBeeper::beep() { QApplication::beep(); }

std::uint64_t SystemClock::now()
{
    // The clock's own tick length depends on the standard library, so the count is converted to
    // nanoseconds before it is returned.
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

QtPlatform::QtPlatform(std::function<std::unique_ptr<SoundPlayer>()> startSound)
    : platform_{scheduler_, sound_, beeper_, clock_, windows_}
{
    // The player is made only when this callback runs; clips played earlier wait in sound_.
    // ownSound_ is set first because start() keeps just a pointer to the player.
    windows_.afterFirstDrawing([this, startSound = std::move(startSound)] {
        ownSound_ = startSound();
        sound_.start(*ownSound_);
    });
}

QtPlatform::QtPlatform(SoundPlayer& sound) : platform_{scheduler_, sound_, beeper_, clock_, windows_}
{
    windows_.afterFirstDrawing([this, &sound] { sound_.start(sound); });
}

} // namespace bingo

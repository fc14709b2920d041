// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/qt_platform.h"

#include <QApplication>

#include <chrono>
#include <utility>

namespace bingo {

QtBeeper::QtBeeper(std::function<void()> windowSystemBell)
    : windowSystemBell_(std::move(windowSystemBell))
{
}

QtBeeper::QtBeeper(BellPlayer& bell, std::function<void()> windowSystemBell)
    : bell_(&bell), windowSystemBell_(std::move(windowSystemBell))
{
}

void QtBeeper::start(BellPlayer& bell)
{
    bell_ = &bell;
    if (std::exchange(held_, false))
        beep();
}

void QtBeeper::beep()
{
    if (bell_ == nullptr) {
        held_ = true;
        return;
    }
    // The application outlives the sound player, which calls this no more
    // once it has ended; an event still posted then goes with it.
    bell_->ringBell([ring = windowSystemBell_] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), ring, Qt::QueuedConnection);
    });
}

void QtBeeper::defaultBell() { QApplication::beep(); }

std::uint64_t SystemClock::now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

QtPlatform::QtPlatform(std::function<SoundOutput()> startSound)
    : platform_{scheduler_, sound_, beeper_, clock_, windows_}
{
    windows_.startUp().afterFirstDrawing([this, startSound = std::move(startSound)] {
        const SoundOutput output = startSound();
        sound_.start(output.sound);
        beeper_.start(output.bell);
    });
}

QtPlatform::QtPlatform(SoundPlayer& sound, BellPlayer& bell)
    : QtPlatform([&sound, &bell] { return SoundOutput{sound, bell}; })
{
}

} // namespace bingo

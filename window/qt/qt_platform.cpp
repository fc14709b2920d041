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
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

QtPlatform::QtPlatform(SoundPlayer& sound)
    : sound_(sound), platform_{scheduler_, sound_, beeper_, clock_, windows_}
{
    windows_.afterFirstDrawing([this] { sound_.release(); });
}

} // namespace bingo

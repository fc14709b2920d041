// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_grid/game_window.h"
#include "startup/game_handlers.h"
#include "tests/support/fake_platform.h"
#include "window/shell/qt/qt_window_system.h"

#include <QTest>

#include <gtest/gtest.h>

namespace bingo {

// A game window on the real widgets with the real rules behind it, wired as
// the launcher wires it, in virtual time; shown and active, as a player
// finds it.
struct QtGameWindow {
    explicit QtGameWindow(const GameWindowLayout& layout) : game{layout, platform, random}
    {
        connectGameHandlers(game, [] {});
        game.form.show();
        window = windows.windowOf(game.form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ~QtGameWindow() { game.form.unload(); }
    QtGameWindow(const QtGameWindow&) = delete;
    QtGameWindow& operator=(const QtGameWindow&) = delete;

    VirtualScheduler scheduler;
    RecordingSoundPlayer sound;
    CountingBeeper beeper;
    SettableClock clock;
    QtWindowSystem windows;
    Platform platform{scheduler, sound, beeper, clock, windows};
    ClockSeededRandom random{clock};
    GameWindow game;
    FormWindow* window = nullptr;
};

} // namespace bingo

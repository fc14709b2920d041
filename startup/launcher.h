// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_grid/game_window.h"
#include "window/toolkit/form.h"
#include "window/toolkit/random_source.h"

#include <memory>

namespace bingo {

// The start window frmMain: shows the splash with its sound, and once its
// time is up (splashTimeMs) the one game window that fits the screen's width.
class Launcher {
public:
    Launcher(Platform& platform, RandomSource& random);
    ~Launcher();

    // Creates frmMain, hidden, and runs its load step.
    void start();
    // The desktop asks the program to end (SIGTERM, SIGINT): every window
    // closes and the program ends, as by Exit.
    void endProgram();
    // While the splash shows, the game window its tick will show, not yet
    // loaded: Form1, or frmBingo800 where Form1's outer width is too wide
    // for the screen. Nothing once the tick has come. A window system may
    // build it meanwhile.
    Form* gameWindowToCome();

private:
    void showSplash();
    bool tooWideForScreen(double outerWidth);
    void logoTimerTick();
    GameWindow& form1Window();
    GameWindow& frmBingo800Window();
    std::unique_ptr<GameWindow> makeGameWindow(const GameWindowLayout& layout);
    void closeAllBut(const GameWindow* window);

    Platform& platform_;
    RandomSource& random_;
    Form frmMain_;
    Timer& tmrLogoTimer_;
    std::unique_ptr<Form> frmLogo_;
    std::unique_ptr<GameWindow> form1_;
    std::unique_ptr<GameWindow> frmBingo800_;
};

} // namespace bingo

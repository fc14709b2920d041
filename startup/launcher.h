#pragma once

#include "play/game_window.h"
#include "window/toolkit/form.h"
#include "window/toolkit/random_source.h"

#include <memory>

namespace bingo {

// The start window frmMain: shows the splash with its sound, and 2500 ms
// later the one game window that fits the screen's width.
class Launcher {
public:
    Launcher(Platform& platform, RandomSource& random);
    ~Launcher();

    // Creates frmMain, hidden, and runs its load step.
    void start();

    Form& frmMain() { return frmMain_; }
    Form* frmLogo() { return frmLogo_.get(); }
    // The game windows, once created.
    GameWindow* form1() { return form1_.get(); }
    GameWindow* frmBingo800() { return frmBingo800_.get(); }

private:
    void showSplash();
    void logoTimerTick();
    GameWindow& form1Window();
    GameWindow& frmBingo800Window();
    std::unique_ptr<GameWindow> makeGameWindow(const FormLayout& layout);
    void closeAllBut(const GameWindow& window);

    Platform& platform_;
    RandomSource& random_;
    Form frmMain_;
    std::unique_ptr<Form> frmLogo_;
    std::unique_ptr<GameWindow> form1_;
    std::unique_ptr<GameWindow> frmBingo800_;
};

} // namespace bingo

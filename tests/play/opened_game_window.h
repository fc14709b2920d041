#pragma once

#include "play/game_handlers.h"
#include "play/game_window.h"
#include "window/layout/form_layout.h"
#include "window/testing/fake_platform.h"

// A game window as the player first sees it: built over the fake platform,
// its handlers wired and its load step run.
namespace bingo {

struct OpenedGameWindow {
    explicit OpenedGameWindow(const FormLayout& layout) : OpenedGameWindow(layout, nullptr) {}
    // Every draw comes from `draws` instead of the clock-seeded generator.
    OpenedGameWindow(const FormLayout& layout, RandomSource& draws)
        : OpenedGameWindow(layout, &draws)
    {
    }

    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow window;
    // How often Exit or the close box asked for the other windows to close.
    int otherWindowsClosed = 0;

private:
    OpenedGameWindow(const FormLayout& layout, RandomSource* draws)
        : window(layout, fake.platform, draws != nullptr ? *draws : random)
    {
        connectGameHandlers(window, [this] { ++otherWindowsClosed; });
        window.form.show();
    }
};

} // namespace bingo

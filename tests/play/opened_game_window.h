#pragma once

#include "play/game_handlers.h"
#include "play/game_window.h"
#include "window/layout/form_layout.h"
#include "window/testing/fake_platform.h"

// A game window as the player first sees it: built over the fake platform,
// its handlers wired and its load step run.
namespace bingo {

struct OpenedGameWindow {
    explicit OpenedGameWindow(const FormLayout& layout) : window(layout, fake.platform, random)
    {
        connectGameHandlers(window, [] {});
        window.form.show();
    }

    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow window;
};

} // namespace bingo

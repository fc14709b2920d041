#pragma once

#include <functional>

namespace bingo {

class GameWindow;

// Hooks every event of a game window to its procedure. closeOtherWindows
// closes the start window, the splash and the other game window.
void connectGameHandlers(GameWindow& window, std::function<void()> closeOtherWindows);

} // namespace bingo

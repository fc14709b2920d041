#pragma once

namespace bingo {

class GameWindow;

// Repaints the "Current Game" squares from the Options menu's check marks:
// the chosen pattern blue on white, all blue when none of items 0 to 8 is
// checked.
void ShowPatternDemo(GameWindow& window);

} // namespace bingo

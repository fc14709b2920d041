// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The game window's commands: Game > New and Exit, the Pause/Resume button,
// the Speed menu and the Cards menu.
namespace bingo {

class GameWindow;

// Game > New: drops any game in progress, deals every card (the computer's
// first, hidden cards too), fixes the draw order and lets the calls run.
// Pattern, speed and card frames stay as they are.
void newGame(GameWindow& window);

// The button's two captions: it shows what a press will do.
inline constexpr const char* pauseCaption = "Pause";
inline constexpr const char* resumeCaption = "Resume";

// The Pause/Resume button: "Pause" stops the calls, any other caption starts
// them. It looks at nothing else, so Resume after a won game calls on.
void pauseOrResume(GameWindow& window);

// A screen reader hears the button by its caption; before the first game,
// when it may have none yet, by what it will do: "Pause".
void describePauseButton(GameWindow& window);

// The Game menu's items: New, a separator, Exit.
inline constexpr int newItem = 0;
inline constexpr int exitItem = 2;

// The Speed menu's items.
inline constexpr int slowerItem = 0;
inline constexpr int fasterItem = 1;
// The call intervals the two items set.
inline constexpr int slowerCallIntervalMs = 10000;
inline constexpr int fasterCallIntervalMs = 5000;

// Speed > Slower (item 0) or Faster (item 1): toggles the item's check mark,
// clears the other's when this one is now checked, and sets the call
// interval whether the mark was set or removed.
void chooseSpeed(GameWindow& window, int item);

// Cards > "1" to "4" (item 0 to 3): shows the frames of player cards 1 to
// item + 1 and hides the rest. The cards keep their numbers and marks.
void showCards(GameWindow& window, int item);

// Game > Exit and the window's own close command: every window closes and
// the program ends at once. closeOtherWindows closes the start window, the
// splash and the other game window, which this window does not know.
void exitProgram(GameWindow& window, const std::function<void()>& closeOtherWindows);

} // namespace bingo

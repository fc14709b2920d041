// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

inline constexpr int slowerItem = 0;
inline constexpr int fasterItem = 1;
// The call intervals the two items set.
inline constexpr int slowerCallIntervalMs = 10000;
inline constexpr int fasterCallIntervalMs = 5000;

// Speed > Slower (item 0) or Faster (item 1): toggles the item's check mark,
// clears the other's when this one is now checked, and sets the call
// interval whether the mark was set or removed.
void chooseSpeed(GameWindow& window, int item);

} // namespace bingo

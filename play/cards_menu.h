// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// Cards > "1" to "4" (item 0 to 3): shows the frames of player cards 1 to
// item + 1 and hides the rest. The cards keep their numbers and marks.
void showCards(GameWindow& window, int item);

} // namespace bingo

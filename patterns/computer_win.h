// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// The last step of every call: when the computer's card shows the chosen
// pattern, "Computer Wins!" goes on the message line and calling stops.
// Nothing records the win, so a call after it announces it again.
void CheckComputerWin(GameWindow& window, int patternIndex);

} // namespace bingo

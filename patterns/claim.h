// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// The Bingo button: calling stops, then the player's cards are tested in
// order for the chosen pattern.
void pressBingo(GameWindow& window);

// Tests player card `card` (1 for lblCard1) for the pattern and hands on to
// the next card, so one claim ends in exactly one outcome: "You Win!" for
// the first card that shows the pattern, else the no-bingo notice, a beep
// and the message timer that resumes calling.
void CheckClaim(GameWindow& window, int patternIndex, int card);

} // namespace bingo

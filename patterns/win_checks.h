// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Who has won: the computer's card after every call, the player's cards
// when Bingo is pressed. Both test a card for the chosen pattern, all cells
// of its set or for Single Bingo all cells of any one line, and differ only
// in which cells count.
namespace bingo {

class GameWindow;

// The last step of every call: when the computer's card shows the chosen
// pattern, "Computer Wins!" goes on the message line and calling stops.
// Nothing records the win, so a call after it announces it again.
void CheckComputerWin(GameWindow& window, int patternIndex);

// The Bingo button: calling stops, then the player's cards are tested in
// order for the chosen pattern.
void pressBingo(GameWindow& window);

// Tests player card `card` (1 for lblCard1) for the pattern and hands on to
// the next card, so one claim ends in exactly one outcome: "You Win!" for
// the first card that shows the pattern, else the no-bingo notice, a beep
// and the message timer that resumes calling.
void CheckClaim(GameWindow& window, int patternIndex, int card);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/label.h"
#include "window/toolkit/menu.h"
#include "window/toolkit/platform.h"
#include "window/toolkit/timer.h"

// The game window's message line: the texts written to it, and how it
// answers them.
namespace bingo {

// Each text named once: the line's change handler reacts to the two
// outcomes, and the claim and the computer's win test write them.
inline constexpr const char* welcomeMessage = "Welcome to BINGO!";
inline constexpr const char* computerWinsMessage = "Computer Wins!";
inline constexpr const char* youWinMessage = "You Win!";
// A failed claim; Single Bingo and 4 Corners say it in lower case.
inline constexpr const char* noBingoMessage = "No Bingo";
inline constexpr const char* noBingoLowerCaseMessage = "No bingo";

// The two outcome messages play their cue and open the Options menu again;
// the message timer takes a failed claim's notice off the line and lets the
// calling go on.
void connectMessageLine(Label& lblMessages, Menu& mnuOptions, Timer& Timer1, Timer& Timer2,
                        SoundPlayer& sound);

} // namespace bingo

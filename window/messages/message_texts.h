// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts written to the message line, each named once: the line's change
// handler reacts to the two outcomes, and the claim and the computer's win
// test write them.
namespace bingo {

inline constexpr const char* welcomeMessage = "Welcome to BINGO!";
inline constexpr const char* computerWinsMessage = "Computer Wins!";
inline constexpr const char* youWinMessage = "You Win!";
// A failed claim; Single Bingo and 4 Corners say it in lower case.
inline constexpr const char* noBingoMessage = "No Bingo";
inline constexpr const char* noBingoLowerCaseMessage = "No bingo";

} // namespace bingo

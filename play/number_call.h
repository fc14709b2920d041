// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// One tick of the call timer: the number at the front of the draw queue is
// shown with its letter, revealed on the board, marked on the computer's
// card and taken off the queue; then the computer's card is tested.
void callNumber(GameWindow& window);

} // namespace bingo

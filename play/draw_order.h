// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// Queues all 75 numbers in random order and leaves the drawn-number board
// hidden; the board's visibility is the set still to be queued.
void BuildDrawOrder(GameWindow& window);

} // namespace bingo

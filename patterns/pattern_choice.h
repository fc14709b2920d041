// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// A click on mnuOptionsItem(item): the item becomes the one checked pattern
// and the demo grid is repainted, also when it was checked already.
void choosePattern(GameWindow& window, int item);

} // namespace bingo

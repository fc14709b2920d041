// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// The load step: centre the window, mark the free centres, welcome the
// player and paint the Single Bingo demo.
void loadGameWindow(GameWindow& window);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace bingo {

class GameWindow;

// Game > Exit and the window's own close command: every window closes and
// the program ends at once. closeOtherWindows closes the start window, the
// splash and the other game window, which this window does not know.
void exitProgram(GameWindow& window, const std::function<void()>& closeOtherWindows);

} // namespace bingo

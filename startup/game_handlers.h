// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace bingo {

class GameWindow;

// Hooks every event of a game window to its procedure, in one place, as a
// window's constructor does in Qt's own examples: the procedures know
// nothing of events. closeOtherWindows closes the start window, the splash
// and the other game window. It also hands each control whose meaning lies
// in its looks the game's description for screen readers.
void connectGameHandlers(GameWindow& window, std::function<void()> closeOtherWindows);

} // namespace bingo

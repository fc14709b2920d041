// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/exit_program.h"

#include "card_grid/game_window.h"

namespace bingo {

void exitProgram(GameWindow& window, const std::function<void()>& closeOtherWindows)
{
    closeOtherWindows();
    window.form.unload();
    window.platform.windows.endProgram();
}

} // namespace bingo

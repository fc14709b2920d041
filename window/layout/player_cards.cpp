// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout/game_window_layout.h"

namespace bingo {

std::string playerCardFrame(int card) { return "fraCard" + std::to_string(card); }
std::string playerCardCells(int card) { return "lblCard" + std::to_string(card); }

} // namespace bingo

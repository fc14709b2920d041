// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

// Stops the program: a control array, the hidden list or the palette was
// asked for an index it does not have. That is a fault in the caller, never
// a state of the game, so it is stopped at in every build, not left to
// undefined behaviour.
[[noreturn]] void indexOutOfRange(const char* holder, int index, int count);

// Checks 0 <= index < count in every build.
constexpr void checkIndex(const char* holder, int index, int count)
{
    if (index < 0 || index >= count)
        indexOutOfRange(holder, index, count);
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo {

// To the nearest integer, a tie going to the even neighbour (2.5 gives 2,
// 3.5 gives 4), whatever the floating-point rounding mode is.
int roundHalfEven(float value);

// Plain decimal digits, no sign, leading zero or space: 7 gives "7".
std::string integerText(int value);

// The number a text of plain decimal digits stands for; nothing for any
// other text (the empty caption of the free centre among them).
std::optional<int> textNumber(std::string_view text);

} // namespace bingo

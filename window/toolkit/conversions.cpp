// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkit/conversions.h"

#include <charconv>
#include <cmath>

namespace bingo {

int roundHalfEven(float value)
{
    // floor goes down for negatives too, so the fraction is never below zero: -2.5 gives -3 and
    // 0.5, and the odd -3 steps up to -2.
    const float lower = std::floor(value);
    const float fraction = value - lower; // exact for the magnitudes used here
    int result = static_cast<int>(lower);
    if (fraction > 0.5f || (fraction == 0.5f && result % 2 != 0))
        ++result;
    return result;
}

std::string integerText(int value) { return std::to_string(value); }

std::optional<int> textNumber(std::string_view text)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace bingo

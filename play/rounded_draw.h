// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/conversions.h"
#include "window/toolkit/random_source.h"

namespace bingo {

// scale x r + lowest, formed in single precision and rounded half to even:
// one of lowest to lowest + scale, the two ends half as likely as the rest.
inline int drawRounded(RandomSource& random, float scale, float lowest)
{
    const float product = scale * random.next();
    const float sum = product + lowest;
    return roundHalfEven(sum);
}

} // namespace bingo

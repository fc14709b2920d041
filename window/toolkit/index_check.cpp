// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkit/index_check.h"

#include <cstdio>
#include <cstdlib>

namespace bingo {

void indexOutOfRange(const char* holder, int index, int count)
{
    std::fprintf(stderr, "bingo: %s has no index %d (it holds %d)\n", holder, index, count);
    std::abort();
}

} // namespace bingo

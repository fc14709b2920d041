// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <ctime>
#include <unistd.h>

// Tells the bench's X probe that a tick begins: "tick NAME NANOSECONDS" on
// standard output, CLOCK_MONOTONIC, written at once and unbuffered.
inline void announceTick(const char* name)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[96];
    const int length = std::snprintf(line, sizeof line, "tick %s %lld\n", name,
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (length > 0 && write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) < 0)
        return; // nobody listening: the measurement is simply not taken
}

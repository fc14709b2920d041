// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/event_bytes.h"

#include <cstdio>
#include <cstdlib>

// Plays one fuzz input; on a fault it prints the report and aborts, which libFuzzer takes as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto fault = bingo::model::playEventBytes(data, size)) {
        std::fprintf(stderr, "%s\n", fault->c_str());
        std::abort();
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/event_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Every input kept in the fuzz corpus plays through cleanly in the normal
// build too, so an input that once found a fault stays a test.
TEST(FuzzCorpus, EveryKeptInputPlaysByTheRules)
{
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BINGO_FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const auto fault = bingo::model::playEventBytes(bytes.data(), bytes.size());
        EXPECT_FALSE(fault) << entry.path().filename() << "\n" << fault.value_or("");
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << BINGO_FUZZ_CORPUS;
}

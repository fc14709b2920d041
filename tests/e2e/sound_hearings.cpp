// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists where a sound file is heard in a recording of raw 16-bit mono
// samples at 44100 Hz, one line each: its start in milliseconds from the
// recording's start, and "whole" or "cut". The file is decoded as the
// sound tests decode it (libsndfile) and found by the likeness of its shape
// (tests/support/recording_analysis.h), so that another sound of the same
// length is not taken for it.
#include "tests/support/recording_analysis.h"
#include "tests/support/sound_file.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECORDING.raw SOUND_FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const auto sound = bingo::testing::readSoundFile(argv[2]);
    constexpr std::uint32_t rate = 44100;
    if (!sound || sound->format.sampleRate != rate) {
        std::fprintf(stderr, "%s: %s is no sound at %u Hz\n", argv[0], argv[2], rate);
        return 1;
    }
    std::vector<std::int16_t> recording;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
        recording.push_back(sample);
    for (const auto& hearing : bingo::testing::findHearings(recording, *sound))
        std::printf("%zu %s\n", hearing.start * 1000 / rate,
                    hearing.whole(*sound) ? "whole" : "cut");
    return 0;
}

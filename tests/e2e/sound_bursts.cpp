// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists the sounds in a recording of raw 16-bit mono samples at 44100 Hz, one
// line each: start and length in milliseconds from the recording's start.
// A sound is a run of 5 ms stretches louder than the threshold; gaps shorter
// than 30 ms are part of the sound.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RECORDING.raw\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
        samples.push_back(sample);

    constexpr int rate = 44100;
    constexpr int stretch = rate / 200; // 5 ms
    constexpr double threshold = 200;   // RMS of a quiet but audible sound
    constexpr int bridge = 6;           // stretches of quiet inside one sound

    int start = -1;
    int lastLoud = -1;
    const int stretches = static_cast<int>(samples.size()) / stretch;
    for (int s = 0; s <= stretches; ++s) {
        bool loud = false;
        if (s < stretches) {
            double sum = 0;
            for (int i = 0; i < stretch; ++i) {
                const double v = samples[static_cast<std::size_t>(s * stretch + i)];
                sum += v * v;
            }
            loud = std::sqrt(sum / stretch) > threshold;
        }
        if (loud) {
            if (start < 0)
                start = s;
            lastLoud = s;
        } else if (start >= 0 && (s - lastLoud > bridge || s == stretches)) {
            std::printf("%d %d\n", start * 5, (lastLoud - start + 1) * 5);
            start = -1;
        }
    }
    return 0;
}

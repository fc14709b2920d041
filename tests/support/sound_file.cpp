// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace bingo::testing {

// Loads the whole file as interleaved floats in one read, then folds each frame into one sample,
// so the clip holds as many samples as the file has frames.
std::optional<PcmClip> readSoundFile(const std::filesystem::path& file)
{
    SF_INFO info{};
    // Closes the file on every return; a failed open leaves it null, and sf_close is then not
    // called.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info),
                                                           sf_close);
    if (!sound || info.channels < 1 || info.samplerate < 1)
        return std::nullopt;
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> frames(static_cast<std::size_t>(info.frames) * channels);
    const sf_count_t read = sf_readf_float(sound.get(), frames.data(), info.frames);
    // A file that ends early gives nothing, not a shortened clip.
    if (read != info.frames)
        return std::nullopt;
    PcmClip clip{{static_cast<std::uint32_t>(info.samplerate), 1}, {}};
    clip.samples.reserve(static_cast<std::size_t>(read));
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(read); ++frame) {
        float sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel)
            sum += frames[frame * channels + channel];
        // Decoded floats can overshoot 1.0, and 1.2 * 32767 would not fit 16 bits. Stereo 0.5 and
        // 0.25 average 0.375, stored as 12288.
        const float mono = std::clamp(sum / static_cast<float>(channels), -1.0f, 1.0f);
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(mono * 32767.0f)));
    }
    return clip;
}

} // namespace bingo::testing

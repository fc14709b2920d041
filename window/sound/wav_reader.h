#pragma once

#include "window/sound/pcm_clip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Reads the plain PCM WAV files the game plays. A WAV file comes from
// outside, so every size in it is checked against the bytes there are and
// against what a sound cue can sensibly be; anything else is refused.
namespace bingo {

// Larger files are refused unread: ninety seconds of stereo CD sound.
inline constexpr std::uintmax_t maxWavFileBytes = 16u << 20;

struct WavReading {
    PcmClip clip;
    std::string problem; // why the bytes are not a playable clip; empty when they are

    bool ok() const { return problem.empty(); }
};

// 8- or 16-bit integer PCM, one or two channels, 8000 to 192000 Hz.
WavReading readWav(std::span<const std::uint8_t> bytes);
WavReading readWavFile(const std::filesystem::path& file);

} // namespace bingo

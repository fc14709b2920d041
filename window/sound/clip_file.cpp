// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sound/clip_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace bingo {

namespace {

// Tells from a WAV file's headers whether the sound they promise fits in the file, without
// examining the samples. It steps from chunk to chunk, decoding each length with little32, until a
// data chunk or a failed read decides.
std::uint32_t little32(const char* bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

} // namespace

bool holdsItsWholeSound(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (error || !in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return false;
    // Chunk after chunk up to the sound itself.
    std::uintmax_t at = riff.size();
    std::array<char, 8> chunk{};
    while (in.seekg(static_cast<std::streamoff>(at)) && in.read(chunk.data(), chunk.size())) {
        const std::uint32_t length = little32(chunk.data() + 4);
        at += chunk.size();
        // Here at is already past the chunk header: 200 bytes of sound in a chunk at 36 need a
        // 244-byte file.
        if (std::memcmp(chunk.data(), "data", 4) == 0)
            return length > 0 && at + length <= size;
        // An odd chunk is followed by a pad byte its length leaves out, so 5 bytes move at by 6.
        at += length + (length & 1);
    }
    return false;
}

} // namespace bingo

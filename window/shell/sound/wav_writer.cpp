// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/sound/wav_writer.h"

#include <fstream>

namespace bingo {

namespace {

// Lays a clip out in memory as a RIFF/WAVE byte sequence, then writes it to disk in one go. The
// number helpers append the low byte first whatever the host's byte order, and wavBytes calls them
// in file order, since no size is patched afterwards.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> wavBytes(const PcmClip& clip)
{
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(clip.format.channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // This size leaves out the RIFF tag and the size field itself, 8 of the 44 header bytes: 100
    // samples give 200 data bytes and 236 here.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, clip.format.channels);
    put32(out, clip.format.sampleRate);
    put32(out, clip.format.sampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t sample : clip.samples)
        put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

bool writeWavFile(const std::filesystem::path& file, const PcmClip& clip)
{
    const auto bytes = wavBytes(clip);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so an error that shows only then is caught by the
    // test below; a failed open gives false too.
    out.close();
    return static_cast<bool>(out);
}

} // namespace bingo

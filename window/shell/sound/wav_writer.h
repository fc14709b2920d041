// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/sound/pcm_clip.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bingo {

// The canonical 44-byte-header 16-bit PCM WAV of clip.
std::vector<std::uint8_t> wavBytes(const PcmClip& clip);
// Returns false when the file could not be written whole.
bool writeWavFile(const std::filesystem::path& file, const PcmClip& clip);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/sound/pcm_clip.h"

#include <filesystem>
#include <optional>

namespace bingo::testing {

// The sound theme's bell, which libcanberra plays for "bell-window-system"
// (Debian's sound-theme-freedesktop).
inline const std::filesystem::path themeBellFile = BINGO_THEME_BELL;

// Any sound file libsndfile reads (Ogg Vorbis, WAV, FLAC...), decoded to
// 16-bit samples at its own rate and mixed down to one channel as a sink's
// monitor recorded in mono does: the average of its channels. Nothing when
// it cannot be read.
std::optional<PcmClip> readSoundFile(const std::filesystem::path& file);

} // namespace bingo::testing

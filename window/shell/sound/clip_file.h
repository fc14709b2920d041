// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace bingo {

// True when the file is a RIFF WAVE file that holds all the sound its
// header announces. libcanberra plays what a cut-off file still holds; the
// game plays a clip whole or not at all.
bool holdsItsWholeSound(const std::filesystem::path& file);

} // namespace bingo

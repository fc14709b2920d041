// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The game's sound cues, each with the file name of its clip: the one list
// of the clips. The game plays cues, the player caches their clips, the clip
// maker writes them and the build installs them (window/shell/sound/CMakeLists.txt
// reads the names from the table below).
namespace bingo {

enum class Cue { Logo, Click, Applause, Haha };

struct CueClip {
    Cue cue;
    const char* clip;
};

inline constexpr std::array<CueClip, 4> cueClips{{
    {Cue::Logo, "logo.wav"},         // the splash
    {Cue::Click, "click.wav"},       // a click on a player's cell
    {Cue::Applause, "applause.wav"}, // the player wins
    {Cue::Haha, "haha.wav"},         // the computer wins
}};

constexpr const char* clipName(Cue cue) { return cueClips[static_cast<std::size_t>(cue)].clip; }

// The table is in the order of the cues, so clipName finds each by its value.
static_assert([] {
    for (std::size_t i = 0; i < cueClips.size(); ++i)
        if (static_cast<std::size_t>(cueClips[i].cue) != i)
            return false;
    return true;
}());

} // namespace bingo

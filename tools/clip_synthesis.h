// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/sound/pcm_clip.h"
#include "window/toolkit/cues.h"

#include <string>
#include <vector>

namespace bingo {

// The game's four sound clips, synthesised: 16-bit mono at 44100 Hz, each
// ending in 100 ms of silence.
inline constexpr PcmFormat clipFormat{44100, 1};

PcmClip logoJingle();   // a rising bell arpeggio settling on a chord
PcmClip clickTick();    // a short wooden tick
PcmClip applauseClip(); // many hands clapping, swelling and fading
PcmClip laughClip();    // a voiced "ha ha ha ha", falling in pitch

// The clip a cue plays.
PcmClip clipOf(Cue cue);

struct NamedClip {
    std::string name;
    PcmClip clip;
};
// Every cue's clip under its file name.
std::vector<NamedClip> gameClips();

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound benches share: their arguments, their summaries and the
// wake-ups of their threads.
#pragma once

#include "tests/support/monitor_recorder.h"
#include "tests/support/sound_server.h"
#include "window/shell/sound/pcm_clip.h"
#include "window/toolkit/platform.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bingo::bench {

struct Summary {
    double median, p90, p99, max;
};

Summary summarise(std::vector<double> values);

double millisecondsIn(std::chrono::steady_clock::duration span);

// Voluntary and forced context switches of every thread of this process,
// by "thread-id name".
std::map<std::string, long> switchesByThread();

// pulse, pulse48k or pipewire, as tests/support/sound_server.sh names them.
testing::ServerConfiguration configurationNamed(const std::string& name);

// The value of a NAME=N argument, or fallback.
int argument(int argc, char** argv, const std::string& name, int fallback);

// The game's clip of that name, as the build made it.
PcmClip clipNamed(const std::string& name);

// Plays the clip after the given silence and gives the time from play() to
// its first sample mixed: the arrival of the monitor's block that holds it,
// less the time of the samples after it in that block. Nothing when the
// clip is not heard whole.
std::optional<double> firstSampleAfter(testing::MonitorRecorder& recorder, SoundPlayer& player,
                                       Cue cue, std::chrono::milliseconds silence);

} // namespace bingo::bench

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/sound/pcm_clip.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bingo::testing {

// Records a source (a sink's monitor) of the session's sound server from
// the moment it is made, and tells when each recorded sample arrived. The
// server is found as any client of the session finds it, from
// XDG_RUNTIME_DIR (SoundServer::joinSession): a server string cannot name
// it where the socket's path holds a space, since libpulse splits server
// strings at white space. Nothing of it waits
// on the server without a bound: a server that does not answer leaves its
// reader behind, holding what it uses, until the server goes.
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // Sound arrives in blocks of blockSpan; small blocks arrive soon after
    // they were played, but also ask the sink to hold little.
    MonitorRecorder(const std::string& source, PcmFormat format,
                    std::chrono::milliseconds blockSpan = std::chrono::milliseconds(5));
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool recording() const;
    // Why it does not record, or why the last recordFor() came back false.
    std::string problem() const;

    std::vector<std::int16_t> samples() const;
    std::size_t size() const;
    // Waits until the recording is span longer than it is now; false when
    // the server stopped sending sound first, or sent it far slower than
    // it plays.
    bool recordFor(std::chrono::milliseconds span);
    std::size_t samplesIn(std::chrono::milliseconds span) const;
    // When the server mixed the sample at index, as near as the recording
    // tells: its block arrived once its last sample was mixed.
    Clock::time_point mixedAt(std::size_t index) const;

    struct Shared;

private:
    PcmFormat format_;
    std::shared_ptr<Shared> shared_;
};

} // namespace bingo::testing

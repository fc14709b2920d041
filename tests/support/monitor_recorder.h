// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/sound/pcm_clip.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

namespace bingo::testing {

// Records a source (a sink's monitor) of a server from the moment it is
// made, and tells when each recorded sample arrived.
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // Sound arrives in blocks of blockSpan; small blocks arrive soon after
    // they were played, but also ask the sink to hold little.
    MonitorRecorder(const std::string& server, const std::string& source, PcmFormat format,
                    std::chrono::milliseconds blockSpan = std::chrono::milliseconds(5));
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool recording() const { return stream_ != nullptr; }
    const std::string& problem() const { return problem_; }

    std::vector<std::int16_t> samples() const;
    std::size_t size() const;
    // Waits until the recording is span longer than it is now; false when
    // the server stopped sending sound first.
    bool recordFor(std::chrono::milliseconds span);
    std::size_t samplesIn(std::chrono::milliseconds span) const;
    // When the block holding sample index arrived: the server had mixed
    // the sample by then.
    Clock::time_point arrivalOf(std::size_t index) const;
    // When the server mixed the sample at index, as near as the recording
    // tells: its block arrived once its last sample was mixed.
    Clock::time_point mixedAt(std::size_t index) const;

private:
    void run();

    PcmFormat format_;
    std::chrono::milliseconds blockSpan_;
    pa_simple* stream_ = nullptr;
    std::string problem_;
    mutable std::mutex mutex_;
    std::condition_variable grown_;
    bool ended_ = false;
    std::vector<std::int16_t> samples_;
    struct Block {
        std::size_t end; // index after its last sample
        Clock::time_point arrival;
    };
    std::vector<Block> blocks_;
    std::atomic<bool> stopping_ = false;
    std::thread reader_;
};

} // namespace bingo::testing

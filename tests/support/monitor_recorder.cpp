// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/monitor_recorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>

namespace bingo::testing {

MonitorRecorder::MonitorRecorder(const std::string& server, const std::string& source,
                                 PcmFormat format, std::chrono::milliseconds blockSpan)
    : format_(format), blockSpan_(blockSpan)
{
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, format.sampleRate,
                                      static_cast<std::uint8_t>(format.channels)};
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = buffer.prebuf = buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(
        static_cast<pa_usec_t>(std::chrono::microseconds(blockSpan).count()), &sampleFormat));
    int error = 0;
    stream_ = pa_simple_new(server.c_str(), "bingo sound tests", PA_STREAM_RECORD, source.c_str(),
                            "monitor", &sampleFormat, nullptr, &buffer, &error);
    if (!stream_) {
        problem_ = std::string("cannot record: ") + pa_strerror(error);
        return;
    }
    reader_ = std::thread([this] { run(); });
}

MonitorRecorder::~MonitorRecorder()
{
    stopping_ = true;
    if (reader_.joinable())
        reader_.join();
    if (stream_)
        pa_simple_free(stream_);
}

void MonitorRecorder::run()
{
    std::vector<std::int16_t> block(samplesIn(blockSpan_));
    while (!stopping_) {
        int error = 0;
        const bool read =
            pa_simple_read(stream_, block.data(), block.size() * sizeof(std::int16_t), &error) >= 0;
        const auto arrival = Clock::now();
        {
            std::lock_guard lock(mutex_);
            if (!read) {
                ended_ = true;
            } else {
                samples_.insert(samples_.end(), block.begin(), block.end());
                blocks_.push_back({samples_.size(), arrival});
            }
        }
        grown_.notify_all();
        if (!read)
            return;
    }
}

std::vector<std::int16_t> MonitorRecorder::samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

std::size_t MonitorRecorder::size() const
{
    std::lock_guard lock(mutex_);
    return samples_.size();
}

std::size_t MonitorRecorder::samplesIn(std::chrono::milliseconds span) const
{
    return static_cast<std::size_t>(span.count()) * format_.sampleRate / 1000 * format_.channels;
}

bool MonitorRecorder::recordFor(std::chrono::milliseconds span)
{
    std::unique_lock lock(mutex_);
    const std::size_t wanted = samples_.size() + samplesIn(span);
    // Sound comes in real time; far slower means the server is stuck.
    const auto limit = span * 4 + std::chrono::seconds(2);
    return grown_.wait_for(lock, limit, [&] { return ended_ || samples_.size() >= wanted; }) &&
           !ended_;
}

MonitorRecorder::Clock::time_point MonitorRecorder::arrivalOf(std::size_t index) const
{
    std::lock_guard lock(mutex_);
    const auto block = std::upper_bound(blocks_.begin(), blocks_.end(), index,
                                        [](std::size_t at, const Block& b) { return at < b.end; });
    return block == blocks_.end() ? Clock::time_point::max() : block->arrival;
}

} // namespace bingo::testing

namespace bingo::testing {

MonitorRecorder::Clock::time_point MonitorRecorder::mixedAt(std::size_t index) const
{
    std::lock_guard lock(mutex_);
    const auto block = std::upper_bound(blocks_.begin(), blocks_.end(), index,
                                        [](std::size_t at, const Block& b) { return at < b.end; });
    if (block == blocks_.end())
        return Clock::time_point::max();
    const auto later = static_cast<long long>(block->end - index - 1) / format_.channels;
    return block->arrival -
           std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(
               later * 1000000 / static_cast<long long>(format_.sampleRate)));
}

} // namespace bingo::testing

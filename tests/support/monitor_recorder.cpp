// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/monitor_recorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace bingo::testing {

namespace {

using namespace std::chrono_literals;

// A server that took the connection answers in well under this, loaded.
constexpr auto connectLimit = 10s;
// The reader ends within a block of being asked, unless the server hangs.
constexpr auto endLimit = 5s;
// Sound comes in real time; far slower means the server is stuck.
constexpr auto slowest = 4;
// Added to the scaled span so that short waits get slack too: recordFor(500ms) gives up after 4 *
// 500 ms + 2 s = 4 s.
constexpr auto lateness = 2s;

} // namespace

// What the reader thread and the recorder share; the reader keeps it
// alive, so that a reader stuck on a server that hangs can be left behind.
struct MonitorRecorder::Shared {
    // Guards every field here but stopping, which the reader checks without taking the lock.
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool connected = false;
    bool ended = false;    // no more sound comes
    bool finished = false; // the reader is done with the server
    std::string problem;
    std::vector<std::int16_t> samples;
    struct Block {
        // Counts from the start of the recording, so the blocks are in rising order and mixedAt
        // can search them by halves.
        std::size_t end; // index after its last sample
        Clock::time_point arrival;
    };
    std::vector<Block> blocks;
    std::atomic<bool> stopping = false;
};

namespace {

// Runs on a detached thread. std::thread keeps its own copy of the shared pointer, so the state
// outlives a recorder that stopped waiting. The calls that may block on the server are made
// without the mutex, which keeps the recorder's timed waits and getters working meanwhile.
void read(const std::shared_ptr<MonitorRecorder::Shared>& shared, const std::string& source,
          pa_sample_spec sampleFormat, pa_buffer_attr buffer, std::size_t blockSamples)
{
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "bingo sound tests", PA_STREAM_RECORD,
                                      source.c_str(), "monitor", &sampleFormat, nullptr, &buffer,
                                      &error);
    {
        std::lock_guard lock(shared->mutex);
        shared->connected = stream != nullptr;
        shared->ended = !stream;
        if (!stream)
            shared->problem = std::string("cannot record: ") + pa_strerror(error);
    }
    shared->changed.notify_all();
    std::vector<std::int16_t> block(blockSamples);
    while (stream && !shared->stopping) {
        const bool read =
            pa_simple_read(stream, block.data(), block.size() * sizeof(std::int16_t), &error) >= 0;
        // Taken before the lock, so that waiting for the mutex does not make the block seem to
        // arrive later.
        const auto arrival = MonitorRecorder::Clock::now();
        {
            std::lock_guard lock(shared->mutex);
            if (read) {
                shared->samples.insert(shared->samples.end(), block.begin(), block.end());
                shared->blocks.push_back({shared->samples.size(), arrival});
            } else {
                shared->ended = true;
                shared->problem =
                    std::string("the server ended the recording: ") + pa_strerror(error);
            }
        }
        shared->changed.notify_all();
        if (!read)
            break;
    }
    if (stream)
        pa_simple_free(stream);
    // Set only after the stream is freed, since the destructor takes finished to mean that the
    // reader has left the server.
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->changed.notify_all();
}

} // namespace

MonitorRecorder::MonitorRecorder(const std::string& source, PcmFormat format,
                                 std::chrono::milliseconds blockSpan)
    : format_(format), shared_(std::make_shared<Shared>())
{
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, format.sampleRate,
                                      static_cast<std::uint8_t>(format.channels)};
    pa_buffer_attr buffer;
    // The value -1 leaves a field to the server; only fragsize, the size of the pieces a recording
    // arrives in, is chosen here.
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = buffer.prebuf = buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(
        static_cast<pa_usec_t>(std::chrono::microseconds(blockSpan).count()), &sampleFormat));
    // A block holds as much sound as a fragment: 10 ms at 44100 Hz mono is 441 samples, or 882
    // bytes.
    std::thread(read, shared_, source, sampleFormat, buffer, samplesIn(blockSpan)).detach();
    std::unique_lock lock(shared_->mutex);
    if (!shared_->changed.wait_for(lock, connectLimit,
                                   [&] { return shared_->connected || shared_->ended; }))
        shared_->problem = "cannot record: no answer from the session's server within " +
                           std::to_string(connectLimit.count()) + " s";
}

MonitorRecorder::~MonitorRecorder()
{
    // The reader sees this only between reads, so it usually ends once its current block is in.
    shared_->stopping = true;
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait_for(lock, endLimit, [&] { return shared_->finished; });
}

bool MonitorRecorder::recording() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->connected && !shared_->ended;
}

std::string MonitorRecorder::problem() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->problem;
}

std::vector<std::int16_t> MonitorRecorder::samples() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->samples;
}

std::size_t MonitorRecorder::size() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->samples.size();
}

std::size_t MonitorRecorder::samplesIn(std::chrono::milliseconds span) const
{
    // Dividing before multiplying by the channels keeps frames whole: 25 ms at 44100 Hz stereo is
    // 1102 * 2 = 2204 samples, not 2205.
    return static_cast<std::size_t>(span.count()) * format_.sampleRate / 1000 * format_.channels;
}

bool MonitorRecorder::recordFor(std::chrono::milliseconds span)
{
    std::unique_lock lock(shared_->mutex);
    if (!shared_->connected)
        return false;
    // Counted from what is already there, so only sound that arrives after the call fulfils the
    // wait.
    const std::size_t from = shared_->samples.size();
    const std::size_t wanted = from + samplesIn(span);
    const auto limit = span * slowest + lateness;
    const bool grown = shared_->changed.wait_for(lock, limit, [&] {
        return shared_->ended || shared_->samples.size() >= wanted;
    });
    // An ended recording fails even if enough samples came first, and the reader's own problem
    // text is kept.
    if (shared_->ended)
        return false;
    if (!grown) {
        const auto sent = (shared_->samples.size() - from) * 1000 / samplesIn(1000ms);
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
        shared_->problem = "the server sent " + std::to_string(sent) + " ms of the " +
                           std::to_string(span.count()) + " ms of sound waited for, in " +
                           std::to_string(waited) + " ms";
    }
    return grown;
}

// Estimates when a sample was mixed by counting back from its block's arrival. At 44100 Hz mono,
// index 440 in a block that ends at 882 has 441 samples after it, so it lies 10 ms before the
// arrival.
MonitorRecorder::Clock::time_point MonitorRecorder::mixedAt(std::size_t index) const
{
    std::lock_guard lock(shared_->mutex);
    const auto& blocks = shared_->blocks;
    // Finds the first block whose end is beyond index; with ends 441 and 882, index 441 falls in
    // the second.
    const auto block =
        std::upper_bound(blocks.begin(), blocks.end(), index,
                         [](std::size_t at, const Shared::Block& b) { return at < b.end; });
    // A sample not yet recorded gets a time later than any real one.
    if (block == blocks.end())
        return Clock::time_point::max();
    const auto later = static_cast<long long>(block->end - index - 1) / format_.channels;
    return block->arrival -
           std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(
               later * 1000000 / static_cast<long long>(format_.sampleRate)));
}

} // namespace bingo::testing

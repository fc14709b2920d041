#include "window/sound/pulse_output.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <algorithm>

namespace bingo {

using namespace std::chrono_literals;

namespace {

constexpr auto connectLimit = 3000ms;
constexpr auto replyLimit = 1000ms;
// The server takes sound as fast as it plays it; this long without room for
// more means it has stopped.
constexpr auto stallLimit = 1000ms;
// While the buffer is full, how often to look whether a newer sound waits.
constexpr auto lookForNewerSound = 2ms;

// Sound queued with the server: enough to ride over a busy moment, since a
// cut flushes it anyway. The device itself is asked to hold only a little,
// so that a cut or a new sound is heard at once even where the server
// cannot rewrite what the device already holds.
constexpr auto queuedAhead = 250ms;
constexpr auto heldByDevice = 10ms;
constexpr auto startAfter = 5ms;
constexpr auto sentWithACut = 50ms;

pa_sample_spec sampleFormatOf(const PcmFormat& format)
{
    return {PA_SAMPLE_S16LE, format.sampleRate, static_cast<std::uint8_t>(format.channels)};
}

std::uint32_t bytesFor(std::chrono::milliseconds span, const PcmFormat& format)
{
    const pa_sample_spec sampleFormat = sampleFormatOf(format);
    return static_cast<std::uint32_t>(pa_usec_to_bytes(
        static_cast<pa_usec_t>(std::chrono::microseconds(span).count()), &sampleFormat));
}

pa_proplist* streamProperties()
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tarnwick Bingo");
    return properties;
}

} // namespace

PulseOutput::PulseOutput(std::string server) : server_(std::move(server)), loop_(pa_mainloop_new())
{
}

PulseOutput::~PulseOutput()
{
    close();
    if (loop_)
        pa_mainloop_free(loop_);
}

template <class Done>
bool PulseOutput::waitUntil(Done done, std::chrono::milliseconds limit,
                            std::chrono::milliseconds slice)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        if (cancelled_ || left <= 0us)
            return false;
        const auto timeout = std::min<std::chrono::microseconds>(left, slice);
        if (pa_mainloop_prepare(loop_, static_cast<int>(timeout.count())) < 0 ||
            pa_mainloop_poll(loop_) < 0 || pa_mainloop_dispatch(loop_) < 0)
            return false;
    }
    return true;
}

bool PulseOutput::fail(std::string problem)
{
    problem_ = std::move(problem);
    return false;
}

bool PulseOutput::connect()
{
    if (!loop_)
        return fail("no main loop for the sound server");
    if (context_) {
        // Take in what the server said meanwhile, a lost connection among it.
        pa_mainloop_iterate(loop_, 0, nullptr);
        if (pa_context_get_state(context_) == PA_CONTEXT_READY)
            return true;
        close();
    }
    if (cancelled_)
        return fail("closing");

    pa_proplist* properties = streamProperties();
    context_ =
        pa_context_new_with_proplist(pa_mainloop_get_api(loop_), "Tarnwick Bingo", properties);
    pa_proplist_free(properties);
    if (!context_)
        return fail("cannot make a sound server connection");
    // Never start a sound server of our own: no server means no sound.
    if (pa_context_connect(context_, server_.empty() ? nullptr : server_.c_str(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        problem_ = std::string("no sound server: ") + pa_strerror(pa_context_errno(context_));
        close();
        return false;
    }
    const bool settled = waitUntil(
        [this] {
            const auto state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        },
        connectLimit);
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) {
        problem_ = settled
                       ? std::string("no sound server: ") + pa_strerror(pa_context_errno(context_))
                       : std::string("the sound server does not answer");
        close();
        return false;
    }
    return true;
}

bool PulseOutput::streamReady() const
{
    return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY;
}

bool PulseOutput::open(const PcmFormat& format)
{
    if (!connect())
        return false;
    if (streamReady() && format == format_)
        return true;
    closeStream();

    const pa_sample_spec sampleFormat = sampleFormatOf(format);
    if (!pa_sample_spec_valid(&sampleFormat))
        return fail("the sound server cannot take this format");
    pa_proplist* properties = streamProperties();
    stream_ =
        pa_stream_new_with_proplist(context_, "Sound cues", &sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_)
        return fail(std::string("no sound stream: ") + pa_strerror(pa_context_errno(context_)));

    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = bytesFor(queuedAhead, format);
    buffer.prebuf = bytesFor(startAfter, format);
    buffer.minreq = bytesFor(heldByDevice, format);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    // Early requests: the device holds one request's worth (minreq).
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_EARLY_REQUESTS, nullptr,
                                   nullptr) < 0)
        return fail(std::string("no sound stream: ") + pa_strerror(pa_context_errno(context_)));
    waitUntil(
        [this] {
            const auto state = pa_stream_get_state(stream_);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        },
        replyLimit);
    if (!streamReady()) {
        problem_ = std::string("no sound stream: ") + pa_strerror(pa_context_errno(context_));
        closeStream();
        return false;
    }
    format_ = format;
    startPending_ = true;
    unasked_ = 0;
    return true;
}

std::optional<std::size_t> PulseOutput::write(std::span<const std::int16_t> samples,
                                              const std::function<bool()>& giveWay)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(samples.data());
    std::size_t left = samples.size_bytes();
    const std::size_t frameBytes = 2u * format_.channels;
    const auto room = [this] {
        return streamReady() ? std::max(pa_stream_writable_size(stream_), unasked_) : 0;
    };
    while (left > 0) {
        if (!waitUntil([&] { return !streamReady() || room() >= frameBytes || giveWay(); },
                       stallLimit, lookForNewerSound) ||
            !streamReady()) {
            fail(cancelled_ ? "closing" : "the sound server stopped taking sound");
            return std::nullopt;
        }
        std::size_t count = std::min(left, room());
        count -= count % frameBytes;
        if (count == 0)
            break; // a newer sound waits
        if (pa_stream_write(stream_, data, count, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            fail(std::string("sound lost: ") + pa_strerror(pa_context_errno(context_)));
            return std::nullopt;
        }
        unasked_ -= std::min(unasked_, count);
        data += count;
        left -= count;
    }
    if (startPending_) {
        // Play what is there even when it is less than the stream waits for.
        startPending_ = false;
        if (pa_operation* trigger = pa_stream_trigger(stream_, nullptr, nullptr))
            pa_operation_unref(trigger);
    }
    if (!sendPending()) {
        fail("the sound server stopped taking sound");
        return std::nullopt;
    }
    return samples.size() - left / 2;
}

bool PulseOutput::sendPending()
{
    // libpulse sends from the main loop: run it until the server has it all.
    return waitUntil([this] { return !context_ || !pa_context_is_pending(context_); }, stallLimit);
}

void PulseOutput::flush()
{
    if (!streamReady())
        return;
    if (pa_operation* operation = pa_stream_flush(stream_, nullptr, nullptr))
        pa_operation_unref(operation);
    startPending_ = true;
    // The server asks for more only once it has flushed: the new sound goes
    // with the flush, so that no gap opens between the old and the new.
    unasked_ = bytesFor(sentWithACut, format_);
}

void PulseOutput::finish(pa_operation* operation, std::chrono::milliseconds limit)
{
    if (!operation)
        return;
    waitUntil([operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; },
              limit);
    pa_operation_unref(operation);
}

void PulseOutput::release()
{
    if (!streamReady())
        return;
    finish(pa_stream_drain(stream_, nullptr, nullptr), replyLimit);
    closeStream();
    sendPending();
}

void PulseOutput::closeStream()
{
    if (!stream_)
        return;
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))
        pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

void PulseOutput::close()
{
    closeStream();
    if (!context_)
        return;
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseOutput::cancel()
{
    cancelled_ = true;
    if (loop_)
        pa_mainloop_wakeup(loop_);
}

} // namespace bingo

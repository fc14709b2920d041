#pragma once

#include "window/sound/pcm_clip.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace bingo {

// The sound device as the player's worker thread sees it. Every call but
// cancel() comes from that one thread; each may wait on the device, but
// only for a bounded time.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Reaches the device without opening a stream yet, so the first clip
    // starts sooner. False when there is no device; problem() says why.
    virtual bool connect() = 0;
    // Makes ready to play samples of format (connecting first if needed).
    virtual bool open(const PcmFormat& format) = 0;
    // Queues samples behind what is already queued, waiting while the
    // device's buffer is full, but no longer once giveWay() turns true (a
    // newer sound is waiting). Returns how many samples it queued; nothing
    // when the device was lost.
    virtual std::optional<std::size_t> write(std::span<const std::int16_t> samples,
                                             const std::function<bool()>& giveWay) = 0;
    // Drops everything queued and not yet heard.
    virtual void flush() = 0;
    // Lets the device rest once everything queued has been heard; the next
    // open() wakes it.
    virtual void release() = 0;
    // Cuts any sound and lets go of the device.
    virtual void close() = 0;
    // Why the last connect(), open() or write() failed.
    virtual std::string problem() const = 0;
    // From any thread: makes every wait give up at once, for good.
    virtual void cancel() = 0;
};

} // namespace bingo

#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace bingo::bench {

// What the server says a playing stream's samples wait for: in the stream's
// own buffer, and then in the sink, before a device would sound them.
struct StreamLatency {
    std::chrono::microseconds buffer{0};
    std::chrono::microseconds sink{0};
};

// Asks the server about the first playback stream of that name.
std::optional<StreamLatency> playbackLatency(const std::string& server,
                                             const std::string& streamName);

} // namespace bingo::bench

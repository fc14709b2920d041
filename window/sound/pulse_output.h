#pragma once

#include "window/sound/sound_output.h"

#include <atomic>
#include <chrono>
#include <string>

struct pa_context;
struct pa_mainloop;
struct pa_operation;
struct pa_stream;

namespace bingo {

// A PulseAudio playback stream driven by a main loop that only the calling
// thread runs: no thread of libpulse's own, and every wait has a limit.
class PulseOutput final : public SoundOutput {
public:
    // server as libpulse names one ("unix:/run/..."); empty for the user's own.
    explicit PulseOutput(std::string server = {});
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    bool connect() override;
    bool open(const PcmFormat& format) override;
    std::optional<std::size_t> write(std::span<const std::int16_t> samples,
                                     const std::function<bool()>& giveWay) override;
    void flush() override;
    void release() override;
    void close() override;
    std::string problem() const override { return problem_; }
    void cancel() override;

private:
    // Runs the main loop until done() or the limit, looking at done() at
    // least every slice.
    template <class Done>
    bool waitUntil(Done done, std::chrono::milliseconds limit, std::chrono::milliseconds slice);
    template <class Done>
    bool waitUntil(Done done, std::chrono::milliseconds limit)
    {
        return waitUntil(done, limit, limit);
    }
    bool sendPending();
    void finish(pa_operation* operation, std::chrono::milliseconds limit);
    bool streamReady() const;
    bool fail(std::string problem);
    void closeStream();

    std::string server_;
    pa_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    PcmFormat format_;
    bool startPending_ = false;
    std::size_t unasked_ = 0; // bytes that may go before the server asks
    std::string problem_;
    std::atomic<bool> cancelled_ = false;
};

} // namespace bingo

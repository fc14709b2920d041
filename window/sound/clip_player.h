#pragma once

#include "window/sound/clip_library.h"
#include "window/sound/sound_output.h"
#include "window/toolkit/platform.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace bingo {

// Plays the clips of one folder on a worker thread of its own. play() only
// leaves the name for the worker, so it never waits on the device; the
// worker writes the clip in small chunks and looks for a newer request
// between them, which cuts the old sound at once. A clip that was not cut
// is left to play to its last sample.
class ClipPlayer final : public SoundPlayer {
public:
    struct Timing {
        // Sound written between two looks for a newer request.
        std::chrono::milliseconds chunk{5};
        // Sound written at once when a clip starts, so that it plays on
        // even when the worker is slow to write the next chunk.
        std::chrono::milliseconds headStart{50};
        // Silence after which the device is let rest.
        std::chrono::milliseconds restAfter{3000};
    };

    ClipPlayer(std::filesystem::path folder, std::unique_ptr<SoundOutput> output,
               SoundReport report, Timing timing);
    ClipPlayer(std::filesystem::path folder, std::unique_ptr<SoundOutput> output,
               SoundReport report)
        : ClipPlayer(std::move(folder), std::move(output), std::move(report), Timing{})
    {
    }
    // Cuts any sound and waits for the worker to end.
    ~ClipPlayer() override;

    void play(const std::string& clipName) override;

private:
    void run();
    void playRequests();
    // The newest request, if any; waits for one only when idle is set.
    std::optional<std::string> nextRequest(bool idle, bool& rested);
    bool start(const PcmClip& clip);
    void reportDeviceProblem();

    std::unique_ptr<SoundOutput> output_;
    ClipLibrary library_;
    SoundReport report_;
    Timing timing_;
    bool deviceReported_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> requested_ = false; // pending_ holds a name

    std::thread worker_; // last, so it starts once all above is built
};

} // namespace bingo

/*
 * Runs one worker thread that turns the newest requested clip name into samples queued with the
 * output. The mutex guards pending_, while the atomics requested_ and stopping_ are also read
 * without it, so that a write in progress can give way. Each pass of playRequests() takes a
 * request if there is one, switches to its clip if that starts, then writes one piece. Apart from
 * cancel(), the worker makes all calls to the output.
 */
#include "window/sound/clip_player.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace bingo {

ClipPlayer::ClipPlayer(std::filesystem::path folder, std::unique_ptr<SoundOutput> output,
                       SoundReport report, Timing timing)
    : output_(std::move(output)), library_(std::move(folder), report), report_(std::move(report)),
      timing_(timing), worker_([this] { run(); })
{
}

ClipPlayer::~ClipPlayer()
{
    {
        // Set under the lock, so the worker cannot find the flag unset, miss the wake-up and then
        // sleep on.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Comes after stopping_, so that the waits it breaks off are not reported, and before join(),
    // which would otherwise sit them out.
    output_->cancel();
    worker_.join();
}

void ClipPlayer::play(const std::string& clipName)
{
    {
        std::lock_guard lock(mutex_);
        // Only the newest request counts: a new sound stops the one before.
        pending_ = clipName;
        requested_ = true;
    }
    wake_.notify_one();
}

void ClipPlayer::run()
{
    try {
        playRequests();
    } catch (const std::exception& error) {
        // The game goes on without sound.
        if (report_)
            report_(std::string("sound is off: ") + error.what());
    }
    output_->close();
}

void ClipPlayer::playRequests()
{
    // Connecting early lets the first sound start at once.
    if (!output_->connect())
        reportDeviceProblem();

    std::shared_ptr<const PcmClip> current;
    std::size_t written = 0; // samples of current already queued
    bool rested = true;
    for (;;) {
        auto request = nextRequest(!current, rested);
        if (stopping_)
            return;
        if (request) {
            // A clip that cannot be played leaves the one playing alone.
            if (auto clip = library_.clip(*request); clip && start(*clip)) {
                current = std::move(clip);
                written = 0;
                rested = false;
            }
        }
        if (!current)
            continue;

        // At 44100 Hz the default first piece is 50 * 44100 / 1000 = 2205 frames and later ones
        // are 220; at least one frame keeps the clip moving.
        const auto span = written == 0 ? timing_.headStart : timing_.chunk;
        const std::size_t frames = std::max<std::size_t>(1, static_cast<std::size_t>(span.count()) *
                                                                current->format.sampleRate / 1000);
        const std::size_t count =
            std::min(frames * current->format.channels, current->samples.size() - written);
        const auto queued = output_->write(std::span(current->samples).subspan(written, count),
                                           [this] { return requested_ || stopping_; });
        if (!queued) {
            if (stopping_)
                return;
            reportDeviceProblem();
            output_->close();
            current.reset();
            continue;
        }
        written += *queued;
        // All is queued but not yet all heard; nextRequest() now idles, and its release() lets the
        // tail play out.
        if (written == current->samples.size())
            current.reset();
    }
}

std::optional<std::string> ClipPlayer::nextRequest(bool idle, bool& rested)
{
    std::unique_lock lock(mutex_);
    const auto due = [this] { return stopping_ || pending_.has_value(); };
    if (idle && !rested) {
        if (!wake_.wait_for(lock, timing_.restAfter, due)) {
            // Unlocked because release() may wait on the device and play() must not. A request
            // left meanwhile makes the wait below return at once.
            lock.unlock();
            output_->release();
            rested = true;
            lock.lock();
        }
    }
    if (idle)
        wake_.wait(lock, due);
    requested_ = false;
    return std::exchange(pending_, std::nullopt);
}

bool ClipPlayer::start(const PcmClip& clip)
{
    if (!output_->open(clip.format)) {
        reportDeviceProblem();
        return false;
    }
    // open() may keep a stream that still holds the old clip's sound, so that is dropped here.
    output_->flush();
    return true;
}

void ClipPlayer::reportDeviceProblem()
{
    // The device is reported once; the game goes on silent. Failing because
    // the player is closing is no news.
    if (deviceReported_ || stopping_)
        return;
    deviceReported_ = true;
    if (report_)
        report_("sound is off: " + output_->problem());
}

} // namespace bingo

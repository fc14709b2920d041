/*
 * Stands in for the sound device in tests, recording what the player does and letting a test stop
 * it midway. One mutex guards all of it, and one condition variable works both ways: device calls
 * announce themselves through it, and the test's releases wake the calls it held. A test holds
 * connect or write, uses waitUntil to see the call arrive, then acts and lets go. Written samples
 * go into the last piece, and whatever interrupts the sound starts a new one. The player owns only
 * a forwarder, so the record can still be read once the player is gone.
 */
#pragma once

#include "window/sound/sound_output.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <algorithm>
#include <vector>

namespace bingo::testing {

// A sound device that keeps what it would play, one piece per stretch of
// sound that no flush or new stream cut, and that a test can hold still at
// any write to see what the player does meanwhile.
class FakeSoundOutput final : public SoundOutput {
public:
    // The calls that are logged; cancel() is not among them and shows only in State::cancelled.
    enum class Call { connect, open, write, flush, release, close };

    // calls and callers grow together, so callers[i] is the thread that made calls[i].
    struct State {
        std::vector<Call> calls;
        std::vector<std::thread::id> callers;
        std::vector<PcmFormat> opened;
        std::vector<std::vector<std::int16_t>> pieces; // the sound heard, cut where it was cut
        bool cancelled = false;
        bool waitingToConnect = false;
        bool waitingToWrite = false;
        std::int16_t waitingSample = 0; // the first sample of the write that waits
    };

    // Read by open() and at the end of connect(), so it also decides a connect() already held.
    // write() does not look at it: an open stream goes on playing.
    void setMissing(bool missing)
    {
        std::lock_guard lock(mutex_);
        deviceMissing_ = missing;
    }
    // A held write fails only once its wait ends. The count goes before giving way: a write that
    // gave way while failures remain returns nullopt, not 0.
    void failWrites(int count)
    {
        std::lock_guard lock(mutex_);
        writesToFail_ = count;
    }

    // From now on, connect() waits until let go.
    void holdConnect()
    {
        std::lock_guard lock(mutex_);
        connectHeld_ = true;
    }
    // From now on, write() waits until let go, but for the writes allowed.
    void holdWrites()
    {
        std::lock_guard lock(mutex_);
        writesHeld_ = true;
        // Drops what an earlier hold left over; otherwise those writes would slip through this
        // one.
        writesAllowed_ = 0;
    }
    // Allowances add up and are spent only while writes are held: after allowWrites(2) two writes
    // pass and the third waits. Call it after holdWrites(), which sets the count to 0.
    void allowWrites(int count)
    {
        {
            std::lock_guard lock(mutex_);
            writesAllowed_ += count;
        }
        changed_.notify_all();
    }
    void letGo()
    {
        {
            std::lock_guard lock(mutex_);
            connectHeld_ = writesHeld_ = false;
        }
        changed_.notify_all();
    }
    // Waits (within reason) until the device's state passes the test.
    template <class Test>
    bool waitUntil(Test test)
    {
        std::unique_lock lock(mutex_);
        // The test runs with the mutex held, so it must judge by the State it is given; calling
        // state() or count() from it would lock the same mutex twice. False means five seconds
        // passed in vain.
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return test(state_); });
    }
    State state() const
    {
        std::lock_guard lock(mutex_);
        return state_;
    }
    // The stretches of sound heard, each as it was written.
    std::vector<std::vector<std::int16_t>> heard() const
    {
        std::lock_guard lock(mutex_);
        auto pieces = state_.pieces;
        // Only the last piece can be empty, left there by a cut with nothing written since.
        std::erase_if(pieces, [](const auto& piece) { return piece.empty(); });
        return pieces;
    }
    int count(Call call) const
    {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (Call c : state_.calls)
            n += c == call;
        return n;
    }

    bool connect() override
    {
        std::unique_lock lock(mutex_);
        note(Call::connect);
        // Set even when nothing is held, but the mutex is given up only if the wait blocks, so a
        // test sees true only while a call is really held.
        state_.waitingToConnect = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !connectHeld_ || state_.cancelled; });
        state_.waitingToConnect = false;
        // Cancelling sticks: every later connect() returns false without waiting.
        return !deviceMissing_ && !state_.cancelled;
    }
    bool open(const PcmFormat& format) override
    {
        std::lock_guard lock(mutex_);
        note(Call::open);
        if (deviceMissing_)
            return false;
        // Opening the same format again while the stream is open continues the current piece.
        if (!streamOpen_ || format != format_) {
            state_.opened.push_back(format);
            cut();
        }
        streamOpen_ = true;
        format_ = format;
        return true;
    }
    // Returns all samples taken, 0 when it gave way, or nullopt on failure or cancel. giveWay runs
    // with the mutex held, so it must not call this device. It is polled every millisecond because
    // a change in its answer does not signal changed_.
    std::optional<std::size_t> write(std::span<const std::int16_t> samples,
                                     const std::function<bool()>& giveWay) override
    {
        std::unique_lock lock(mutex_);
        note(Call::write);
        const auto full = [this] { return writesHeld_ && writesAllowed_ == 0; };
        state_.waitingToWrite = true;
        state_.waitingSample = samples.empty() ? 0 : samples[0];
        changed_.notify_all();
        // A full buffer gives way to a newer sound, as the real one does.
        while (full() && !state_.cancelled && !giveWay())
            changed_.wait_for(lock, std::chrono::milliseconds(1));
        state_.waitingToWrite = false;
        if (state_.cancelled || writesToFail_ > 0) {
            writesToFail_ = std::max(0, writesToFail_ - 1);
            // The next open() then counts as a new stream, even in the same format.
            streamOpen_ = false;
            cut();
            return std::nullopt;
        }
        if (full())
            return 0;
        if (writesHeld_)
            --writesAllowed_;
        state_.pieces.back().insert(state_.pieces.back().end(), samples.begin(), samples.end());
        changed_.notify_all();
        return samples.size();
    }
    void flush() override
    {
        std::lock_guard lock(mutex_);
        note(Call::flush);
        cut();
    }
    void release() override
    {
        std::lock_guard lock(mutex_);
        note(Call::release);
        streamOpen_ = false;
        cut();
    }
    void close() override
    {
        std::lock_guard lock(mutex_);
        note(Call::close);
        streamOpen_ = false;
        cut();
    }
    std::string problem() const override { return "no such device"; }
    void cancel() override
    {
        {
            std::lock_guard lock(mutex_);
            state_.cancelled = true;
        }
        changed_.notify_all();
    }

    // What the player owns: this device, which outlives the player.
    std::unique_ptr<SoundOutput> handle();

private:
    // The caller holds the mutex. Cuts in a row leave a single empty piece, so flush() followed by
    // close() adds nothing twice.
    void cut()
    {
        if (!state_.pieces.back().empty())
            state_.pieces.emplace_back();
    }
    void note(Call call)
    {
        state_.calls.push_back(call);
        state_.callers.push_back(std::this_thread::get_id());
        changed_.notify_all();
    }
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // pieces starts with one empty piece because write() and cut() use back() without checking.
    State state_{{}, {}, {}, {{}}, false, false, false, 0};
    bool connectHeld_ = false;
    bool writesHeld_ = false;
    int writesAllowed_ = 0;
    bool deviceMissing_ = false;
    int writesToFail_ = 0;
    bool streamOpen_ = false;
    PcmFormat format_;
};

// Holds a reference only: destroying it leaves the device and its record alone, and the device
// must outlive it.
class ForwardingSoundOutput final : public SoundOutput {
public:
    explicit ForwardingSoundOutput(SoundOutput& device) : device_(device) {}
    bool connect() override { return device_.connect(); }
    bool open(const PcmFormat& format) override { return device_.open(format); }
    std::optional<std::size_t> write(std::span<const std::int16_t> samples,
                                     const std::function<bool()>& giveWay) override
    {
        return device_.write(samples, giveWay);
    }
    void flush() override { device_.flush(); }
    void release() override { device_.release(); }
    void close() override { device_.close(); }
    std::string problem() const override { return device_.problem(); }
    void cancel() override { device_.cancel(); }

private:
    SoundOutput& device_;
};

// Defined down here because make_unique needs the forwarder's complete type.
inline std::unique_ptr<SoundOutput> FakeSoundOutput::handle()
{
    return std::make_unique<ForwardingSoundOutput>(*this);
}

} // namespace bingo::testing

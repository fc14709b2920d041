// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/sound/player_options.h"

#include "window/shell/sound/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <canberra.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace bingo::bench {

namespace {

// Builds a named way of playing the clips and hands it back as a SoundPlayer, so that libraries
// and device policies can be compared. The table in options() pairs a name with environment
// variables and a factory; makeOptionPlayer() sets the variables, then runs the factory. Apart
// from the entry that calls makeSoundPlayer(), the factories wrap a Backend in a WorkerPlayer,
// whose thread creates, drives and destroys it. Requests and end-of-sound pokes reach that thread
// through flags guarded by one mutex, and library calls run with the mutex released.
const char* const clipNames[] = {"click.wav", "haha.wav", "logo.wav", "applause.wav"};

// What the worker drives; every call is made on the worker.
class Backend {
public:
    // Runs after the derived destructor has shut its library down. The backend is a local of
    // WorkerPlayer::run(), so the report is printed on the worker before the player's destructor
    // returns from join().
    virtual ~Backend() { reportCallTimes(); }
    virtual bool ready() const = 0;
    virtual void start(const std::string& clip) = 0;
    // Called when the backend poked the worker (a sound ended, say).
    virtual void tidy() {}

protected:
    // How long the worker waits in the library to start a sound: where the
    // time before the first sample goes that is not the server's own.
    template <typename Call>
    auto timed(Call call)
    {
        // A steady clock keeps adjustments of the system time out of the figures. The result is
        // held in a variable so that the clock is read again before returning, hence the call must
        // return a value.
        const auto start = std::chrono::steady_clock::now();
        auto result = call();
        callTimes_.push_back(std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
        return result;
    }

private:
    void reportCallTimes()
    {
        // A backend that timed nothing prints nothing; the indexing below also needs at least one
        // entry.
        if (callTimes_.empty())
            return;
        std::sort(callTimes_.begin(), callTimes_.end());
        // The indices round down: with 30 times the median is entry 15 and the 90th percentile
        // entry 27 of the sorted list, counting from 0. With a single time all three figures are
        // that one.
        std::printf("the worker's call starting a sound, ms (median / 90th percentile / max of "
                    "%zu): %.1f / %.1f / %.1f\n",
                    callTimes_.size(), callTimes_[callTimes_.size() / 2],
                    callTimes_[callTimes_.size() * 9 / 10], callTimes_.back());
    }
    std::vector<double> callTimes_;
};

using Poke = std::function<void()>;
using BackendMaker = std::function<std::unique_ptr<Backend>(Poke)>;

// play() stores the name and wakes the worker, as the game's player does.
class WorkerPlayer : public SoundPlayer {
public:
    explicit WorkerPlayer(BackendMaker make)
    {
        // Started in the body, once every member is initialised, because run() uses the mutex and
        // the flags at once.
        worker_ = std::thread([this, make = std::move(make)] { run(make); });
        std::unique_lock lock(mutex_);
        // Blocks until the worker has built its backend, so a slow library start is spent here and
        // not in the first play(). It also settles ready_, which is not written again and can then
        // be read without the lock.
        wake_.wait(lock, [&] { return started_; });
    }
    ~WorkerPlayer() override
    {
        {
            // The flag changes under the mutex so that the worker cannot test its wait condition,
            // miss the change and then sleep through the notification.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
    bool ready() const { return ready_; }
    void play(Cue cue) override
    {
        {
            std::lock_guard lock(mutex_);
            // There is one slot, not a queue: if Click and then Haha arrive before the worker
            // wakes, only Haha is started.
            pending_ = clipName(cue);
        }
        wake_.notify_all();
    }

private:
    void run(const BackendMaker& make)
    {
        // The poke may come from a library's own thread or from the worker itself, so it only sets
        // a flag and wakes the loop. It takes mutex_, which is not recursive, so no backend call
        // that can poke may be made while the worker holds it.
        auto backend = make([this] {
            {
                std::lock_guard lock(mutex_);
                poked_ = true;
            }
            wake_.notify_all();
        });
        {
            std::lock_guard lock(mutex_);
            ready_ = backend->ready();
            started_ = true;
        }
        wake_.notify_all();
        for (;;) {
            std::optional<std::string> request;
            bool poked = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || pending_ || poked_; });
                // Stopping wins over a waiting request, which is dropped. The break releases the
                // lock before the backend is destroyed, so a poke during its shutdown can still
                // take the mutex.
                if (stopping_)
                    break;
                // Swapping with empty values takes the work and clears the flags in one step;
                // anything that arrives after the unlock triggers another round.
                request.swap(pending_);
                std::swap(poked, poked_);
            }
            // Starting comes before tidying: if a sound ended just as a new one was requested,
            // tidy() then finds the new one playing and leaves the device alone.
            if (request && ready_)
                backend->start(*request);
            if (poked && ready_)
                backend->tidy();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    bool poked_ = false, stopping_ = false, started_ = false, ready_ = false;
    std::thread worker_;
};

// libcanberra, with the properties given on each play.
class CanberraBackend : public Backend {
public:
    CanberraBackend(std::filesystem::path folder, bool cached,
                    std::vector<std::pair<std::string, std::string>> properties)
        : folder_(std::move(folder)), cached_(cached), properties_(std::move(properties))
    {
        if (ca_context_create(&context_) < 0) {
            // Null tells the destructor that there is nothing to destroy. A context that was
            // created but failed to open keeps its pointer and is still destroyed.
            context_ = nullptr;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tarnwick Bingo options bench",
                                nullptr);
        if (ca_context_open(context_) < 0)
            return;
        opened_ = true;
        // Uploads the clips ahead of time, so that start() can refer to them by event name instead
        // of sending the file's samples on each play.
        if (cached_)
            for (const char* clip : clipNames)
                ca_context_cache(context_, CA_PROP_EVENT_ID, cacheName(clip).c_str(),
                                 CA_PROP_MEDIA_FILENAME, (folder_ / clip).c_str(),
                                 CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    }
    ~CanberraBackend() override
    {
        if (context_)
            ca_context_destroy(context_);
    }
    bool ready() const override { return opened_; }
    void start(const std::string& clip) override
    {
        // Both the cancel and the play use the same id, so a new sound replaces the one before it.
        ca_context_cancel(context_, soundId);
        ca_proplist* properties = nullptr;
        ca_proplist_create(&properties);
        ca_proplist_sets(properties, CA_PROP_MEDIA_FILENAME, (folder_ / clip).c_str());
        // Must be the name given when caching, or the server would not find the sample.
        if (cached_)
            ca_proplist_sets(properties, CA_PROP_EVENT_ID, cacheName(clip).c_str());
        ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL,
                         cached_ ? "permanent" : "never");
        // Set last, so an option's property replaces one of the same key set above.
        for (const auto& [key, value] : properties_)
            ca_proplist_sets(properties, key.c_str(), value.c_str());
        // No completion callback is passed, so this backend never pokes the worker and needs no
        // tidy().
        timed([&] { return ca_context_play_full(context_, soundId, properties, nullptr, nullptr); });
        ca_proplist_destroy(properties);
    }

private:
    static constexpr std::uint32_t soundId = 1;
    static std::string cacheName(const std::string& clip) { return "options-bench-" + clip; }

    std::filesystem::path folder_;
    bool cached_;
    std::vector<std::pair<std::string, std::string>> properties_;
    ca_context* context_ = nullptr;
    bool opened_ = false;
};

// What SDL2_mixer's device does between sounds.
enum class Between { KeptOpen, Paused, Closed };

// SDL2_mixer on one channel, so that a new sound halts the one playing.
// Kept open, kept open but paused once nothing plays, or opened for a sound
// and closed once nothing plays.
class MixerBackend : public Backend {
public:
    MixerBackend(const std::filesystem::path& folder, Between between, Poke poke)
        : between_(between)
    {
        // Stored before open() registers the callback that reads it.
        ended() = std::move(poke);
        if (SDL_Init(SDL_INIT_AUDIO) != 0)
            return;
        sdlStarted_ = true;
        if (!open())
            return;
        // Loading needs an open device, because SDL2_mixer converts each clip to the device's
        // format. That is why even Closed opens it first and closes it afterwards.
        for (const char* clip : clipNames)
            if (Mix_Chunk* chunk = Mix_LoadWAV((folder / clip).c_str()))
                chunks_[clip] = chunk;
        // One clip that fails to load leaves the map short and the whole backend not ready.
        ready_ = chunks_.size() == std::size(clipNames);
        if (between_ == Between::Closed)
            close();
        else if (between_ == Between::Paused)
            SDL_PauseAudioDevice(mixerDevice(), 1);
    }
    ~MixerBackend() override
    {
        // Closing first stops the mixer reading the chunks that are freed next. It can also report
        // a halted sound as ended, so the poke is cleared only at the very end.
        close();
        for (auto& [name, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        if (sdlStarted_)
            SDL_Quit();
        ended() = nullptr;
    }
    bool ready() const override { return ready_; }
    void start(const std::string& clip) override
    {
        const auto chunk = chunks_.find(clip);
        // The device is opened only for a known clip. Only this opening is timed, so the two modes
        // that keep the device open print no call times.
        if (chunk == chunks_.end() || (!open_ && !timed([&] { return open(); })))
            return;
        // Halting a playing sound runs the end-of-sound callback on this thread, which pokes the
        // worker; the loop holds no lock here, so that cannot deadlock.
        Mix_HaltChannel(0);
        Mix_PlayChannel(0, chunk->second, 0);
        // Resumed after the clip is on the channel, so the device does not first run on silence.
        if (between_ == Between::Paused)
            SDL_PauseAudioDevice(mixerDevice(), 0);
    }
    void tidy() override
    {
        // A poke may be out of date: the sound that ended may have been halted by start() to make
        // room for the one now playing.
        if (!open_ || Mix_Playing(0))
            return;
        if (between_ == Between::Closed)
            close();
        else if (between_ == Between::Paused)
            SDL_PauseAudioDevice(mixerDevice(), 1);
    }

private:
    // The mixer's end-of-sound callback takes no context.
    static Poke& ended()
    {
        // One slot serves the whole process, so only one MixerBackend may be alive at a time.
        static Poke poke;
        return poke;
    }
    static void channelEnded(int)
    {
        // Runs inside the mixer, where calling SDL2_mixer again is not allowed; closing or pausing
        // is therefore left to tidy() on the worker.
        if (ended())
            ended()();
    }
    // SDL2_mixer 2.6 keeps its device's id to itself; it is the one device
    // open here (ids from 2 up: 1 is SDL_OpenAudio's).
    static SDL_AudioDeviceID mixerDevice()
    {
        // Unknown ids report as stopped, while a paused device does not, so the device is found
        // both to pause and to resume it. The result is 0 if none matches.
        for (SDL_AudioDeviceID id = 2; id < 16; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
                return id;
        return 0;
    }
    bool open()
    {
        // 512 frames: about 12 ms a period, a game's usual ask.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0)
            return false;
        // Repeated at each opening, since a newly opened mixer starts with its default number of
        // channels.
        Mix_AllocateChannels(1);
        Mix_ChannelFinished(channelEnded);
        open_ = true;
        return true;
    }
    void close()
    {
        // Lets the destructor call this whether or not tidy() has already closed the device.
        if (!open_)
            return;
        Mix_CloseAudio();
        open_ = false;
    }

    Between between_;
    bool sdlStarted_ = false, open_ = false, ready_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

struct Option {
    std::string name, description;
    // Variables of the client's own environment, set before it starts.
    std::vector<std::pair<std::string, std::string>> environment;
    // Returns null when the backend could not start.
    std::function<std::unique_ptr<SoundPlayer>(const std::filesystem::path&)> make;
};

std::unique_ptr<SoundPlayer> workerPlayer(BackendMaker make)
{
    auto player = std::make_unique<WorkerPlayer>(std::move(make));
    // Returning null destroys the player, which stops and joins its worker first.
    if (!player->ready())
        return nullptr;
    return player;
}

// What a client may ask for a lower latency: libpulse's stream latency, and
// PipeWire's node latency in the stream's properties.
const std::vector<std::pair<std::string, std::string>> lowLatencyProperties = {
    {"node.latency", "256/48000"}};
// Makes 10 ms the request here, beside 256 / 48000 s, about 5.3 ms, in the stream's properties.
const std::vector<std::pair<std::string, std::string>> lowLatencyEnvironment = {
    {"PULSE_LATENCY_MSEC", "10"}};

// The captures are copies, including the folder's path, because the factories run after this
// function has returned.
auto canberra(bool cached, std::vector<std::pair<std::string, std::string>> properties)
{
    return [=](const std::filesystem::path& folder) {
        return workerPlayer([=](Poke) {
            return std::make_unique<CanberraBackend>(folder, cached, properties);
        });
    };
}

auto mixer(Between between)
{
    return [=](const std::filesystem::path& folder) {
        return workerPlayer([=](Poke poke) {
            return std::make_unique<MixerBackend>(folder, between, std::move(poke));
        });
    };
}

const std::vector<Option>& options()
{
    // Built once and never changed, so the pointers optionNamed() returns stay valid. The order
    // here is the order of playerOptionNames().
    static const std::vector<Option> all = {
        {"canberra", "the game's player: libcanberra, clips cached in the server, played by name",
         {},
         [](const std::filesystem::path& folder) { return makeSoundPlayer(folder); }},
        {"canberra-cached-latency",
         "libcanberra cached, asking for a low latency (node.latency, PULSE_LATENCY_MSEC=10)",
         lowLatencyEnvironment, canberra(true, lowLatencyProperties)},
        {"canberra-stream", "libcanberra uncached (cache control \"never\"): a stream of the file",
         {}, canberra(false, {})},
        {"canberra-stream-latency",
         "libcanberra uncached, asking for a low latency (node.latency, PULSE_LATENCY_MSEC=10)",
         lowLatencyEnvironment, canberra(false, lowLatencyProperties)},
        {"sdl-open-pipewire", "SDL2_mixer, device kept open, SDL's pipewire driver",
         {{"SDL_AUDIODRIVER", "pipewire"}}, mixer(Between::KeptOpen)},
        {"sdl-open-pulseaudio", "SDL2_mixer, device kept open, SDL's pulseaudio driver",
         {{"SDL_AUDIODRIVER", "pulseaudio"}}, mixer(Between::KeptOpen)},
        {"sdl-paused-pipewire",
         "SDL2_mixer, device kept open and paused while nothing plays, SDL's pipewire driver",
         {{"SDL_AUDIODRIVER", "pipewire"}}, mixer(Between::Paused)},
        {"sdl-paused-pulseaudio",
         "SDL2_mixer, device kept open and paused while nothing plays, SDL's pulseaudio driver",
         {{"SDL_AUDIODRIVER", "pulseaudio"}}, mixer(Between::Paused)},
        {"sdl-each-pipewire",
         "SDL2_mixer, device opened for a sound and closed after it, SDL's pipewire driver",
         {{"SDL_AUDIODRIVER", "pipewire"}}, mixer(Between::Closed)},
        {"sdl-each-pulseaudio",
         "SDL2_mixer, device opened for a sound and closed after it, SDL's pulseaudio driver",
         {{"SDL_AUDIODRIVER", "pulseaudio"}}, mixer(Between::Closed)},
    };
    return all;
}

const Option* optionNamed(const std::string& name)
{
    for (const auto& option : options())
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

std::vector<std::string> playerOptionNames()
{
    std::vector<std::string> names;
    for (const auto& option : options())
        names.push_back(option.name);
    return names;
}

std::string describeOption(const std::string& name)
{
    const Option* option = optionNamed(name);
    return option ? option->description : "unknown";
}

std::unique_ptr<SoundPlayer> makeOptionPlayer(const std::string& name,
                                              const std::filesystem::path& clipFolder)
{
    const Option* option = optionNamed(name);
    if (!option)
        return nullptr;
    // Set before the factory runs, since the libraries read these when they start. Existing values
    // are overwritten and the change lasts for the rest of the process, so an option made later
    // inherits any variable it does not set itself.
    for (const auto& [variable, value] : option->environment)
        setenv(variable.c_str(), value.c_str(), 1);
    return option->make(clipFolder);
}

} // namespace bingo::bench

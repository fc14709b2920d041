// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/sound/canberra_player.h"

#include "window/shell/sound/clip_file.h"

#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <utility>

namespace bingo {

// What play() and the worker share. The worker keeps it alive, so that a
// worker stuck on a server that hangs can be left behind at the end.
struct CanberraPlayer::Shared {
    std::filesystem::path folder;
    std::vector<std::string> clipsToCache;
    SoundReport report;

    std::mutex mutex;
    std::condition_variable wake;
    std::optional<std::string> pending;
    // The bell asked for, with what to do where it cannot be played.
    std::optional<std::function<void()>> bell;
    bool stopping = false;
    bool ended = false;
    std::condition_variable endedSignal;
};

namespace {

// Every clip plays under this one id, so cancelling it stops any of them.
constexpr std::uint32_t soundId = 1;
// The bell plays under its own, so that it and the clips do not cut each
// other, as a system beep and a program's sounds do not.
constexpr std::uint32_t bellId = 2;
// The sound theme's event for the bell; themes without a sound of that
// name give their "bell" (libcanberra drops the name's last parts in turn).
constexpr const char* bellEvent = "bell-window-system";
// How long a cancel is given at the end before the connection closes.
// pipewire-pulse 0.3.65 crashes when a client goes within a few tens of
// milliseconds of stopping its cached sound (7 to 9 % of ends at 20 ms,
// none in 150 at 100 ms or at 300 ms); 200 ms leaves room under load.
constexpr auto cancelTime = std::chrono::milliseconds(200);
// How long ending the program waits for the worker to finish a call.
constexpr auto endingLimit = std::chrono::milliseconds(1000);

// libcanberra's functions, opened by the worker: the program loads the
// library (and the ones it links) only once it makes its sound player,
// which it does after its first window is drawn.
struct Canberra {
    decltype(&ca_context_create) create;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_open) open;
    decltype(&ca_context_cancel) cancel;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_playing) playing;
    decltype(&ca_context_cache) cache;
    decltype(&ca_context_play) play;
    decltype(&ca_strerror) strerror;
};

constexpr const char* canberraLibrary = "libcanberra.so.0";

// Nothing where the library is missing; why, in missingWhy.
const Canberra* canberra(std::string& missingWhy)
{
    static std::string why;
    static const std::optional<Canberra> opened = []() -> std::optional<Canberra> {
        void* library = dlopen(canberraLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            why = dlerror();
            return std::nullopt;
        }
        Canberra functions{};
        bool complete = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                dlsym(library, name));
            complete = complete && function != nullptr;
        };
        find(functions.create, "ca_context_create");
        find(functions.changeProps, "ca_context_change_props");
        find(functions.open, "ca_context_open");
        find(functions.cancel, "ca_context_cancel");
        find(functions.destroy, "ca_context_destroy");
        find(functions.playing, "ca_context_playing");
        find(functions.cache, "ca_context_cache");
        find(functions.play, "ca_context_play");
        find(functions.strerror, "ca_strerror");
        if (!complete) {
            why = std::string(canberraLibrary) + " lacks a function the game calls";
            return std::nullopt;
        }
        return functions;
    }();
    missingWhy = why;
    return opened ? &*opened : nullptr;
}

// libcanberra loads and unloads its backends through libltdl, which is not
// thread-safe: one player's context opening while another's closes reads
// what the other just freed. Every player in the process takes this lock
// to create, open or destroy a context.
std::mutex& contextLifetimeLock()
{
    static std::mutex lock;
    return lock;
}

// Only a plain file name is looked up, so nothing outside the folder is read.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The name the server caches a clip under: the sample cache is shared by
// every client of the server, and a changed or moved file must not play
// what an older one left there. Nothing when the file is not there.
std::optional<std::string> cacheNameOf(const std::filesystem::path& file)
{
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    const std::size_t key = std::hash<std::string>{}(
        file.string() + '\n' + std::to_string(facts.st_size) + '\n' +
        std::to_string(facts.st_mtim.tv_sec) + '.' + std::to_string(facts.st_mtim.tv_nsec));
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", key);
    return "tarnwick-bingo-" + file.stem().string() + "-" + hex;
}

// The worker's connection to the sound system, opened when first needed
// and dropped after a failure, so that the next sound connects afresh (to
// a server started again, say).
class Connection {
public:
    explicit Connection(const SoundReport& report) : report_(report) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The library's functions, once get() has given a context.
    const Canberra& ca() const { return *ca_; }

    ca_context* get()
    {
        if (context_)
            return context_;
        if (ca_ == nullptr) {
            std::string why;
            ca_ = canberra(why);
            if (ca_ == nullptr) {
                if (report_)
                    report_("no sound: " + why);
                return nullptr;
            }
        }
        const char* failure = nullptr;
        int error = 0;
        {
            std::lock_guard lifetime(contextLifetimeLock());
            if (error = ca_->create(&context_); error < 0) {
                context_ = nullptr;
                failure = "no sound";
            } else {
                // The sound server shows the game's streams as the desktop entry does.
                ca_->changeProps(context_, CA_PROP_APPLICATION_NAME, "Tarnwick Bingo",
                                        CA_PROP_APPLICATION_ID, BINGO_APP_ID,
                                        CA_PROP_APPLICATION_ICON_NAME, BINGO_APP_ID, nullptr);
                if (error = ca_->open(context_); error < 0) {
                    failure = "no sound device";
                    destroy();
                }
            }
        }
        if (failure)
            tell({}, failure, error);
        return context_;
    }
    void close()
    {
        if (!context_)
            return;
        ca_->cancel(context_, soundId);
        std::lock_guard lifetime(contextLifetimeLock());
        destroy();
    }
    // At the end of the program the sound still playing ends too. The
    // server plays a cached sound on without us, and libcanberra sends the
    // cancel without waiting: it is given a moment to go out.
    void closeAtTheEnd()
    {
        if (!context_)
            return;
        bool cancelled = false;
        for (const std::uint32_t id : {soundId, bellId}) {
            int playing = 0;
            ca_->playing(context_, id, &playing);
            if (playing) {
                ca_->cancel(context_, id);
                cancelled = true;
            }
        }
        if (cancelled)
            std::this_thread::sleep_for(cancelTime);
        close();
    }
    // clip may be empty; "\"click.wav\" is not played: Not found".
    void tell(const std::string& clip, const char* what, int error) const
    {
        if (!report_)
            return;
        std::string line;
        if (!clip.empty())
            line.append("\"").append(clip).append("\" ");
        line.append(what).append(": ").append(ca_ != nullptr ? ca_->strerror(error) : "no sound library");
        report_(line);
    }

private:
    // With the lifetime lock held.
    void destroy()
    {
        ca_->destroy(context_);
        context_ = nullptr;
    }

    const SoundReport& report_;
    const Canberra* ca_ = nullptr;
    ca_context* context_ = nullptr;
};

// False when there is no sound system to cache in.
bool cache(Connection& connection, const std::filesystem::path& file)
{
    const auto name = cacheNameOf(file);
    if (!name || !holdsItsWholeSound(file))
        return true;
    ca_context* context = connection.get();
    if (!context)
        return false;
    const int error =
        connection.ca().cache(context, CA_PROP_EVENT_ID, name->c_str(), CA_PROP_MEDIA_FILENAME,
                         file.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    if (error < 0)
        connection.tell(file.filename().string(), "is not cached", error);
    return true;
}

// Once the player ends, a lost connection is not made again: a worker left
// behind would otherwise play into whatever server came next.
bool ending(CanberraPlayer::Shared& shared)
{
    std::lock_guard lock(shared.mutex);
    return shared.stopping;
}

// Starts a sound on context; a connection lost since the last sound is
// made afresh and the sound started once more.
int startSound(Connection& connection, CanberraPlayer::Shared& shared, ca_context* context,
               const std::function<int(ca_context*)>& start)
{
    int error = start(context);
    if ((error == CA_ERROR_STATE || error == CA_ERROR_DISCONNECTED ||
         error == CA_ERROR_DESTROYED) && !ending(shared)) {
        connection.close();
        context = connection.get();
        error = context ? start(context) : CA_ERROR_NOTAVAILABLE;
    }
    return error;
}

void play(Connection& connection, CanberraPlayer::Shared& shared, const std::string& clip)
{
    const auto& folder = shared.folder;
    ca_context* context = connection.get();
    if (context)
        connection.ca().cancel(context, soundId);
    const auto file = folder / clip;
    const auto name = isPlainFileName(clip) ? cacheNameOf(file) : std::nullopt;
    if (!name || !holdsItsWholeSound(file)) {
        connection.tell(clip, "is not played", CA_ERROR_NOTFOUND);
        return;
    }
    if (!context)
        return;
    // A clip not cached yet (or no longer, the server having started again)
    // is cached first, then played from the cache.
    const int error = startSound(connection, shared, context, [&](ca_context* to) {
        return connection.ca().play(to, soundId, CA_PROP_EVENT_ID, name->c_str(),
                               CA_PROP_MEDIA_FILENAME, file.c_str(),
                               CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    });
    if (error < 0) {
        connection.tell(clip, "is not played", error);
        connection.close();
    }
}

// The bell is looked up in the sound theme and kept in the server's cache
// under its event id, as the desktop's own bell is, for the next time.
void ringBell(Connection& connection, CanberraPlayer::Shared& shared,
              const std::function<void()>& notPlayed)
{
    ca_context* context = connection.get();
    int error = CA_ERROR_NOTAVAILABLE;
    if (context) {
        connection.ca().cancel(context, bellId);
        error = startSound(connection, shared, context, [&connection](ca_context* to) {
            return connection.ca().play(to, bellId, CA_PROP_EVENT_ID, bellEvent,
                                   CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
        });
        if (error < 0) {
            connection.tell(bellEvent, "is not played", error);
            // A theme without the sound leaves the connection as good as it was.
            if (error != CA_ERROR_NOTFOUND)
                connection.close();
        }
    }
    if (error >= 0)
        return;
    std::lock_guard lock(shared.mutex);
    if (!shared.stopping && notPlayed)
        notPlayed();
}

void runWorker(const std::shared_ptr<CanberraPlayer::Shared>& shared)
{
    {
        Connection connection(shared->report);
        // Cached last first, so that popping them goes in order.
        std::vector<std::string> uncached(shared->clipsToCache.rbegin(),
                                          shared->clipsToCache.rend());
        for (;;) {
            std::optional<std::string> request;
            std::optional<std::function<void()>> bell;
            {
                std::unique_lock lock(shared->mutex);
                shared->wake.wait(lock, [&] {
                    return shared->stopping || shared->pending || shared->bell ||
                           !uncached.empty();
                });
                if (shared->stopping) {
                    lock.unlock();
                    connection.closeAtTheEnd();
                    break;
                }
                request.swap(shared->pending);
                bell.swap(shared->bell);
            }
            // A sound asked for comes before the caching of the rest.
            if (request || bell) {
                if (bell)
                    ringBell(connection, *shared, *bell);
                if (request)
                    play(connection, *shared, *request);
            } else {
                // With no sound system, the next sound tries again.
                if (cache(connection, shared->folder / uncached.back()))
                    uncached.pop_back();
                else
                    uncached.clear();
            }
        }
    }
    std::lock_guard lock(shared->mutex);
    shared->ended = true;
    shared->endedSignal.notify_all();
}

} // namespace

CanberraPlayer::CanberraPlayer(std::filesystem::path folder, std::vector<std::string> clipsToCache,
                               SoundReport report)
    : shared_(std::make_shared<Shared>())
{
    shared_->folder = std::move(folder);
    shared_->clipsToCache = std::move(clipsToCache);
    shared_->report = std::move(report);
    std::thread(runWorker, shared_).detach();
}

CanberraPlayer::~CanberraPlayer()
{
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    // A worker held up by a server that hangs is left to the end of the
    // process; it keeps what it uses alive.
    shared_->endedSignal.wait_for(lock, endingLimit, [&] { return shared_->ended; });
}

void CanberraPlayer::play(Cue cue) { playClip(clipName(cue)); }

void CanberraPlayer::playClip(const std::string& clipName)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->pending = clipName;
    }
    shared_->wake.notify_one();
}

void CanberraPlayer::ringBell(std::function<void()> notPlayed)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->bell = std::move(notPlayed);
    }
    shared_->wake.notify_one();
}

} // namespace bingo

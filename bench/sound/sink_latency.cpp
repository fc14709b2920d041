/*
 * Asks a PulseAudio server how long a named stream's samples wait, using a private main loop run
 * on the caller's thread. playbackLatency() connects, waits until the context is ready or has
 * failed, then requests the list of sink inputs. takeSinkInput() fills the shared Query while
 * iterateUntil() turns the loop.
 */
#include "bench/sound/sink_latency.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

namespace bingo::bench {

namespace {

struct Query {
    std::string name;
    std::optional<StreamLatency> found;
    bool done = false;
};

void takeSinkInput(pa_context*, const pa_sink_input_info* info, int last, void* userdata)
{
    auto& query = *static_cast<Query*>(userdata);
    // Nonzero at the end of the list and also on an error, so the wait ends either way.
    if (last) {
        query.done = true;
        return;
    }
    if (info && !query.found && info->name && query.name == info->name)
        query.found = StreamLatency{std::chrono::microseconds(info->buffer_usec),
                                    std::chrono::microseconds(info->sink_usec)};
}

template <class Done>
bool iterateUntil(pa_mainloop* loop, Done done)
{
    // Each turn may block, so the limit is on the number of turns, not on time.
    for (int i = 0; i < 10000 && !done(); ++i)
        if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
            return false;
    return done();
}

} // namespace

std::optional<StreamLatency> playbackLatency(const std::string& server,
                                             const std::string& streamName)
{
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "sound bench");
    Query query{streamName, std::nullopt, false};
    if (pa_context_connect(context, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
        iterateUntil(loop,
                     [&] {
                         const auto state = pa_context_get_state(context);
                         return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
                     }) &&
        pa_context_get_state(context) == PA_CONTEXT_READY) {
        if (pa_operation* operation =
                pa_context_get_sink_input_info_list(context, takeSinkInput, &query)) {
            iterateUntil(loop, [&] { return query.done; });
            pa_operation_unref(operation);
        }
    }
    // Disconnected before query goes out of scope, since the callback holds its address.
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return query.found;
}

} // namespace bingo::bench

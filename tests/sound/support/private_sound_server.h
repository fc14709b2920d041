#pragma once

#include "tests/sound/support/child_process.h"
#include "tests/sound/support/temp_folder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bingo::testing {

// A PulseAudio server of the test's own, in a fresh folder of its own, with
// one null sink whose monitor can be recorded. It stops, and its folder
// goes, when the object goes; it also dies with the thread that made it.
class PrivateSoundServer {
public:
    static constexpr const char* sinkName = "bingo_test";
    static constexpr const char* monitorName = "bingo_test.monitor";

    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool running() const { return ready_; }
    // As libpulse names a server, "unix:/tmp/.../native".
    std::string address() const { return "unix:" + socket_.string(); }
    // Where clients find the server's cookie, so they make none of their own.
    std::filesystem::path cookie() const;
    // What the server printed and why it did not start, for a failing test.
    std::string diagnosis() const;
    void stop();
    // A server that hangs: it takes connections and sound but answers nothing.
    void freeze();
    void thaw();

private:
    TempFolder folder_;
    std::filesystem::path socket_;
    std::unique_ptr<ChildProcess> server_;
    bool ready_ = false;
    std::string problem_;
};

} // namespace bingo::testing

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bingo::testing {

// The sound servers players run, each with its default settings.
enum class ServerConfiguration { PulseAudio, PulseAudioAt48kHz, PipeWire };

std::string nameOf(ServerConfiguration configuration);
// As tests/support/sound_server.sh names it: pulse, pulse48k or pipewire.
std::string scriptNameOf(ServerConfiguration configuration);
inline const ServerConfiguration everyServerConfiguration[] = {
    ServerConfiguration::PulseAudio, ServerConfiguration::PulseAudioAt48kHz,
    ServerConfiguration::PipeWire};

// A sound server of the test's own (tests/support/sound_server.sh), in a
// session bus and a runtime folder of its own, with the null sink "bingo_test"
// as its default sink. It stops when the object goes; stopped, it can be
// started again in the same place. Every process of it ends when it stops,
// or with this process (killed with SIGKILL too); one still there when it
// has stopped fails the test.
class SoundServer {
public:
    static constexpr const char* monitorName = "bingo_test.monitor";

    explicit SoundServer(ServerConfiguration configuration);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool start();
    void stop();
    bool running() const { return ready_; }
    // A server that hangs: it keeps its connections but answers nothing.
    void freeze();
    void thaw();

    // What a client of this server has in its environment, as "NAME=value":
    // its session's runtime folder and bus, the home folder given.
    std::vector<std::string> clientEnvironment(const std::filesystem::path& home) const;
    // Puts this process in the server's session, as a desktop program is.
    void joinSession() const;
    // What the servers printed and why they did not start, for a failing test.
    std::string diagnosis() const;

private:
    bool startOnce();
    // To its server processes (not its bus), as the script lists them.
    void signalServers(int signal) const;

    ServerConfiguration configuration_;
    TempFolder folder_;
    std::unique_ptr<ChildProcess> script_;
    pid_t group_ = -1; // the script's process id, also once it has ended
    std::vector<std::string> environment_;
    bool ready_ = false;
    std::string problem_;
};

} // namespace bingo::testing

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sound_server.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace bingo::testing {

namespace {

using namespace std::chrono_literals;

constexpr auto startLimit = 20s;

std::string scriptArgument(ServerConfiguration configuration)
{
    switch (configuration) {
    case ServerConfiguration::PulseAudio:
        return "pulse";
    case ServerConfiguration::PulseAudioAt48kHz:
        return "pulse48k";
    case ServerConfiguration::PipeWire:
        return "pipewire";
    }
    return "";
}

} // namespace

std::string nameOf(ServerConfiguration configuration)
{
    switch (configuration) {
    case ServerConfiguration::PulseAudio:
        return "PulseAudio";
    case ServerConfiguration::PulseAudioAt48kHz:
        return "PulseAudioAt48kHz";
    case ServerConfiguration::PipeWire:
        return "PipeWire";
    }
    return "";
}

SoundServer::SoundServer(ServerConfiguration configuration) : configuration_(configuration)
{
    start();
}

SoundServer::~SoundServer() { stop(); }

bool SoundServer::start()
{
    // A PipeWire start now and then ends at once on a busy machine; a
    // second go is what a player's login would do.
    return startOnce() || startOnce();
}

bool SoundServer::startOnce()
{
    if (ready_ || folder_.path().empty())
        return ready_;
    std::filesystem::remove(folder_ / "environment");
    script_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/bin/bash", BINGO_SOUND_SERVER_SCRIPT,
                                 scriptArgument(configuration_), folder_.path().string()},
        std::vector<std::string>{"PATH=/usr/sbin:/usr/bin:/sbin:/bin"}, folder_ / "script.log");
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::chrono::steady_clock::now() < deadline && script_->running()) {
        if (std::filesystem::exists(folder_ / "ready")) {
            std::ifstream lines(folder_ / "environment");
            environment_.clear();
            for (std::string line; std::getline(lines, line);)
                environment_.push_back(line);
            ready_ = environment_.size() == 2;
            return ready_;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void SoundServer::stop()
{
    if (script_)
        script_->stop(10s);
    script_.reset();
    ready_ = false;
}

void SoundServer::freeze()
{
    if (script_)
        ::kill(-script_->pid(), SIGSTOP);
}

void SoundServer::thaw()
{
    if (script_)
        ::kill(-script_->pid(), SIGCONT);
}

std::vector<std::string> SoundServer::clientEnvironment(const std::filesystem::path& home) const
{
    auto environment = environment_;
    environment.push_back("HOME=" + home.string());
    environment.push_back("PATH=/usr/bin:/bin");
    return environment;
}

void SoundServer::joinSession() const
{
    for (const auto& line : environment_) {
        const auto equals = line.find('=');
        ::setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
    }
    ::unsetenv("PULSE_SERVER");
    // The server's home holds its cookie; a client of another user's
    // session would not find one either, and makes none of its own then.
    ::setenv("PULSE_COOKIE", (folder_ / "home/.config/pulse/cookie").c_str(), 1);
    // libcanberra's cache of its look-ups goes to the session's cache folder,
    // not to the home of whoever runs the tests.
    ::setenv("XDG_CACHE_HOME", (folder_ / "home/.cache").c_str(), 1);
}

std::string SoundServer::address() const
{
    return "unix:" + (folder_ / "runtime/pulse/native").string();
}

std::string SoundServer::diagnosis() const
{
    std::ostringstream out;
    out << nameOf(configuration_) << (ready_ ? " runs" : " did not start") << "; its logs:\n";
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        if (entry.path().extension() != ".log")
            continue;
        out << "--- " << entry.path().filename().string() << "\n"
            << std::ifstream(entry.path()).rdbuf() << "\n";
    }
    return out.str();
}

} // namespace bingo::testing

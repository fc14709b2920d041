// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sound_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

namespace bingo::testing {

namespace {

using namespace std::chrono_literals;

// The script gives its servers 20 s to start; this is for the script.
constexpr auto startLimit = 30s;
// The script gives each of them 5 s to end on SIGTERM, then kills it.
constexpr auto stopLimit = 15s;
// For what of its group is left when the script has ended.
constexpr auto groupEndLimit = 5s;
constexpr auto pollInterval = 10ms;

// The processes of a process group that have not ended (dead ones not yet
// reaped left out), as "pid name".
std::vector<std::string> processesOfGroup(pid_t group)
{
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        // "pid (name) state ppid pgrp ...", where the name may hold anything.
        std::ifstream stat(entry->path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t parent = 0, itsGroup = 0;
        if (rest >> state >> parent >> itsGroup && itsGroup == group && state != 'Z')
            found.push_back(entry->path().filename().string() + " " +
                            line.substr(open + 1, close - open - 1));
    }
    return found;
}

// The same once none are left, or the limit is reached.
std::vector<std::string> processesOfGroup(pid_t group, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto left = processesOfGroup(group);
    while (!left.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(pollInterval);
        left = processesOfGroup(group);
    }
    return left;
}

} // namespace

std::string scriptNameOf(ServerConfiguration configuration)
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
    const std::string socket = (folder_ / "runtime/pulse/native").string();
    if (socket.size() >= sizeof(sockaddr_un::sun_path)) {
        problem_ = "its socket's path is too long: " + socket + " (a shorter TMPDIR?)";
        return false;
    }
    std::filesystem::remove(folder_ / "environment");
    script_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/bin/bash", BINGO_SOUND_SERVER_SCRIPT,
                                 scriptNameOf(configuration_), folder_.path().string()},
        std::vector<std::string>{"PATH=/usr/sbin:/usr/bin:/sbin:/bin"}, folder_ / "script.log");
    group_ = script_->pid();
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (!std::filesystem::exists(folder_ / "ready")) {
        if (const auto status = script_->waitFor(pollInterval)) {
            problem_ = WIFEXITED(*status)
                           ? "its script ended first, status " + std::to_string(WEXITSTATUS(*status))
                           : "its script died first, signal " + std::to_string(WTERMSIG(*status));
            stop();
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            problem_ = "no FOLDER/ready within " + std::to_string(startLimit.count()) + " s";
            stop();
            return false;
        }
    }
    std::ifstream lines(folder_ / "environment");
    environment_.clear();
    for (std::string line; std::getline(lines, line);)
        environment_.push_back(line);
    ready_ = environment_.size() == 2;
    if (!ready_)
        problem_ =
            "FOLDER/environment holds " + std::to_string(environment_.size()) + " lines, not 2";
    return ready_;
}

void SoundServer::stop()
{
    if (!script_)
        return;
    // A frozen server cannot end.
    thaw();
    if (!script_->stop(stopLimit))
        ADD_FAILURE() << nameOf(configuration_) << ": its script did not end within "
                      << stopLimit.count() << " s of SIGTERM, and was killed\n"
                      << diagnosis();
    script_.reset();
    ready_ = false;
    const pid_t group = std::exchange(group_, -1);
    if (group <= 0)
        return;
    // The script ends once all it started has; anything of its group still
    // there escaped it, and is killed before its folder goes.
    const auto left = processesOfGroup(group, groupEndLimit);
    if (left.empty())
        return;
    std::string names;
    for (const auto& process : left)
        names += " [" + process + "]";
    ADD_FAILURE() << nameOf(configuration_)
                  << ": its script ended, and these of its processes ran on:" << names;
    ::kill(-group, SIGKILL);
    processesOfGroup(group, groupEndLimit);
}

void SoundServer::signalServers(int signal) const
{
    std::ifstream pids(folder_ / "server-pids");
    for (pid_t pid = 0; pids >> pid;)
        if (pid > 0)
            ::kill(pid, signal);
}

void SoundServer::freeze()
{
    if (script_)
        signalServers(SIGSTOP);
}

void SoundServer::thaw()
{
    if (script_)
        signalServers(SIGCONT);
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

std::string SoundServer::diagnosis() const
{
    std::ostringstream out;
    out << nameOf(configuration_) << (ready_ ? " runs" : " did not start: " + problem_)
        << "; its logs:\n";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_.path(), error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() != ".log")
            continue;
        // Read whole first: streaming an empty file's buffer would end the output.
        std::ifstream log(entry->path());
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        out << "--- " << entry->path().filename().string() << "\n" << text << "\n";
    }
    return out.str();
}

} // namespace bingo::testing

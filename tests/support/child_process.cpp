// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/child_process.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bingo::testing {

namespace {

// What marks this test run, passed on to every child.
constexpr const char* runVariables[] = {"TMPDIR", "BINGO_TEST_RUN"};

// Works on its own copy of the list, so the caller's environment stays as it was.
std::vector<std::string> withRunVariables(std::vector<std::string> environment)
{
    for (const char* name : runVariables) {
        // The equals sign is part of the match, so an entry for a longer name such as TMPDIR2 does
        // not count as TMPDIR.
        const std::string prefix = std::string(name) + "=";
        const char* value = std::getenv(name);
        const bool given = std::any_of(environment.begin(), environment.end(),
                                       [&](const auto& entry) { return entry.starts_with(prefix); });
        // An entry already given wins, even one with an empty value; a variable unset in this
        // process is not added.
        if (value && !given)
            environment.push_back(prefix + value);
    }
    return environment;
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void execChild(pid_t parent, const char* outputPath, char* const argv[],
                            char* const envp[])
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that ends after prctl(). If it ended before, the
    // parent id has already changed and no signal would come.
    if (::getppid() != parent)
        ::_exit(127);
    // Close-on-exec drops these descriptors at execve(), while the copies dup2() makes do not
    // carry the flag and stay open.
    const int output = ::open(outputPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || nothing < 0)
        ::_exit(127);
    ::dup2(nothing, 0);
    ::dup2(output, 1);
    ::dup2(output, 2);
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           const std::filesystem::path& output)
{
    // Copied because execve() takes pointers to non-const characters. All of this is built before
    // fork(), as allocating memory in the child would not be async-signal-safe.
    std::vector<std::string> args = arguments, env = withRunVariables(environment);
    std::vector<char*> argv, envp;
    for (auto& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (auto& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string outputPath = output.string();

    const pid_t parent = ::getpid();
    // A failed fork leaves -1 here, so started() is false and the other methods have nothing to
    // signal or wait for.
    pid_ = ::fork();
    if (pid_ == 0)
        execChild(parent, outputPath.c_str(), argv.data(), envp.data());
}

ChildProcess::~ChildProcess()
{
    // A positive pid means not yet reaped, so the number cannot have passed to another process.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::running()
{
    return !waitFor(std::chrono::milliseconds(0)).has_value() && pid_ > 0;
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The deadline is checked after waitpid(), so even a limit of zero polls once.
    while (pid_ > 0) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the number may be reused, so it is forgotten; the status is kept for
            // later calls.
            pid_ = -1;
            status_ = status;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status_;
}

void ChildProcess::signal(int number)
{
    if (pid_ > 0)
        ::kill(pid_, number);
}

bool ChildProcess::stop(std::chrono::milliseconds grace)
{
    if (pid_ <= 0)
        return true;
    // A frozen process cannot end.
    ::kill(pid_, SIGCONT);
    ::kill(pid_, SIGTERM);
    // Tests whether a status is there, not its value: exit status 0 counts as ended.
    if (waitFor(grace))
        return true;
    ::kill(pid_, SIGKILL);
    waitFor(std::chrono::seconds(5));
    return false;
}

} // namespace bingo::testing

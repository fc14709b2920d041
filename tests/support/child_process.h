// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bingo::testing {

// A program run with the environment given, its output (standard output
// and error together) going to a file. The variables that mark this test
// run (TMPDIR, BINGO_TEST_RUN) are passed on too, unless given: what it
// leaves then lies in the run's folder, and the run's command can find what
// of it still runs. It dies with the thread that started it, and is killed
// when the object goes while it still runs.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0 || status_.has_value(); }
    bool running();
    // Its status as waitpid() gives it once ended; nothing while it runs on.
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    // Asks it to end, then makes it; false when it had to be made.
    bool stop(std::chrono::milliseconds grace);
    void signal(int number);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

} // namespace bingo::testing

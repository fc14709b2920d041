// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends what an end-to-end test started, however the test ends. Everything a
// test starts inherits BINGO_E2E_RUN=MARKER from it (servers that detach
// themselves too), so that is how its processes are found.
//   bingo_test_guard watch PID MARKER FOLDER SECONDS TAG ARTIFACTS
//       leaves the test's process tree (ctest kills that tree with SIGKILL
//       when a test runs over its time, and would take the guard with it)
//       and waits for PID, the test's shell, to end; after SECONDS it sends
//       it SIGTERM, and SIGKILL 20 s later, having written FOLDER/out-of-time
//       first. Then it ends every marked process, removes the lock file and
//       socket of the test's X display (FOLDER/display) if its server was
//       killed, and removes FOLDER. If FOLDER was still there, and no failure
//       told (FOLDER/failed), the shell was killed before it could say why:
//       the guard says it on the test's standard error, which it keeps for
//       that alone, naming what the test was waiting for
//       (FOLDER/waiting-for), and keeps the logs in ARTIFACTS/failed-TAG.
//       What it ended goes to ARTIFACTS/guard-TAG.log.
//   bingo_test_guard sweep MARKER [PID...]
//       ends every marked process but itself, its parent and the PIDs,
//       with SIGTERM, then SIGKILL for what is still there after 5 s;
//       prints "PID NAME" for each.
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto termGrace = 5s;      // from SIGTERM to SIGKILL in a sweep
constexpr auto testTermGrace = 20s; // for the test itself to report and stop
constexpr auto pollStep = 20ms;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zombie has ended: only its parent's wait is missing.
bool alive(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return false;
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z' &&
           stat[close + 2] != 'X';
}

std::string nameOf(pid_t pid)
{
    std::string name = readFile("/proc/" + std::to_string(pid) + "/comm");
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name.empty() ? "?" : name;
}

std::vector<pid_t> marked(const std::string& entry, const std::set<pid_t>& except)
{
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& process : fs::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto pid = static_cast<pid_t>(std::stol(name));
        if (except.contains(pid))
            continue;
        const std::string environment = readFile(process.path() / "environ");
        std::size_t start = 0;
        while (start < environment.size()) {
            auto end = environment.find('\0', start);
            if (end == std::string::npos)
                end = environment.size();
            if (environment.compare(start, end - start, entry) == 0) {
                found.push_back(pid);
                break;
            }
            start = end + 1;
        }
    }
    return found;
}

bool allGone(const std::vector<pid_t>& pids, Clock::duration within)
{
    const auto until = Clock::now() + within;
    for (;;) {
        bool any = false;
        for (const pid_t pid : pids)
            any = any || alive(pid);
        if (!any)
            return true;
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(pollStep);
    }
}

// Ends the marked processes, rounds until none is found (a process ending
// may start another); prints each, and returns how many survived SIGKILL.
int sweep(const std::string& marker, const std::set<pid_t>& except, std::FILE* report)
{
    const std::string entry = "BINGO_E2E_RUN=" + marker;
    int survivors = 0;
    for (int round = 0; round < 5; ++round) {
        const auto pids = marked(entry, except);
        if (pids.empty())
            return survivors;
        for (const pid_t pid : pids) {
            std::fprintf(report, "%d %s\n", static_cast<int>(pid), nameOf(pid).c_str());
            ::kill(pid, SIGTERM);
            ::kill(pid, SIGCONT); // a stopped process takes SIGTERM only once continued
        }
        std::fflush(report);
        if (allGone(pids, termGrace))
            continue;
        for (const pid_t pid : pids)
            if (alive(pid))
                ::kill(pid, SIGKILL);
        if (!allGone(pids, termGrace))
            ++survivors;
    }
    return survivors;
}

// Xvfb removes its lock file and socket when it ends, unless it was killed.
void removeStaleDisplay(const fs::path& folder, std::FILE* report)
{
    const std::string number = readFile(folder / "display");
    if (number.empty() || number.find_first_not_of("0123456789\n") != std::string::npos)
        return;
    const std::string display = number.substr(0, number.find('\n'));
    const fs::path lock = "/tmp/.X" + display + "-lock";
    const std::string owner = readFile(lock);
    if (owner.empty())
        return;
    const long pid = std::strtol(owner.c_str(), nullptr, 10);
    if (pid > 0 && alive(static_cast<pid_t>(pid)))
        return;
    std::error_code error;
    fs::remove(lock, error);
    fs::remove("/tmp/.X11-unix/X" + display, error);
    std::fprintf(report, "removed the lock and socket of display :%s\n", display.c_str());
}

bool waitFor(int pidfd, Clock::duration within)
{
    pollfd watched{pidfd, POLLIN, 0};
    const auto until = Clock::now() + within;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
    }
}

// The test's logs, as the test itself keeps them when it fails.
void keepLogs(const fs::path& folder, const fs::path& kept)
{
    std::error_code error;
    fs::remove_all(kept, error);
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const auto extension = entry->path().extension();
        if (!entry->is_regular_file(error) || (extension != ".log" && extension != ".txt" && extension != ".trace"))
            continue;
        const auto target = kept / fs::relative(entry->path(), folder, error);
        fs::create_directories(target.parent_path(), error);
        fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing, error);
    }
}

std::string firstLine(const fs::path& path, const std::string& otherwise)
{
    std::string text = readFile(path);
    text = text.substr(0, text.find('\n'));
    return text.empty() ? otherwise : text;
}

int watch(pid_t test, const std::string& marker, const fs::path& folder, long seconds,
          const std::string& tag, const fs::path& artifacts)
{
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, test, 0));
    if (pidfd < 0 && errno != ESRCH) {
        std::perror("bingo_test_guard: pidfd_open");
        return 1;
    }
    std::FILE* report = std::fopen((artifacts / ("guard-" + tag + ".log")).c_str(), "w");
    if (report == nullptr) {
        std::perror("bingo_test_guard: its log");
        return 1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("bingo_test_guard: fork");
        return 1;
    }
    if (child > 0)
        return 0; // the test goes on; the guard is now an orphan of its own
    ::setsid();
    ::signal(SIGPIPE, SIG_IGN); // ctest may have stopped reading
    if (::chdir("/") != 0)
        return 1;
    std::fclose(stdin);
    std::fclose(stdout);
    bool outOfTime = false;
    if (pidfd >= 0 && !waitFor(pidfd, std::chrono::seconds(seconds))) {
        outOfTime = true;
        std::ofstream(folder / "out-of-time") << seconds << '\n';
        std::fprintf(report, "test %d ran out of its %ld s: SIGTERM\n", static_cast<int>(test), seconds);
        ::kill(test, SIGTERM);
        if (!waitFor(pidfd, testTermGrace)) {
            std::fprintf(report, "test %d still runs: SIGKILL\n", static_cast<int>(test));
            ::kill(test, SIGKILL);
            waitFor(pidfd, termGrace);
        }
    }
    std::error_code error;
    const bool unexplained = fs::exists(folder, error) && !fs::exists(folder / "failed", error);
    if (unexplained) {
        const std::string waited = firstLine(folder / "waiting-for", "nothing in particular");
        if (outOfTime)
            std::fprintf(stderr, "FAIL (%s): out of its %ld s while waiting for %s, and still running 20 s after SIGTERM\n",
                         tag.c_str(), seconds, waited.c_str());
        else
            std::fprintf(stderr, "FAIL (%s): the test's shell was killed while waiting for %s\n", tag.c_str(),
                         waited.c_str());
        keepLogs(folder, artifacts / ("failed-" + tag));
        std::fprintf(stderr, "  kept: %s\n", (artifacts / ("failed-" + tag)).c_str());
    }
    const int survivors = sweep(marker, {::getpid()}, report);
    removeStaleDisplay(folder, report);
    fs::remove_all(folder, error);
    if (survivors > 0)
        std::fprintf(report, "%d processes survived SIGKILL\n", survivors);
    if (unexplained)
        std::fprintf(stderr, "  what the test had started is ended (%s)\n",
                     (artifacts / ("guard-" + tag + ".log")).c_str());
    std::fclose(report);
    std::fclose(stderr);
    return survivors > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 7 && args[0] == "watch")
        return watch(static_cast<pid_t>(std::stol(args[1])), args[2], args[3], std::stol(args[4]), args[5],
                     args[6]);
    if (args.size() >= 2 && args[0] == "sweep") {
        std::set<pid_t> except{::getpid(), ::getppid()};
        for (std::size_t i = 2; i < args.size(); ++i)
            except.insert(static_cast<pid_t>(std::stol(args[i])));
        return sweep(args[1], except, stdout) > 0 ? 1 : 0;
    }
    std::fprintf(stderr, "usage: %s watch PID MARKER FOLDER SECONDS TAG ARTIFACTS | sweep MARKER [PID...]\n", argv[0]);
    return 2;
}

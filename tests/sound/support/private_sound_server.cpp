#include "tests/sound/support/private_sound_server.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace bingo::testing {

namespace {

using namespace std::chrono_literals;

constexpr auto startLimit = 10s;
constexpr const char* serverProgram = "/usr/bin/pulseaudio";

bool acceptsConnections(const std::filesystem::path& socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath.string();
    bool connected = false;
    if (path.size() < sizeof(address.sun_path)) {
        path.copy(address.sun_path, path.size());
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ::close(fd);
    return connected;
}

} // namespace

PrivateSoundServer::PrivateSoundServer()
{
    if (folder_.path().empty()) {
        problem_ = "cannot make a folder for the server";
        return;
    }
    if (!std::filesystem::exists(serverProgram)) {
        problem_ = std::string(serverProgram) +
                   " is not installed (scripts/install-deps test installs it)";
        return;
    }
    const auto runtime = folder_ / "runtime";
    const auto home = folder_ / "home";
    std::filesystem::create_directory(runtime);
    std::filesystem::create_directory(home);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    socket_ = folder_ / "native";

    // No configuration read, no idle exit, no shared memory. The sink takes
    // the clips' own format, so what it plays is what was written; it never
    // rewinds, since a rewind at the start of a sound rewrites samples its
    // monitor has already passed on, and the recording would lose them.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{serverProgram, "-n", "--daemonize=no", "--exit-idle-time=-1",
                                 "--disable-shm=yes", "--use-pid-file=no", "--realtime=no",
                                 "--high-priority=no", "--log-target=stderr", "-L",
                                 std::string("module-null-sink sink_name=") + sinkName +
                                     " rate=44100 channels=1 format=s16le norewinds=1",
                                 "-L", "module-native-protocol-unix socket=" + socket_.string()},
        std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + home.string(),
                                 "XDG_RUNTIME_DIR=" + runtime.string(),
                                 "XDG_CONFIG_HOME=" + (home / ".config").string()},
        folder_ / "server.log");
    if (!server_->started()) {
        problem_ = "cannot start the server";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!server_->running()) {
            problem_ = "the server ended at start";
            return;
        }
        if (acceptsConnections(socket_)) {
            ready_ = true;
            // The server made its cookie at start; clients of this process
            // read it from here rather than make one in the user's home.
            ::setenv("PULSE_COOKIE", cookie().c_str(), 1);
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    problem_ = "the server did not start in time";
}

PrivateSoundServer::~PrivateSoundServer() { stop(); }

void PrivateSoundServer::stop()
{
    if (server_)
        server_->stop(5s);
    ready_ = false;
}

void PrivateSoundServer::freeze()
{
    if (server_)
        server_->signal(SIGSTOP);
}

void PrivateSoundServer::thaw()
{
    if (server_)
        server_->signal(SIGCONT);
}

std::filesystem::path PrivateSoundServer::cookie() const
{
    return folder_ / "home" / ".config" / "pulse" / "cookie";
}

std::string PrivateSoundServer::diagnosis() const
{
    std::ostringstream out;
    out << (problem_.empty() ? "the server runs" : problem_) << "; its log:\n";
    std::ifstream log(folder_ / "server.log");
    out << log.rdbuf();
    return out.str();
}

} // namespace bingo::testing

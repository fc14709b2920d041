// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/display_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace bingo {
namespace {

// Qt's own default platform on Linux, tried last when nothing chooses one.
constexpr std::string_view defaultPlatform = "xcb";
// What libwayland connects to when WAYLAND_DISPLAY is not set.
constexpr std::string_view defaultWaylandDisplay = "wayland-0";
// Where an X server listens: display N on socket N of this folder (also in
// the abstract namespace), or on TCP port 6000 + N.
constexpr std::string_view x11SocketFolder = "/tmp/.X11-unix/X";
constexpr int x11FirstTcpPort = 6000;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of a Qt option given as "-name value" or "--name value"; the
// last one counts, as for Qt.
std::string optionValue(int argc, const char* const* argv, std::string_view name)
{
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i] ? argv[i] : "";
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == name)
            value = argv[++i];
    }
    return value;
}

// The platforms Qt tries, in its order, each named by its plugin (the part
// before any ":options"), in lower case as Qt matches them. CHOSEN is the
// list of -platform or QT_QPA_PLATFORM; when empty, Qt chooses.
std::vector<std::string> platformsQtTries(std::string chosen)
{
    if (chosen.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland")
            chosen = "wayland;";
        chosen += defaultPlatform;
    }
    std::vector<std::string> platforms;
    for (std::size_t start = 0; start < chosen.size();) {
        const std::size_t end = std::min(chosen.find(';', start), chosen.size());
        std::string platform = chosen.substr(start, end - start);
        platform = platform.substr(0, platform.find(':'));
        for (char& letter : platform)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (!platform.empty())
            platforms.push_back(platform);
        start = end + 1;
    }
    return platforms;
}

// Connecting is enough: nothing is said on the connection, so an X server
// does not count it as a client (whose leaving, the last one's, would reset
// the server while Qt connects).
bool connects(int family, const sockaddr* address, socklen_t length)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected = ::connect(socket, address, length) == 0;
    const int error = errno;
    ::close(socket);
    errno = error;
    return connected;
}

// A local socket by PATH; ABSTRACT puts it in the abstract namespace.
bool connectsToLocal(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    path.copy(address.sun_path + offset, path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() +
                                               (abstract ? 0 : 1));
    return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool connectsToTcp(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        if (connects(address->ai_family, address->ai_addr, address->ai_addrlen))
            return true;
    }
    return false;
}

std::optional<std::string> whyNoX11Display(int argc, const char* const* argv)
{
    std::string name = optionValue(argc, argv, "-display");
    if (name.empty())
        name = environment("DISPLAY");
    if (name.empty())
        return "DISPLAY is not set";
    char* parsedHost = nullptr;
    int display = 0;
    if (xcb_parse_display(name.c_str(), &parsedHost, &display, nullptr) == 0)
        return "\"" + name + "\" is not the name of an X display";
    const std::string host = parsedHost;
    std::free(parsedHost);
    // As libxcb: a host name means TCP; none, or "unix", the local socket,
    // abstract first, then TCP on this machine.
    const int port = x11FirstTcpPort + display;
    bool reached = false;
    if (!host.empty() && host != "unix") {
        reached = connectsToTcp(host, port);
    } else {
        const std::string socket = std::string(x11SocketFolder) + std::to_string(display);
        reached = connectsToLocal(socket, true) || connectsToLocal(socket, false) ||
            (host.empty() && connectsToTcp("localhost", port));
    }
    if (reached)
        return std::nullopt;
    return "the X display " + name + " cannot be reached";
}

std::optional<std::string> whyNoWaylandDisplay()
{
    // A compositor that started the program hands it a connected socket.
    if (!environment("WAYLAND_SOCKET").empty())
        return std::nullopt;
    std::string path = environment("WAYLAND_DISPLAY");
    if (path.empty())
        path = defaultWaylandDisplay;
    if (path.front() != '/') {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "XDG_RUNTIME_DIR, which holds the Wayland display " + path + ", is not set";
        path = runtime + "/" + path;
    }
    if (connectsToLocal(path, false))
        return std::nullopt;
    return "the Wayland display " + path + " cannot be reached (" + std::strerror(errno) + ")";
}

} // namespace

std::optional<std::string> whyNoDisplayCanBeReached(int argc, const char* const* argv)
{
    std::string chosen = optionValue(argc, argv, "-platform");
    if (chosen.empty())
        chosen = environment("QT_QPA_PLATFORM");
    // Started where there is no desktop at all, from a text console say.
    if (chosen.empty() && environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty() &&
        environment("XDG_SESSION_TYPE") != "wayland" && optionValue(argc, argv, "-display").empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";

    std::string reasons;
    for (const std::string& platform : platformsQtTries(chosen)) {
        std::optional<std::string> reason;
        if (platform == "xcb")
            reason = whyNoX11Display(argc, argv);
        else if (platform.starts_with("wayland"))
            reason = whyNoWaylandDisplay();
        if (!reason)
            return std::nullopt;
        reasons += (reasons.empty() ? "" : "; ") + *reason;
    }
    if (reasons.empty())
        return std::nullopt;
    return reasons;
}

} // namespace bingo

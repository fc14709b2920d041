// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the current X display and reports, as events arrive,
// when each of its top-level windows is mapped and first fully drawn, and
// how long the program takes to redraw after a click (sent through XTEST)
// or after a tick it announces itself. Nothing is polled: one poll() waits
// on the X connection, the program's output and our commands.
//
//   x_probe PROGRAM [ARG...]
//
// Prints one line per event, times in milliseconds from just before fork():
//   pid P | map WINDOW W H MS | paint WINDOW W H MS | tick NAME MS
//   | tickpaint NAME DELAY_MS | clickpaint DELAY_MS | exit STATUS
// Reads commands, one a line:
//   click WINDOW X Y   press and release button 1 at X,Y inside WINDOW
//   key ctrl+n         Control+N to the focused window
//   quit               SIGTERM to the program, then wait for it
// The program announces a tick by writing "tick NAME NANOSECONDS" (from
// CLOCK_MONOTONIC, taken just before it acts) on its standard output.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Tracked {
    int width = 0;
    int height = 0;
    bool ours = false;   // the program's own window, by _NET_WM_PID
    bool mapped = false;
    bool painted = false;
    Region drawn = nullptr;
};

struct Pending {
    std::string name; // empty for a click
    double at;
    Window window;    // None: any of the program's windows
};

int ignoreXErrors(Display*, XErrorEvent*) { return 0; } // windows come and go

class Probe {
public:
    explicit Probe(Display* display) : display_(display)
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &errorBase)) {
            std::fprintf(stderr, "x_probe: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        int major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &errorBase, &errorBase, &major, &minor)) {
            std::fprintf(stderr, "x_probe: the X server has no XTEST extension\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreXErrors);
        wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }

    void launch(char** argv)
    {
        int out[2];
        if (pipe(out) != 0) {
            std::perror("pipe");
            std::exit(2);
        }
        start_ = nowMs();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            close(ConnectionNumber(display_));
            execvp(argv[0], argv);
            std::perror(argv[0]);
            _exit(127);
        }
        close(out[1]);
        programOutput_ = out[0];
        std::printf("pid %d\n", pid_);
        std::fflush(stdout);
    }

    int run()
    {
        std::string outputLine, commandLine;
        while (true) {
            handleXEvents();
            pollfd fds[3] = {{ConnectionNumber(display_), POLLIN, 0},
                             {programOutput_, POLLIN, 0},
                             {STDIN_FILENO, POLLIN, 0}};
            fds[1].fd = programOutput_ >= 0 ? programOutput_ : -1;
            if (poll(fds, 3, -1) < 0 && errno != EINTR)
                return 2;
            if (fds[1].revents != 0 && !readLines(programOutput_, outputLine, true))
                programOutput_ = -1;
            if (fds[2].revents != 0 && !readLines(STDIN_FILENO, commandLine, false))
                return stop();
            if (finished_)
                return stop();
        }
    }

private:
    // Returns false at end of file.
    bool readLines(int fd, std::string& partial, bool fromProgram)
    {
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        partial.append(buffer, static_cast<std::size_t>(got));
        std::size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            const std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            if (fromProgram)
                programSaid(line);
            else
                command(line);
        }
        return true;
    }

    void programSaid(const std::string& line)
    {
        std::istringstream in(line);
        std::string word, name;
        long long nanoseconds = 0;
        if (!(in >> word >> name >> nanoseconds) || word != "tick")
            return;
        const double at = static_cast<double>(nanoseconds) / 1e6;
        report("tick %s %.3f", name.c_str(), at - start_);
        pending_.push_back({name, at, None});
        // A redraw already read before the announcement still counts.
        for (double drawn : recentDamage_)
            if (drawn >= at) {
                settle(drawn, None);
                break;
            }
    }

    void command(const std::string& line)
    {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "click") {
            unsigned long window = 0;
            int x = 0, y = 0;
            in >> window >> x >> y;
            click(window, x, y);
        } else if (word == "key") {
            pressControlN();
        } else if (word == "quit") {
            finished_ = true;
        }
    }

    void click(Window window, int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window child = None;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                              &child);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
        XSync(display_, False);
        handleXEvents();
        // A click that changed nothing on the screen is answered by nothing.
        std::erase_if(pending_, [](const Pending& p) { return p.name.empty(); });
        pending_.push_back({"", nowMs(), window});
        // The game answers the press; the release follows at once, as a click's does.
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    void pressControlN()
    {
        const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
        const KeyCode n = XKeysymToKeycode(display_, XK_n);
        XTestFakeKeyEvent(display_, control, True, CurrentTime);
        XTestFakeKeyEvent(display_, n, True, CurrentTime);
        XTestFakeKeyEvent(display_, n, False, CurrentTime);
        XTestFakeKeyEvent(display_, control, False, CurrentTime);
        XFlush(display_);
    }

    void handleXEvents()
    {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            const double at = nowMs();
            if (event.type == CreateNotify)
                created(event.xcreatewindow);
            else if (event.type == ConfigureNotify)
                configured(event.xconfigure);
            else if (event.type == MapNotify)
                mapped(event.xmap.window, at);
            else if (event.type == DestroyNotify)
                windows_.erase(event.xdestroywindow.window);
            else if (event.type == damageEvent_ + XDamageNotify)
                damaged(*reinterpret_cast<XDamageNotifyEvent*>(&event), at);
        }
    }

    void created(const XCreateWindowEvent& event)
    {
        if (event.parent != DefaultRootWindow(display_) || event.override_redirect)
            return;
        Tracked& t = windows_[event.window];
        t.width = event.width;
        t.height = event.height;
        XSelectInput(display_, event.window, StructureNotifyMask);
        XDamageCreate(display_, event.window, XDamageReportRawRectangles);
        // Mapped already, between its creation and our request? Count it now.
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, event.window, &attributes) &&
            attributes.map_state != IsUnmapped)
            mapped(event.window, nowMs());
    }

    void configured(const XConfigureEvent& event)
    {
        auto found = windows_.find(event.window);
        if (found == windows_.end())
            return;
        found->second.width = event.width;
        found->second.height = event.height;
    }

    bool ownedByProgram(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        bool ours = false;
        if (XGetWindowProperty(display_, window, wmPid_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data != nullptr && items == 1 && format == 32)
            ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
        if (data != nullptr)
            XFree(data);
        return ours;
    }

    void mapped(Window window, double at)
    {
        auto found = windows_.find(window);
        if (found == windows_.end() || found->second.mapped)
            return;
        Tracked& t = found->second;
        t.mapped = true;
        t.ours = ownedByProgram(window);
        if (!t.ours)
            return;
        t.drawn = XCreateRegion();
        report("map %lu %d %d %.3f", window, t.width, t.height, at - start_);
    }

    void damaged(const XDamageNotifyEvent& event, double at)
    {
        auto found = windows_.find(event.drawable);
        if (found == windows_.end() || !found->second.ours)
            return;
        Tracked& t = found->second;
        recentDamage_.push_back(at);
        if (recentDamage_.size() > 64)
            recentDamage_.erase(recentDamage_.begin());
        if (!t.painted) {
            XRectangle area{event.area.x, event.area.y, event.area.width, event.area.height};
            XUnionRectWithRegion(&area, t.drawn, t.drawn);
            if (XRectInRegion(t.drawn, 0, 0, static_cast<unsigned>(t.width),
                              static_cast<unsigned>(t.height)) == RectangleIn) {
                t.painted = true;
                report("paint %lu %d %d %.3f", event.drawable, t.width, t.height, at - start_);
            }
        }
        settle(at, event.drawable);
    }

    // The first redraw after a click or a tick answers it.
    void settle(double at, Window window)
    {
        for (auto p = pending_.begin(); p != pending_.end();) {
            const bool answers = at >= p->at && (p->window == None || window == None ||
                                                 p->window == window);
            if (!answers) {
                ++p;
                continue;
            }
            if (p->name.empty())
                report("clickpaint %.3f", at - p->at);
            else
                report("tickpaint %s %.3f", p->name.c_str(), at - p->at);
            p = pending_.erase(p);
        }
    }

    int stop()
    {
        int status = 0;
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, &status, 0);
        }
        report("exit %d", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        return 0;
    }

    template <typename... Args> void report(const char* format, Args... args)
    {
        std::printf(format, args...);
        std::printf("\n");
        std::fflush(stdout);
    }

    Display* display_;
    int damageEvent_ = 0;
    Atom wmPid_ = None;
    pid_t pid_ = -1;
    int programOutput_ = -1;
    double start_ = 0;
    bool finished_ = false;
    std::map<Window, Tracked> windows_;
    std::vector<Pending> pending_;
    std::vector<double> recentDamage_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: x_probe PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_probe: cannot open the display\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    Probe probe(display);
    probe.launch(argv + 1);
    return probe.run();
}

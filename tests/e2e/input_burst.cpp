// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input faster than a hand gives it, through the X server's test extension,
// so the program receives it as from a keyboard and a mouse:
//   input_burst keys COUNT INTERVAL_MS KEY [MODIFIER]
//       presses and releases KEY (a keysym name, e.g. n) COUNT times, one
//       press every INTERVAL_MS, with MODIFIER (e.g. Control_L) held down
//   input_burst clicks COUNT INTERVAL_MS X,Y [X,Y ...]
//       clicks the left button COUNT times, one every INTERVAL_MS, going
//       round the screen points in turn
// Prints how long the burst took to send, in milliseconds.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

struct Pacer {
    timespec next{};
    long intervalNs;
    explicit Pacer(long intervalMs) : intervalNs(intervalMs * 1000000L)
    {
        clock_gettime(CLOCK_MONOTONIC, &next);
    }
    // Sleeps until the next step is due; steps keep their times even when
    // one of them was late.
    void wait()
    {
        next.tv_nsec += intervalNs;
        while (next.tv_nsec >= 1000000000L) {
            next.tv_nsec -= 1000000000L;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
};

long nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

int keycodeOf(Display* display, const char* name)
{
    const KeySym keysym = XStringToKeysym(name);
    const int keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (keycode == 0)
        std::fprintf(stderr, "input_burst: no key %s\n", name);
    return keycode;
}

int keys(Display* display, long count, long intervalMs, const char* key, const char* modifier)
{
    const int keycode = keycodeOf(display, key);
    const int held = modifier != nullptr ? keycodeOf(display, modifier) : 0;
    if (keycode == 0 || (modifier != nullptr && held == 0))
        return 2;
    if (held != 0)
        XTestFakeKeyEvent(display, static_cast<unsigned>(held), True, CurrentTime);
    Pacer pacer(intervalMs);
    for (long i = 0; i < count; ++i) {
        XTestFakeKeyEvent(display, static_cast<unsigned>(keycode), True, CurrentTime);
        XTestFakeKeyEvent(display, static_cast<unsigned>(keycode), False, CurrentTime);
        XFlush(display);
        pacer.wait();
    }
    if (held != 0)
        XTestFakeKeyEvent(display, static_cast<unsigned>(held), False, CurrentTime);
    XSync(display, False);
    return 0;
}

int clicks(Display* display, long count, long intervalMs, const std::vector<XPoint>& points)
{
    Pacer pacer(intervalMs);
    for (long i = 0; i < count; ++i) {
        const XPoint& at = points[static_cast<std::size_t>(i) % points.size()];
        XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        pacer.wait();
    }
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool keying = (argc == 5 || argc == 6) && std::strcmp(argv[1], "keys") == 0;
    const bool clicking = argc >= 5 && std::strcmp(argv[1], "clicks") == 0;
    if (!keying && !clicking) {
        std::fprintf(stderr,
                     "usage: %s keys COUNT INTERVAL_MS KEY [MODIFIER] | "
                     "clicks COUNT INTERVAL_MS X,Y ...\n",
                     argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    const long intervalMs = std::strtol(argv[3], nullptr, 10);
    std::vector<XPoint> points;
    for (int arg = 4; clicking && arg < argc; ++arg) {
        int x = 0, y = 0;
        if (std::sscanf(argv[arg], "%d,%d", &x, &y) != 2) {
            std::fprintf(stderr, "input_burst: cannot read the point %s\n", argv[arg]);
            return 2;
        }
        points.push_back({static_cast<short>(x), static_cast<short>(y)});
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "input_burst: no display with the test extension\n");
        return 1;
    }
    const long from = nowMs();
    const int status = keying ? keys(display, count, intervalMs, argv[4], argc == 6 ? argv[5] : nullptr)
                              : clicks(display, count, intervalMs, points);
    if (status == 0)
        std::printf("%ld\n", nowMs() - from);
    XCloseDisplay(display);
    return status;
}

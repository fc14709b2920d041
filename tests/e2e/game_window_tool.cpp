// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the end-to-end tests do to a window of the game, as a player would:
//   game_window_tool close WINDOW
//       asks the window to close the way its close box does (the
//       WM_DELETE_WINDOW message, which reaches it with or without a window
//       manager)
//   game_window_tool read WINDOW X,Y ...
//       prints "R G B" of each point as the screen shows it
//   game_window_tool read WINDOW X,Y,W,H=R,G,B~T ...
//       prints how many pixels of the box lie within T of the colour
//   game_window_tool settled WINDOW QUIET_MS LIMIT_MS
//       waits until the window shows a picture (not one colour all over, as
//       before its first paint) that stays the same for QUIET_MS; prints the
//       milliseconds that took, or fails after LIMIT_MS or once the window
//       is closed or hidden
//   game_window_tool frames LIMIT_MS
//       asks the window manager, as the game does, what frame it will put
//       around a new window of its own (_NET_REQUEST_FRAME_EXTENTS, 2 s for
//       the answer), then maps it and waits for the frame set once the
//       window manager takes it on; prints "told L,R,T,B set L,R,T,B"
//       (told "none" when no answer came), or fails after LIMIT_MS with no
//       frame set
// Points and boxes are pixels from the window's top-left, all read from one
// grab of the window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    long r, g, b;
};

Rgb colourAt(XImage* image, int x, int y)
{
    // A 24-bit true-colour screen, as Xvfb's is.
    const unsigned long pixel = XGetPixel(image, x, y);
    return {static_cast<long>((pixel >> 16) & 0xff), static_cast<long>((pixel >> 8) & 0xff),
            static_cast<long>(pixel & 0xff)};
}

bool near(Rgb a, Rgb b, long tolerance)
{
    return std::labs(a.r - b.r) <= tolerance && std::labs(a.g - b.g) <= tolerance &&
           std::labs(a.b - b.b) <= tolerance;
}

int close(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

// XDestroyImage is a macro, so it needs a function around it.
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDestroyer>;

Image grab(Display* display, Window window, XWindowAttributes& attributes)
{
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.depth < 24)
        return nullptr;
    return Image(XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
}

int read(Display* display, Window window, int count, char** what)
{
    XWindowAttributes attributes{};
    const Image image = grab(display, window, attributes);
    if (!image) {
        std::fprintf(stderr, "cannot read the window: no 24-bit window there\n");
        return 1;
    }
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < attributes.width && y < attributes.height;
    };
    for (int arg = 0; arg < count; ++arg) {
        int x = 0, y = 0, w = 0, h = 0, tolerance = 0;
        Rgb wanted{};
        if (std::sscanf(what[arg], "%d,%d,%d,%d=%ld,%ld,%ld~%d", &x, &y, &w, &h, &wanted.r,
                        &wanted.g, &wanted.b, &tolerance) == 8) {
            if (!inside(x, y) || !inside(x + w - 1, y + h - 1)) {
                std::fprintf(stderr, "box %s is outside the window\n", what[arg]);
                return 2;
            }
            long matching = 0;
            for (int row = y; row < y + h; ++row)
                for (int column = x; column < x + w; ++column)
                    matching += near(colourAt(image.get(), column, row), wanted, tolerance);
            std::printf("%ld\n", matching);
        } else if (std::sscanf(what[arg], "%d,%d", &x, &y) == 2 && inside(x, y)) {
            const Rgb colour = colourAt(image.get(), x, y);
            std::printf("%ld %ld %ld\n", colour.r, colour.g, colour.b);
        } else {
            std::fprintf(stderr, "cannot read %s\n", what[arg]);
            return 2;
        }
    }
    return 0;
}

// A window being mapped or unmapped cannot be read for a moment: that
// counts as a change, not a failure.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

int settled(Display* display, Window window, long quietMs, long limitMs)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto since = [](Clock::time_point from) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count();
    };
    XSetErrorHandler(ignoreErrors);
    std::vector<char> last;
    auto unchangedSince = Clock::now();
    while (since(start) < limitMs) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
            std::fprintf(stderr, "the window was closed or hidden before its picture settled\n");
            return 1;
        }
        const Image image = grab(display, window, attributes);
        std::vector<char> pixels;
        bool drawn = false;
        if (image) {
            const char* data = image->data;
            pixels.assign(data, data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * image->height);
            const unsigned long first = XGetPixel(image.get(), 0, 0);
            for (int y = 0; y < image->height && !drawn; ++y)
                for (int x = 0; x < image->width && !drawn; ++x)
                    drawn = XGetPixel(image.get(), x, y) != first;
        }
        if (!drawn || pixels != last) {
            last = std::move(pixels);
            unchangedSince = Clock::now();
        } else if (since(unchangedSince) >= quietMs) {
            std::printf("%ld\n", static_cast<long>(since(start)));
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "the window did not show a settled picture within %ld ms\n", limitMs);
    return 1;
}

// The window's _NET_FRAME_EXTENTS as "L,R,T,B", empty when it has none.
std::string frameExtents(Display* display, Window window, Atom extents)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string frame;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        frame = std::to_string(values[0]) + "," + std::to_string(values[1]) + "," +
                std::to_string(values[2]) + "," + std::to_string(values[3]);
    }
    if (data != nullptr)
        XFree(data);
    return frame;
}

// Waits up to limitMs for a change of the window's frame extents.
bool frameChange(Display* display, Window window, Atom extents, long limitMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == PropertyNotify && event.xproperty.window == window &&
                event.xproperty.atom == extents)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

int frames(Display* display, long limitMs)
{
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const Window root = DefaultRootWindow(display);
    const Window window = XCreateSimpleWindow(display, root, 0, 0, 40, 40, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    std::string told = "none";
    if (frameChange(display, window, extents, 2000) && !frameExtents(display, window, extents).empty())
        told = frameExtents(display, window, extents);
    XMapWindow(display, window);
    XFlush(display);
    const bool set = frameChange(display, window, extents, limitMs);
    const std::string frame = frameExtents(display, window, extents);
    XDestroyWindow(display, window);
    XSync(display, False);
    if (!set || frame.empty()) {
        std::fprintf(stderr, "no frame set around a mapped window within %ld ms\n", limitMs);
        return 1;
    }
    std::printf("told %s set %s\n", told.c_str(), frame.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool closing = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool reading = argc >= 4 && std::strcmp(argv[1], "read") == 0;
    const bool settling = argc == 5 && std::strcmp(argv[1], "settled") == 0;
    const bool framing = argc == 3 && std::strcmp(argv[1], "frames") == 0;
    if (!closing && !reading && !settling && !framing) {
        std::fprintf(stderr,
                     "usage: %s close WINDOW | read WINDOW X,Y|X,Y,W,H=R,G,B~T ... | "
                     "settled WINDOW QUIET_MS LIMIT_MS | frames LIMIT_MS\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 1;
    }
    if (framing) {
        const int status = frames(display, std::strtol(argv[2], nullptr, 10));
        XCloseDisplay(display);
        return status;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int status = closing   ? close(display, window)
                       : settling ? settled(display, window, std::strtol(argv[3], nullptr, 10),
                                            std::strtol(argv[4], nullptr, 10))
                                  : read(display, window, argc - 3, argv + 3);
    XCloseDisplay(display);
    return status;
}

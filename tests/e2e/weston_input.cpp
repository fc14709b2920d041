// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A weston module that gives weston's headless backend, which has no input
// devices, a seat with a pointer and a keyboard, driven by lines read from
// the FIFO named by BINGO_WESTON_INPUT:
//   move X Y          the pointer to X,Y on the output
//   press / release   the left button
//   key CODE down|up  a key by its evdev code (linux/input.h)
// Clients meet an ordinary wl_seat: what the test does reaches the program as
// a player's mouse and keys would, through the compositor's focus and grabs.
// Debian ships no weston test plugin; this does the part of it the tests use.
#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

extern "C" {
#include <libweston/libweston.h>
#include <libweston/version.h>
#include <weston/weston.h>

// Exported by libweston (10 to 14) for its backends, declared in a header it
// does not install.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor, const char* name);
void weston_seat_release(struct weston_seat* seat);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
#if WESTON_VERSION_AT_LEAST(12, 0, 0)
// From weston 12 on, a position in the compositor's space is a weston_coord_global.
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, struct weston_coord_global position);
#else
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x, double y);
#endif
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update);
}

namespace {

struct TestSeat {
    weston_seat seat{};
    int fifo = -1;
    wl_event_source* source = nullptr;
    wl_listener destroyed{};
    std::string pending;
};

void perform(TestSeat& input, const std::string& line)
{
    timespec now{};
    weston_compositor_get_time(&now);
    double x = 0;
    double y = 0;
    unsigned code = 0;
    char direction[8] = {};
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
#if WESTON_VERSION_AT_LEAST(12, 0, 0)
        notify_motion_absolute(&input.seat, &now, weston_coord_global{{x, y}});
#else
        notify_motion_absolute(&input.seat, &now, x, y);
#endif
        notify_pointer_frame(&input.seat);
    } else if (line == "press" || line == "release") {
        notify_button(&input.seat, &now, BTN_LEFT,
                      line == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&input.seat);
    } else if (std::sscanf(line.c_str(), "key %u %7s", &code, direction) == 2) {
        notify_key(&input.seat, &now, code,
                   std::string(direction) == "down" ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                    : WL_KEYBOARD_KEY_STATE_RELEASED,
                   STATE_UPDATE_AUTOMATIC);
    } else {
        weston_log("bingo test input: unknown command '%s'\n", line.c_str());
    }
}

int readCommands(int fd, uint32_t, void* data)
{
    auto& input = *static_cast<TestSeat*>(data);
    char buffer[512];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0)
        return 0;
    input.pending.append(buffer, std::size_t(got));
    for (std::size_t end; (end = input.pending.find('\n')) != std::string::npos;) {
        perform(input, input.pending.substr(0, end));
        input.pending.erase(0, end + 1);
    }
    return 0;
}

void release(wl_listener* listener, void*)
{
    TestSeat* input = wl_container_of(listener, input, destroyed);
    wl_event_source_remove(input->source);
    close(input->fifo);
    weston_seat_release(&input->seat);
    delete input;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int*, char*[])
{
    const char* path = std::getenv("BINGO_WESTON_INPUT");
    if (path == nullptr) {
        weston_log("bingo test input: BINGO_WESTON_INPUT names no FIFO\n");
        return -1;
    }
    // Opened for writing too, so that a writer closing it is no end of input.
    const int fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fifo < 0) {
        weston_log("bingo test input: cannot open %s\n", path);
        return -1;
    }
    auto* input = new TestSeat;
    input->fifo = fifo;
    weston_seat_init(&input->seat, compositor, "default");
    weston_seat_init_pointer(&input->seat);
    weston_seat_init_keyboard(&input->seat, nullptr);
    input->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fifo,
                                         WL_EVENT_READABLE, readCommands, input);
    weston_compositor_add_destroy_listener_once(compositor, &input->destroyed, release);
    return 0;
}

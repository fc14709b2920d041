// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/x11_window_manager.h"

#include "window/shell/qt/qt_scheduler.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace bingo {

namespace {

// Openbox answers within a few milliseconds, but on a machine whose every
// core is busy it was seen to take over 500 ms, and the splash was then
// centred by a frame of zero, 9 pixels too low. A window manager that slow
// maps the window no sooner than it answers (it takes its requests in
// order), so the wait costs the player little; one that never answers
// keeps the game waiting no longer than this.
constexpr std::chrono::milliseconds frameExtentsWait{2000};

// The EWMH atoms over Qt's own X connection, interned once; nothing on
// another platform. Asked for early, their answers are read when first used.
struct Atoms {
    xcb_ewmh_connection_t connection{};
    xcb_intern_atom_cookie_t* cookies = nullptr;
    bool asked = false;
    bool ready = false;
    ~Atoms()
    {
        if (ready)
            xcb_ewmh_connection_wipe(&connection);
    }
};

Atoms& askedAtoms()
{
    static Atoms atoms;
    if (!atoms.asked) {
        atoms.asked = true;
        auto* x11 = qGuiApp != nullptr
                        ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                        : nullptr;
        if (x11 != nullptr && x11->connection() != nullptr) {
            atoms.cookies = xcb_ewmh_init_atoms(x11->connection(), &atoms.connection);
            xcb_flush(x11->connection());
        }
    }
    return atoms;
}

xcb_ewmh_connection_t* ewmh()
{
    Atoms& atoms = askedAtoms();
    if (atoms.cookies != nullptr) {
        atoms.ready = xcb_ewmh_init_atoms_replies(&atoms.connection, atoms.cookies, nullptr) != 0;
        atoms.cookies = nullptr;
    }
    return atoms.ready ? &atoms.connection : nullptr;
}

// Notes the window manager's answers as Qt reads them from its connection:
// the change of a window's _NET_FRAME_EXTENTS. A wait for one runs the
// event loop until it comes; a watch is called back once Qt has taken
// the change in.
class FrameAnswers final : public QAbstractNativeEventFilter {
public:
    explicit FrameAnswers(xcb_atom_t frameExtents) : frameExtents_(frameExtents)
    {
        qGuiApp->installNativeEventFilter(this);
    }
    FrameAnswers(const FrameAnswers&) = delete;
    FrameAnswers& operator=(const FrameAnswers&) = delete;
    ~FrameAnswers() override
    {
        if (qGuiApp != nullptr)
            qGuiApp->removeNativeEventFilter(this);
    }

    void expect(xcb_window_t window) { expected_.insert(window); }

    void watch(QWidget& widget, std::function<void()> seen)
    {
        const auto window = static_cast<xcb_window_t>(widget.winId());
        if (!watches_.contains(window))
            QObject::connect(&widget, &QObject::destroyed, [this, window] { watches_.erase(window); });
        watches_[window] = {QPointer<QWidget>(&widget), std::move(seen)};
    }

    // Whether the answer came within the bound.
    bool waitFor(xcb_window_t window)
    {
        const QDeadlineTimer deadline(frameExtentsWait);
        // The game's timers wait too: their handlers would run inside the
        // one that asked. Another wait may still run inside this one (the
        // binding's own work asks too): every answer ends every wait, and
        // each looks again.
        const HeldTicks held;
        while (expected_.contains(window) && !deadline.hasExpired()) {
            QEventLoop loop;
            waits_.push_back(&loop);
            QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(
                                   deadline.remainingTimeAsDuration()),
                               &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
            std::erase(waits_, &loop);
        }
        return expected_.erase(window) == 0;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != frameExtents_)
            return false;
        if (expected_.erase(change->window) != 0)
            for (QEventLoop* loop : waits_)
                loop->quit();
        auto watched = watches_.find(change->window);
        if (watched != watches_.end()) {
            auto [widget, seen] = std::move(watched->second);
            watches_.erase(watched);
            if (widget)
                QMetaObject::invokeMethod(widget.data(), std::move(seen), Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_atom_t frameExtents_;
    std::set<xcb_window_t> expected_; // asked, not answered yet
    std::vector<QEventLoop*> waits_;
    std::map<xcb_window_t, std::pair<QPointer<QWidget>, std::function<void()>>> watches_;
};

FrameAnswers& frameAnswers(xcb_ewmh_connection_t* ewmh)
{
    static FrameAnswers answers(ewmh->_NET_FRAME_EXTENTS);
    return answers;
}

// The screen whose root the window stands on.
int screenOf(xcb_ewmh_connection_t* ewmh, xcb_window_t window)
{
    if (ewmh->nb_screens <= 1)
        return 0;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(ewmh->connection, xcb_query_tree(ewmh->connection, window), nullptr),
        &std::free);
    for (int screen = 0; tree && screen < ewmh->nb_screens; ++screen)
        if (ewmh->screens[screen]->root == tree->root)
            return screen;
    return 0;
}

// A window manager runs (its check window names itself) and says it answers
// frame-extent requests.
bool answersFrameRequests(xcb_ewmh_connection_t* ewmh, int screen)
{
    const xcb_window_t root = ewmh->screens[screen]->root;
    // Both of the root's properties are asked at once: one round trip.
    const auto checkCookie = xcb_ewmh_get_supporting_wm_check(ewmh, root);
    const auto supportedCookie = xcb_ewmh_get_supported(ewmh, screen);
    xcb_window_t check = XCB_NONE;
    xcb_window_t itself = XCB_NONE;
    xcb_ewmh_get_atoms_reply_t supported{};
    const bool hasCheck = xcb_ewmh_get_supporting_wm_check_reply(ewmh, checkCookie, &check, nullptr) != 0;
    if (xcb_ewmh_get_supported_reply(ewmh, supportedCookie, &supported, nullptr) == 0)
        return false;
    if (!hasCheck ||
        xcb_ewmh_get_supporting_wm_check_reply(ewmh, xcb_ewmh_get_supporting_wm_check(ewmh, check),
                                               &itself, nullptr) == 0 ||
        itself != check) {
        xcb_ewmh_get_atoms_reply_wipe(&supported);
        return false;
    }
    const bool answers = std::find(supported.atoms, supported.atoms + supported.atoms_len,
                                   ewmh->_NET_REQUEST_FRAME_EXTENTS) !=
                         supported.atoms + supported.atoms_len;
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return answers;
}

} // namespace

void askForWindowManagerAtoms() { askedAtoms(); }

bool askFrameExtents(QWidget& window)
{
    xcb_ewmh_connection_t* connection = ewmh();
    if (connection == nullptr)
        return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const int screen = screenOf(connection, id);
    if (!answersFrameRequests(connection, screen))
        return false;
    frameAnswers(connection).expect(id);
    xcb_ewmh_request_frame_extents(connection, screen, id);
    xcb_flush(connection->connection);
    return true;
}

std::optional<QMargins> frameExtentsAnswer(QWidget& window)
{
    xcb_ewmh_connection_t* connection = ewmh();
    if (connection == nullptr)
        return std::nullopt;
    if (!frameAnswers(connection).waitFor(static_cast<xcb_window_t>(window.winId())))
        return std::nullopt;
    return frameExtentsOf(window);
}

std::optional<QMargins> frameExtentsOf(QWidget& window)
{
    xcb_ewmh_connection_t* connection = ewmh();
    if (connection == nullptr)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_ewmh_get_extents_reply_t extents{};
    if (xcb_ewmh_get_frame_extents_reply(connection, xcb_ewmh_get_frame_extents(connection, id),
                                         &extents, nullptr) == 0)
        return std::nullopt;
    return QMargins(int(extents.left), int(extents.top), int(extents.right), int(extents.bottom));
}

void onNextFrameExtents(QWidget& window, std::function<void()> seen)
{
    if (xcb_ewmh_connection_t* connection = ewmh())
        frameAnswers(connection).watch(window, std::move(seen));
}

void flushRequests()
{
    if (xcb_ewmh_connection_t* connection = ewmh())
        xcb_flush(connection->connection);
}

void keepOffTaskbar(QWidget& window)
{
    xcb_ewmh_connection_t* connection = ewmh();
    if (connection == nullptr)
        return;
    // Set before mapping, which is when the window manager reads it; Qt adds
    // its own states to these when it maps the window.
    xcb_atom_t states[] = {connection->_NET_WM_STATE_SKIP_TASKBAR,
                           connection->_NET_WM_STATE_SKIP_PAGER};
    xcb_ewmh_set_wm_state(connection, static_cast<xcb_window_t>(window.winId()), 2, states);
    xcb_flush(connection->connection);
}

} // namespace bingo

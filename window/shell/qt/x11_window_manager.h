// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

// What the game asks of an X11 window manager that follows the EWMH rules
// (openbox, xfwm4, mutter, kwin...). Elsewhere, and with no window manager,
// these do nothing.
namespace bingo {

// Interns the atoms the requests below need, without waiting for the
// answers: done once, as early as the X connection is there.
void askForWindowManagerAtoms();

// Asks the window manager what frame it will put around the window, before
// the window is first mapped (_NET_REQUEST_FRAME_EXTENTS), so that a window
// can be centred by its outer size from its first frame. False when there is
// no window manager that answers such requests. The question is only sent:
// the window manager answers while the caller goes on.
bool askFrameExtents(QWidget& window);

// The answer to askFrameExtents. Until the window manager has answered (a
// property change on the window, an X event) the event loop runs, user
// input held back, for a bounded time; nothing when no answer came.
std::optional<QMargins> frameExtentsAnswer(QWidget& window);

// The frame the window manager has put around the window
// (_NET_FRAME_EXTENTS), read now; nothing while it has given it none.
std::optional<QMargins> frameExtentsOf(QWidget& window);

// Calls seen from the event loop, once, the next time the window manager
// sets the window's frame: a window manager that answers no request sets
// it only when it takes the window on. Nothing is called once the window
// is gone.
void onNextFrameExtents(QWidget& window, std::function<void()> seen);

// Sends what Qt has queued for the X server (a window's map, its drawing)
// before the program goes on with other work.
void flushRequests();

// Keeps a window that is not yet mapped off the task bar and the pager.
void keepOffTaskbar(QWidget& window);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

// What the game asks of an X11 window manager that follows the EWMH rules
// (openbox, xfwm4, mutter, kwin...). Elsewhere, and with no window manager,
// these do nothing.
namespace bingo {

// The frame the window manager will put around the window, asked before the
// window is first mapped (_NET_REQUEST_FRAME_EXTENTS), so that a window can
// be centred by its outer size from its first frame. Nothing when there is no
// window manager that answers such requests.
std::optional<QMargins> requestFrameExtents(QWidget& window);

// Keeps a window that is not yet mapped off the task bar and the pager.
void keepOffTaskbar(QWidget& window);

} // namespace bingo

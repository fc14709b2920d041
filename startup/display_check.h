// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace bingo {

// Why none of the displays Qt would try can be reached, found before Qt is
// started: Qt itself aborts where it can open none, with a core file and
// advice to reinstall. The platforms are the ones Qt tries, in its order:
// those of -platform, else of QT_QPA_PLATFORM, else Wayland where
// WAYLAND_DISPLAY is set or the session is a Wayland one, then X11. A
// display is reached when its socket takes a connection: the X display of
// -display, else DISPLAY, found as libxcb finds it, or the Wayland display
// as libwayland finds it. Empty when one is reached, or when a platform that
// needs no display server (offscreen, vnc...) is among them: Qt decides.
std::optional<std::string> whyNoDisplayCanBeReached(int argc, const char* const* argv);

} // namespace bingo

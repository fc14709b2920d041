// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/label.h"
#include "window/toolkit/menu.h"
#include "window/toolkit/platform.h"
#include "window/toolkit/timer.h"

namespace bingo {

// The game window's message line: the two outcome messages play their cue
// and open the Options menu again; the message timer takes a failed claim's
// notice off the line and lets the calling go on.
void connectMessageLine(Label& lblMessages, Menu& mnuOptions, Timer& Timer1, Timer& Timer2,
                        SoundPlayer& sound);

} // namespace bingo

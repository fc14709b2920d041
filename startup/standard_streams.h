// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

// Makes the standard streams safe for whatever a launcher left them as.
// Each of standard input, output and error that the program was started
// without is opened on /dev/null: the next file opened (the display
// connection, a sound socket) would otherwise take its number, and a
// diagnostic meant for standard error would be written into it. And SIGPIPE
// is ignored: a stream on a pipe whose reader has gone (a launcher that
// ended) then fails a write instead of ending the game.
// Call it first, before anything opens a file or writes.
void prepareStandardStreams();

} // namespace bingo

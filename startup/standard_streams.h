// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

// Opens each of standard input, output and error that the program was
// started without on /dev/null. A launcher may close them; the next file
// opened (the display connection, a sound socket) would then take their
// number, and a diagnostic meant for standard error would be written into it.
// Call it first, before anything opens a file.
void keepStandardStreamsOpen();

} // namespace bingo

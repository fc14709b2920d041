// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace bingo {

// Qt reads every font fontconfig knows into its font database at the first
// use of a font: most of the first window's first drawing. It is shared by
// every thread, so a thread reads it while the first window is built and
// the window manager answers. (The fonts themselves are not loaded ahead:
// each thread keeps its own.) Where the program may run on one CPU only,
// the thread would take that CPU from the GUI thread, and with the desktop
// on the same CPU from the X server and the window manager: the splash came
// later, so there the database is read where Qt reads it.
// Bench: "start to splash painted" and "start to splash painted, whole
// desktop on CPU 0" in bench/RESULTS.md.
class FontDatabaseAhead {
public:
    FontDatabaseAhead() = default;
    ~FontDatabaseAhead();
    FontDatabaseAhead(const FontDatabaseAhead&) = delete;
    FontDatabaseAhead& operator=(const FontDatabaseAhead&) = delete;

    // Starts the reading, once, where the program has a second CPU.
    void start();
    bool started() const { return reader_.joinable(); }

private:
    std::thread reader_;
};

} // namespace bingo

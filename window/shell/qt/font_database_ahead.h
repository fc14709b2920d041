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
// each thread keeps its own.)
// Bench: "start to splash painted" in bench/RESULTS.md.
class FontDatabaseAhead {
public:
    FontDatabaseAhead() = default;
    ~FontDatabaseAhead();
    FontDatabaseAhead(const FontDatabaseAhead&) = delete;
    FontDatabaseAhead& operator=(const FontDatabaseAhead&) = delete;

    // Starts the reading, once.
    void start();

private:
    std::thread reader_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace bingo {

// Draws a window once off screen, so that its fonts and glyphs are loaded
// before its first real drawing, which then only paints.
// Bench: "splash tick to Form1 painted" and "splash tick to frmBingo800
// painted" in bench/RESULTS.md.
void drawAheadInStrips(QWidget& window);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QLabel;

namespace bingo {

// Qt gives a label that takes the focus a rich-text document of its own at
// each new text (some 14 kB a cell, and every redraw goes through it). A
// cell shows plain text only, so show brings it up to date while it takes
// no focus; the label still makes a document while it has the focus.
// Bench: "peak RSS (60 s of play)" in bench/RESULTS.md.
void showWithoutTextDocument(QLabel& shown, const std::function<void()>& show);

} // namespace bingo

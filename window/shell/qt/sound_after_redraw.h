// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/platform.h"

#include <QObject>

#include <vector>

namespace bingo {

// Hands each sound to the player once the redraw of what asked for it has
// gone out. A click's handler asks for its sound first and changes the
// screen after; the player's worker, woken at once, and the sound server
// would compete with that redraw for the CPU. Qt runs a window's redraw
// from a low-priority posted event, so each sound goes twice round the same
// queue: the redraw, posted meanwhile, comes first. The sound starts about
// a millisecond later; sounds keep their order.
// Bench: "click to repaint (Form1)" in bench/RESULTS.md.
//
// There is no player until start(): the sounds asked for before are held.
// The program starts its player once its first window is drawn, so that
// the sound library, its threads and the caching of the clips do not
// compete with that drawing.
class SoundAfterRedraw final : public QObject, public SoundPlayer {
public:
    void play(Cue cue) override;
    // From now on sounds go to player, the ones held first.
    void start(SoundPlayer& player);

protected:
    void customEvent(QEvent* event) override;

private:
    SoundPlayer* player_ = nullptr;
    std::vector<Cue> held_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/draw_order.h"

#include "card_grid/game_window.h"
#include "play/rounded_draw.h"

namespace bingo {

namespace {

constexpr int numberCount = 75;

int drawCandidate(RandomSource& random) { return drawRounded(random, numberCount - 1, 1); }

} // namespace

void BuildDrawOrder(GameWindow& window)
{
    auto& board = window.lblDrawnNos;
    for (int label = 0; label < numberCount; ++label)
        board[label].setVisible(true);
    window.lstTemp.clear();
    window.random.seedFromClock();

    // The queue takes the numbers in the order they first come up; a queued
    // number's label is hidden, so its next step draws a new candidate.
    int candidate = drawCandidate(window.random);
    int queued = 0;
    while (queued < numberCount) {
        Label& label = board[candidate - 1];
        if (label.visible()) {
            window.lstTemp.addItem(integerText(candidate));
            label.setVisible(false);
            ++queued;
        } else {
            candidate = drawCandidate(window.random);
        }
    }
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/qt/control_widgets.h"

#include <QWidget>

#include <vector>

namespace bingo {

// Keyboard play on the player's cards. Tab and Shift+Tab go from button to
// button and card to card; each card is one stop, at the cell that last had
// the focus (its first cell at the start), and the arrow keys move between
// its cells. Cards that are hidden are skipped, as hidden widgets are.
class CardKeys {
public:
    // The cells of one card, the first of them its first stop.
    void addCard(std::vector<ClickableLabel*> cells);
    // Puts the buttons first in the Tab chain, then the cards in order.
    void chainAfter(const std::vector<QWidget*>& buttons);

private:
    struct Card {
        std::vector<ClickableLabel*> cells;
        ClickableLabel* stop = nullptr;
    };
    static void makeStop(Card& card, ClickableLabel* cell);
    std::vector<std::unique_ptr<Card>> cards_;
};

} // namespace bingo

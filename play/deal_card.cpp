// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/deal_card.h"

#include "card_grid/card_grid.h"
#include "card_grid/cell_looks.h"
#include "card_grid/game_window.h"
#include "play/rounded_draw.h"

namespace bingo {

namespace {

constexpr float columnSpan = numbersPerColumn - 1; // a column runs from its base to base + 14

bool filledEarlierInColumn(const ControlArray<Label>& card, int column, int row, int value)
{
    // The free centre's empty caption never equals a number's text.
    const std::string text = integerText(value);
    for (int earlier = 0; earlier < row; ++earlier)
        if (card[cellIndex(column, earlier)].text() == text)
            return true;
    return false;
}

} // namespace

void DealCard(GameWindow& window, ControlArray<Label>& card)
{
    // The wipe writes the text colour before the background.
    for (int cell = 0; cell < cardCells; ++cell) {
        if (cell == freeCentre)
            continue;
        card[cell].setText("");
        card[cell].setForeColour(unmarkedLook.text);
        card[cell].setBackColour(unmarkedLook.back);
    }

    for (int column = 0; column < cardColumns; ++column) {
        const float base = static_cast<float>(column * numbersPerColumn + 1);
        for (int row = 0; row < cardRows; ++row) {
            const int cell = cellIndex(column, row);
            if (cell == freeCentre)
                continue;
            window.random.seedFromClock();
            int value = drawRounded(window.random, columnSpan, base);
            while (filledEarlierInColumn(card, column, row, value))
                value = drawRounded(window.random, columnSpan, base);
            card[cell].setText(integerText(value));
        }
    }
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/dealing.h"

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"
#include "window/toolkit/conversions.h"
#include "window/toolkit/random_source.h"

namespace bingo {

namespace {

// scale x r + lowest, formed in single precision and rounded half to even:
// one of lowest to lowest + scale, the two ends half as likely as the rest.
int drawRounded(RandomSource& random, float scale, float lowest)
{
    const float product = scale * random.next();
    const float sum = product + lowest;
    return roundHalfEven(sum);
}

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

constexpr int numberCount = 75;

int drawCandidate(RandomSource& random) { return drawRounded(random, numberCount - 1, 1); }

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

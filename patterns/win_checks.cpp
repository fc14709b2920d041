// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/win_checks.h"

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"
#include "patterns/pattern_catalogue.h"
#include "window/designs/messages/message_line.h"
#include "window/toolkit/conversions.h"

#include <algorithm>
#include <functional>
#include <span>

namespace bingo {

namespace {

using CellCounts = std::function<bool(int cell)>;

bool allCount(std::span<const int> cells, const CellCounts& counts)
{
    return std::all_of(cells.begin(), cells.end(), [&](int cell) { return counts(cell); });
}

// Whether a card shows the pattern, by a test of single cells.
bool showsPattern(int patternIndex, const CellCounts& counts)
{
    if (patternIndex != singleBingo)
        return allCount(patternCells(patternIndex), counts);
    for (auto line : singleBingoLines())
        if (allCount(line, counts))
            return true;
    return false;
}

// A cell helps a claim only when it is marked and its number has really
// been called, which the board shows; a marked but uncalled number never
// counts. The free centre has no number and always counts.
bool cellCounts(GameWindow& window, const Label& cell, int index)
{
    if (index == freeCentre)
        return true;
    if (!isMarked(cell))
        return false;
    const auto number = textNumber(cell.text());
    if (!number || *number < 1 || *number > window.lblDrawnNos.count())
        return false;
    return window.lblDrawnNos[*number - 1].visible();
}

void playerWins(GameWindow& window)
{
    // A notice from a failed claim moments ago would clear the win from the
    // line and resume calling when its time is up.
    window.Timer2.setEnabled(false);
    window.lblMessages.setText(youWinMessage);
}

void noBingo(GameWindow& window, int patternIndex)
{
    const bool lowerCase = patternIndex == singleBingo || patternIndex == fourCorners;
    window.lblMessages.setText(lowerCase ? noBingoLowerCaseMessage : noBingoMessage);
    window.platform.beeper.beep();
    // Each failed claim gets its own full time, also when the timer is
    // still counting for an earlier one; enabling a running timer would not
    // restart it.
    window.Timer2.setEnabled(false);
    window.Timer2.setEnabled(true);
}

} // namespace

void CheckComputerWin(GameWindow& window, int patternIndex)
{
    auto& card = window.lblComp;
    if (!showsPattern(patternIndex, [&card](int cell) { return isMarked(card[cell]); }))
        return;
    window.lblMessages.setText(computerWinsMessage);
    window.Timer1.setEnabled(false);
}

void pressBingo(GameWindow& window)
{
    window.Timer1.setEnabled(false);
    CheckClaim(window, patternIndex(window.mnuOptionsItem), 1);
}

void CheckClaim(GameWindow& window, int patternIndex, int card)
{
    const auto& cells = *window.playerCards[static_cast<std::size_t>(card - 1)];
    if (showsPattern(patternIndex,
                     [&](int cell) { return cellCounts(window, cells[cell], cell); }))
        playerWins(window);
    else if (card < static_cast<int>(window.playerCards.size()))
        CheckClaim(window, patternIndex, card + 1);
    else
        noBingo(window, patternIndex);
}

} // namespace bingo

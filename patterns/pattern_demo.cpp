// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns/pattern_demo.h"

#include "card_grid/game_window.h"
#include "card_grid/spoken_names.h"
#include "patterns/pattern_catalogue.h"

namespace bingo {

namespace {

bool shownInPattern(const Label& square) { return square.backColour() == demoPatternSquare; }

// The caption of the pattern checked in the Options menu, if any is.
std::string chosenPattern(const ControlArray<MenuItem>& mnuOptionsItem)
{
    for (int item = 0; item < mnuOptionsItem.count(); ++item)
        if (mnuOptionsItem[item].checked())
            return mnuOptionsItem[item].caption();
    return {};
}

} // namespace

void choosePattern(GameWindow& window, int item)
{
    auto& items = window.mnuOptionsItem;
    // The new mark goes on before the others come off, and a checked item
    // keeps its mark, so the menu is never left with nothing checked.
    if (!items[item].checked()) {
        items[item].setChecked(true);
        for (int other = 0; other < items.count(); ++other)
            if (other != item)
                items[other].setChecked(false);
    }
    ShowPatternDemo(window);
}

void ShowPatternDemo(GameWindow& window)
{
    window.lblDemo.forEach([](Label& square) { square.setBackColour(demoOtherSquare); });
    for (int square : demoSquares(patternIndex(window.mnuOptionsItem)))
        window.lblDemo[square].setBackColour(demoPatternSquare);
}

void describePatternDemo(GameWindow& window)
{
    window.lblDemo.forEach([&window](Label& square) {
        square.describeBy([&window, &square] {
            const char* words = shownInPattern(square) ? inPatternWords : notInPatternWords;
            return ReaderView{
                .name = {words, {chosenPattern(window.mnuOptionsItem), placeName(square.index())}}};
        });
    });
    const std::string caption = captionAround(window.form.layout(), window.lblDemo[0].name());
    window.Frame1.describeBy([&window, caption] {
        const std::string pattern = chosenPattern(window.mnuOptionsItem);
        std::vector<Phrase> places;
        for (int square = 0; square < window.lblDemo.count(); ++square)
            if (shownInPattern(window.lblDemo[square]))
                places.push_back(placeName(square));
        return ReaderView{
            .name = pattern.empty() ? Phrase(caption) : Phrase::listOf({caption, pattern}),
            .description = places.empty()
                               ? Phrase(noSquareInPatternWords)
                               : Phrase(squaresInPatternWords, {Phrase::listOf(std::move(places))})};
    });
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid/spoken_names.h"

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"

#include <algorithm>
#include <stdexcept>

namespace bingo {

// Puts the cards into words: small builders turn a cell index, number and mark into a phrase, and
// describeCards hands each cell a callback that runs them on the cell's text and colour at that
// moment. The card's own name is looked up once, from the layout.
std::string callName(const std::string& letter, const std::string& number)
{
    return letter + " " + number;
}

// The centre is tested first, so it is "free" whatever its text or mark. After that a mark
// outranks a missing number. Index 7 with "19", unmarked, is column 7 / 5 = 1, giving "I 19,
// unmarked".
Phrase cellName(const std::string& card, int index, const std::string& number, bool marked)
{
    const std::string letter = columnLetter(columnOf(index));
    if (index == freeCentre)
        return {freeCellWords, {card, Phrase::asIs(letter)}};
    const std::string place = number.empty() ? letter : callName(letter, number);
    const char* words = marked ? markedCellWords : number.empty() ? blankCellWords : unmarkedCellWords;
    return {words, {card, Phrase::asIs(place)}};
}

Phrase placeName(int index)
{
    return {placeWords,
            {Phrase::asIs(columnLetter(columnOf(index))), Phrase::asIs(std::to_string(rowOf(index) + 1))}};
}

// Goes from the label to its container's name, then to the frame of that name. The result refers
// into the layout, so it lasts only as long as that does.
const std::string& captionAround(const FormLayout& layout, const std::string& labelName)
{
    const auto label = std::find_if(layout.labels.begin(), layout.labels.end(),
                                    [&](const LabelSpec& spec) { return spec.name == labelName; });
    if (label == layout.labels.end())
        throw std::logic_error(layout.name + " has no label " + labelName);
    const auto frame = std::find_if(layout.frames.begin(), layout.frames.end(),
                                    [&](const FrameSpec& spec) { return spec.name == label->container; });
    if (frame == layout.frames.end())
        throw std::logic_error(labelName + " stands in no frame");
    return frame->caption;
}

void describeCards(GameWindow& window)
{
    for (ControlArray<Label>* card : window.allCards()) {
        const std::string name = captionAround(window.form.layout(), (*card)[0].name());
        card->forEach([&name](Label& cell) {
            // The name is copied because the loop's string is gone after this card.
            cell.describeBy([name, &cell] {
                const bool marked = isMarked(cell);
                return ReaderView{.name = cellName(name, cell.index(), cell.text(), marked),
                                  .checked = marked};
            });
        });
    }
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/window_snapshot.h"

#include <sstream>

namespace bingo::model {

// Turns two window snapshots into a readable list of the places where they disagree. The
// differences function first compares them whole and returns an empty list on a match. Otherwise
// it goes through them holder by holder with one Comparison, which gathers a line for each unequal
// pair. The text overloads put values into words for those lines, with the cell and vector forms
// built on the simpler ones.
const char* toneName(Tone tone)
{
    switch (tone) {
    case Tone::WindowBackground: return "window background";
    case Tone::WindowText: return "window text";
    case Tone::Black: return "black";
    case Tone::Blue: return "blue";
    case Tone::White: return "white";
    case Tone::Other: return "other";
    }
    // Reached only by a value outside the enumerators, since each of them returns above. A tone
    // added to the enum without its own case would also end up here.
    return "?";
}

namespace {

// The quotes keep an empty caption or a stray space visible in a report. Pass a std::string, not a
// string literal: a literal would convert to bool first and print as true.
std::string text(const std::string& value) { return '"' + value + '"'; }
std::string text(bool value) { return value ? "true" : "false"; }
std::string text(int value) { return std::to_string(value); }
std::string text(Tone value) { return toneName(value); }
std::string text(const CellLook& cell)
{
    return text(cell.caption) + " " + toneName(cell.back) + " on " + toneName(cell.text) + " text";
}
std::string text(const TimerState& timer)
{
    return (timer.enabled ? "enabled, " : "disabled, ") + std::to_string(timer.intervalMs) +
           " ms, next tick in " + std::to_string(timer.remainingMs) + " ms";
}
// Puts a space after each item, so 7 and 12 in a queue print as ["7" "12" ] and an empty list as
// []. The overloads for strings and bools must stay above this template, because
// argument-dependent lookup would not find later ones for those types.
template <typename T>
std::string text(const std::vector<T>& items)
{
    std::string all;
    for (const auto& item : items)
        all += text(item) + " ";
    return "[" + all + "]";
}

class Comparison {
public:
    template <typename T>
    void holder(const std::string& name, const T& game, const T& model)
    {
        if (!(game == model))
            lines.push_back(name + ": game " + text(game) + ", model " + text(model));
    }
    std::vector<std::string> lines;
};

// Card 0 is the computer's; any other index is already the control's own number, so 3 gives
// lblCard3.
std::string cardName(std::size_t card)
{
    return card == 0 ? "lblComp" : "lblCard" + std::to_string(card);
}

} // namespace

std::vector<std::string> differences(const WindowSnapshot& game, const WindowSnapshot& model)
{
    // The whole comparison covers every field, the list below only those named in it. A field
    // added to WindowSnapshot needs its line here too, or two snapshots that differ in nothing
    // else would give an empty list, as if equal.
    if (game == model)
        return {};
    Comparison c;
    // With unequal counts the cells are not compared, as the index would run past the shorter
    // list. The casts are needed because a size_t would be ambiguous between the bool and int
    // overloads.
    if (game.cards.size() != model.cards.size())
        c.lines.push_back("card count: game " + text(static_cast<int>(game.cards.size())) + ", model " +
                          text(static_cast<int>(model.cards.size())));
    else
        for (std::size_t card = 0; card < game.cards.size(); ++card)
            for (std::size_t cell = 0; cell < 25; ++cell)
                c.holder(cardName(card) + "(" + std::to_string(cell) + ")", game.cards[card][cell],
                         model.cards[card][cell]);
    c.holder("card frames visible", game.cardFramesVisible, model.cardFramesVisible);
    for (std::size_t label = 0; label < 75; ++label)
        c.holder("lblDrawnNos(" + std::to_string(label) + ") visible", game.board[label],
                 model.board[label]);
    // Compared as one list, so a single number out of order prints both queues in full.
    c.holder("lstTemp", game.queue, model.queue);
    c.holder("lblDrawnN", game.currentNumber, model.currentNumber);
    c.holder("Label3", game.currentLetter, model.currentLetter);
    c.holder("lblMessages", game.message, model.message);
    for (std::size_t item = 0; item < 10; ++item)
        c.holder("mnuOptionsItem(" + std::to_string(item) + ") checked", game.patternChecked[item],
                 model.patternChecked[item]);
    c.holder("mnuOptions enabled", game.patternMenuEnabled, model.patternMenuEnabled);
    c.holder("Slower checked", game.speedChecked[0], model.speedChecked[0]);
    c.holder("Faster checked", game.speedChecked[1], model.speedChecked[1]);
    for (std::size_t square = 0; square < 25; ++square)
        c.holder("lblDemo(" + std::to_string(square) + ")", game.demo[square], model.demo[square]);
    c.holder("Timer1", game.callTimer, model.callTimer);
    c.holder("Timer2", game.messageTimer, model.messageTimer);
    c.holder("cmdPauseResume caption", game.pauseCaption, model.pauseCaption);
    c.holder("cmdPauseResume enabled", game.pauseEnabled, model.pauseEnabled);
    c.holder("cmdBingo caption", game.bingoCaption, model.bingoCaption);
    c.holder("cmdBingo enabled", game.bingoEnabled, model.bingoEnabled);
    c.holder("sounds asked for", game.soundsPlayed, model.soundsPlayed);
    c.holder("beeps", game.beeps, model.beeps);
    c.holder("window closed", game.windowClosed, model.windowClosed);
    c.holder("other windows closed", game.otherWindowsClosed, model.otherWindowsClosed);
    c.holder("program ends", game.programEnds, model.programEnds);
    return c.lines;
}

} // namespace bingo::model

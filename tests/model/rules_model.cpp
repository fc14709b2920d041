// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/rules_model.h"

#include "tests/model/pattern_cells.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

namespace bingo::model {

namespace {

// Plays the rules of one bingo window on a plain snapshot of its contents. apply() drops every
// event once the window is closed and otherwise hands it to one procedure, which edits holders_ in
// place. Time moves only in wait(), which runs the due ticks of two clocks in order: Timer1 calls
// the next number and Timer2 clears the notice of a failed claim. A new game deals the cards and
// then the queue from one seeded stream, so the order and number of draws are part of the result.
constexpr int centre = 12;
constexpr int singleBingo = 0;
constexpr int fourCorners = 2;
constexpr int coverAll = 9;

// Gives 0 for anything but one or two digits, so the empty captions of the centre and of an
// undealt card are told apart from real numbers before anyone indexes the board with number - 1.
int numberOf(const std::string& caption)
{
    if (caption.empty() || caption.size() > 2 ||
        !std::all_of(caption.begin(), caption.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(caption);
}

} // namespace

RulesModel::RulesModel(WindowKind kind) : kind_(kind)
{
    const int players = playerCardCount(kind);
    CardLooks design;
    design.fill(CellLook{"", Tone::WindowBackground, Tone::WindowText});
    // Index 0 is the computer's card and players' cards start at 1, while cardFramesVisible counts
    // player cards from 0; hence the card - 1 wherever frames are looked up.
    holders_.cards.assign(static_cast<std::size_t>(players) + 1, design);
    for (int card = 0; card <= players; ++card)
        holders_.cards[static_cast<std::size_t>(card)][centre].back = Tone::White;
    // Cards 1 and 2 are shown at first; 3 and 4 of the large window hidden.
    holders_.cardFramesVisible.assign(static_cast<std::size_t>(players), false);
    holders_.cardFramesVisible[0] = holders_.cardFramesVisible[1] = true;
    holders_.patternChecked[singleBingo] = true;
    holders_.demo.fill(Tone::WindowBackground);
    holders_.pauseCaption = kind == WindowKind::Form1 ? "" : "Pause";
    holders_.bingoCaption = "Bingo";
    // Only the intervals are set here. Both clocks stay stopped until something enables them.
    Timer1.intervalMs = kind == WindowKind::Form1 ? 5000 : 8000;
    Timer2.intervalMs = 3000;

    // The load step: the free centres are marked for good, the player is
    // welcomed and the demo shows a Single Bingo line.
    for (auto& card : holders_.cards)
        card[centre].back = Tone::Blue;
    setMessage("Welcome to BINGO!");
    for (int square = 5; square <= 9; ++square)
        holders_.demo[square] = Tone::Blue;
}

void RulesModel::apply(const GameEvent& event)
{
    // A closed window takes nothing more.
    if (ended())
        return;
    switch (event.kind) {
    case EventKind::New:
        newGame(event.seed);
        break;
    case EventKind::PauseResume:
        if (holders_.pauseEnabled)
            pauseOrResume();
        break;
    case EventKind::Slower:
        chooseSpeed(0);
        break;
    case EventKind::Faster:
        chooseSpeed(1);
        break;
    case EventKind::Cards:
        if (kind_ == WindowKind::Form1)
            showCards(event.item);
        break;
    case EventKind::Pattern:
        // A disabled Options menu cannot be opened.
        if (holders_.patternMenuEnabled)
            choosePattern(event.item);
        break;
    // The range test must come first: card 0 would otherwise look up frame -1.
    case EventKind::Click:
        // The computer's cells take no clicks, nor do the cells of a hidden card.
        if (event.card >= 1 && event.card <= playerCardCount(kind_) &&
            holders_.cardFramesVisible[static_cast<std::size_t>(event.card - 1)])
            clickCell(event.card, event.cell);
        break;
    case EventKind::Bingo:
        if (holders_.bingoEnabled)
            pressBingo();
        break;
    case EventKind::Exit:
    case EventKind::Close:
        endProgram();
        break;
    case EventKind::Wait:
        wait(event.ms);
        break;
    }
}

// Clocks store the absolute time of their next tick, the snapshot the time left: due at 12000 with
// now_ at 9000 gives 3000, and a stopped clock gives 0.
WindowSnapshot RulesModel::snapshot() const
{
    WindowSnapshot shot = holders_;
    auto timerState = [this](const Clock& timer) {
        return TimerState{timer.enabled, timer.intervalMs, timer.enabled ? timer.due - now_ : 0};
    };
    shot.callTimer = timerState(Timer1);
    shot.messageTimer = timerState(Timer2);
    return shot;
}

// Returns the lowest such cell. The centre drops out by itself, because its empty caption reads as
// 0.
std::optional<int> RulesModel::calledUnmarkedCell(int card) const
{
    const CardLooks& cells = holders_.cards[static_cast<std::size_t>(card)];
    for (int cell = 0; cell < 25; ++cell) {
        const int number = numberOf(cells[cell].caption);
        if (number > 0 && holders_.board[static_cast<std::size_t>(number - 1)] &&
            cells[cell].back != Tone::Blue)
            return cell;
    }
    return std::nullopt;
}

std::vector<int> RulesModel::unmarkedPatternCells(int card) const
{
    const CardLooks& cells = holders_.cards[static_cast<std::size_t>(card)];
    auto unmarked = [&](const std::vector<int>& set) {
        std::vector<int> left;
        for (int cell : set)
            if (cell != centre && cells[cell].back != Tone::Blue)
                left.push_back(cell);
        return left;
    };
    if (patternIndex() != singleBingo)
        return unmarked(patternCells[static_cast<std::size_t>(patternIndex())]);
    std::vector<int> closest = unmarked(singleBingoLines[0]);
    for (const auto& line : singleBingoLines)
        if (unmarked(line).size() < closest.size())
            closest = unmarked(line);
    return closest;
}

// Applies the same test as pressBingo() but changes nothing; the two have to stay in step.
bool RulesModel::claimWouldWin() const
{
    for (std::size_t card = 1; card < holders_.cards.size(); ++card)
        if (showsPattern(holders_.cards[card], &RulesModel::claimCounts))
            return true;
    return false;
}

int RulesModel::patternIndex() const
{
    // Items 0 to 8 in rising order; none of them checked means Cover All.
    for (int item = 0; item < coverAll; ++item)
        if (holders_.patternChecked[static_cast<std::size_t>(item)])
            return item;
    return coverAll;
}

// ---- A game ----

void RulesModel::newGame(std::uint64_t seed)
{
    holders_.patternMenuEnabled = false;
    holders_.currentNumber = "";
    holders_.currentLetter = "";
    setMessage("");
    holders_.pauseEnabled = true;
    holders_.pauseCaption = "Pause";
    holders_.bingoEnabled = true;
    // The stream restarts before the first card is dealt, so the seed alone fixes all cards and
    // the queue.
    draws_.restart(seed);
    for (auto& card : holders_.cards) // the computer's first
        DealCard(card);
    BuildDrawOrder();
    // If Timer1 is already running, this leaves its countdown alone: New with 2000 ms left brings
    // the first number after 2000 ms, not after a whole interval.
    enable(Timer1, true);
}

void RulesModel::DealCard(CardLooks& card)
{
    // The centre is skipped and so keeps its blue back and empty caption from game to game.
    for (int cell = 0; cell < 25; ++cell)
        if (cell != centre)
            card[cell] = CellLook{"", Tone::White, Tone::Black};
    for (int column = 0; column < 5; ++column) {
        // Columns start at 1, 16, 31, 46 and 61 and span 15 numbers each. In the third column a
        // draw of 0.5 gives 14 x 0.5 + 31 = 38.
        const float base = static_cast<float>(1 + 15 * column);
        for (int row = 0; row < 5; ++row) {
            const int cell = 5 * column + row;
            if (cell == centre)
                continue;
            // One re-seed per dealt cell: the centre takes none, and redrawing a duplicate takes
            // another draw but no re-seed. Moving this line would change the cards that follow.
            draws_.reseed();
            int value = draw(14, base);
            // Looking up the same column is enough to keep the whole card free of duplicates,
            // since the columns' ranges do not overlap.
            auto takenAbove = [&] {
                for (int above = 5 * column; above < cell; ++above)
                    if (card[above].caption == std::to_string(value))
                        return true;
                return false;
            };
            while (takenAbove())
                value = draw(14, base);
            card[cell].caption = std::to_string(value);
        }
    }
}

void RulesModel::BuildDrawOrder()
{
    // While the queue fills, a visible board label is a number still to queue.
    holders_.board.fill(true);
    holders_.queue.clear();
    draws_.reseed();
    int candidate = draw(74, 1);
    // A queued candidate is kept, so the next pass finds its label off, draws anew and takes the
    // step back. With 7 and then 12 drawn, step 1 queues 7, step 2 meets 7 again and draws 12, and
    // the repeated step 2 queues 12. The loop ends with 75 distinct numbers queued and every label
    // off, so from here on a visible label means a called number.
    for (int step = 1; step <= 75; ++step) {
        auto& label = holders_.board[static_cast<std::size_t>(candidate - 1)];
        if (label) {
            holders_.queue.push_back(std::to_string(candidate));
            label = false;
        } else {
            candidate = draw(74, 1);
            --step;
        }
    }
}

void RulesModel::callNumber()
{
    // The last number already stops the timer below, but Resume or the end of a failed claim's
    // notice can start it again; this tick then stops it once more.
    if (holders_.queue.empty()) {
        enable(Timer1, false);
        return;
    }
    holders_.currentNumber = holders_.queue.front();
    const int n = numberOf(holders_.currentNumber);
    holders_.board[static_cast<std::size_t>(n - 1)] = true;
    for (auto& cell : holders_.cards[0])
        if (cell.caption == holders_.currentNumber) {
            cell.back = Tone::Blue;
            cell.text = Tone::White;
        }
    holders_.currentLetter = n <= 15 ? "B" : n <= 30 ? "I" : n <= 45 ? "N" : n <= 60 ? "G" : "O";
    holders_.queue.erase(holders_.queue.begin());
    if (holders_.queue.empty())
        enable(Timer1, false);
    // Comes after the marking, so that the number just called can complete the pattern, the last
    // one in the queue included.
    CheckComputerWin();
}

// The rule for a single cell is passed in as `counts`, so the computer's card and the players'
// cards share the pattern logic but not what counts as marked.
bool RulesModel::showsPattern(const CardLooks& card,
                              bool (RulesModel::*counts)(const CardLooks&, int) const) const
{
    auto all = [&](const std::vector<int>& cells) {
        return std::all_of(cells.begin(), cells.end(),
                           [&](int cell) { return (this->*counts)(card, cell); });
    };
    const int pattern = patternIndex();
    if (pattern == singleBingo)
        return std::any_of(singleBingoLines.begin(), singleBingoLines.end(), all);
    return all(patternCells[static_cast<std::size_t>(pattern)]);
}

// Colour is enough here: apply() lets no click reach card 0, so during a game its cells turn blue
// only when callNumber() calls them.
bool RulesModel::computerMarked(const CardLooks& card, int cell) const
{
    return card[cell].back == Tone::Blue;
}

// A player may mark ahead of the calls, so a blue cell with 42 counts only once label 41 of the
// board is on. The centre is let through first, because its empty caption would fail the number
// test.
bool RulesModel::claimCounts(const CardLooks& card, int cell) const
{
    if (cell == centre)
        return true;
    const int number = numberOf(card[cell].caption);
    return card[cell].back == Tone::Blue && number >= 1 && number <= 75 &&
           holders_.board[static_cast<std::size_t>(number - 1)];
}

void RulesModel::CheckComputerWin()
{
    if (!showsPattern(holders_.cards[0], &RulesModel::computerMarked))
        return;
    setMessage("Computer Wins!");
    enable(Timer1, false);
}

void RulesModel::pressBingo()
{
    // Calling stops before the claim is judged. After a win it stays stopped; after a failed claim
    // messageTimerTick() starts it again.
    enable(Timer1, false);
    for (std::size_t card = 1; card < holders_.cards.size(); ++card)
        if (showsPattern(holders_.cards[card], &RulesModel::claimCounts)) {
            // The win stays: a notice still counting down would clear it.
            enable(Timer2, false);
            setMessage("You Win!");
            return;
        }
    // The spelling differs by pattern: a small b for Single Bingo and 4 Corners, a capital for the
    // rest.
    const int pattern = patternIndex();
    setMessage(pattern == singleBingo || pattern == fourCorners ? "No bingo" : "No Bingo");
    ++holders_.beeps;
    // Every failed claim gets its own three seconds.
    enable(Timer2, false);
    // Without switching it off first, a second claim would keep the old countdown. Claims at 0 and
    // 2000 ms clear the message at 5000, not at 3000.
    enable(Timer2, true);
}

// Ticks once per failed claim. Calling resumes with a whole interval: at 5000 ms, a claim at 0
// clears at 3000 and the next number comes at 8000.
void RulesModel::messageTimerTick()
{
    setMessage("");
    enable(Timer1, true);
    enable(Timer2, false);
}

// The text itself triggers the effects of a win, so a caller's wording must match these strings
// exactly or the menu stays disabled and no sound is recorded.
void RulesModel::setMessage(const std::string& text)
{
    holders_.message = text;
    if (text == "Computer Wins!") {
        holders_.patternMenuEnabled = true;
        holders_.soundsPlayed.push_back("haha.wav");
    } else if (text == "You Win!") {
        holders_.patternMenuEnabled = true;
        holders_.soundsPlayed.push_back("applause.wav");
    }
}

// ---- Commands ----

void RulesModel::pauseOrResume()
{
    // The caption is the only record of being paused. Resuming counts a whole interval, whatever
    // was left at the pause.
    if (holders_.pauseCaption == "Pause") {
        holders_.pauseCaption = "Resume";
        enable(Timer1, false);
    } else {
        holders_.pauseCaption = "Pause";
        enable(Timer1, true);
    }
}

// Choosing the checked item again unchecks it, yet the interval is set either way: Slower twice
// leaves neither item checked and 10000 ms in force.
void RulesModel::chooseSpeed(int item)
{
    bool& chosen = holders_.speedChecked[static_cast<std::size_t>(item)];
    chosen = !chosen;
    if (chosen)
        holders_.speedChecked[static_cast<std::size_t>(1 - item)] = false;
    setInterval(Timer1, item == 0 ? 10000 : 5000);
}

void RulesModel::showCards(int item)
{
    for (std::size_t frame = 0; frame < holders_.cardFramesVisible.size(); ++frame)
        holders_.cardFramesVisible[frame] = static_cast<int>(frame) <= item;
}

void RulesModel::choosePattern(int item)
{
    auto& checked = holders_.patternChecked;
    if (!checked[static_cast<std::size_t>(item)]) {
        checked[static_cast<std::size_t>(item)] = true;
        for (int other = 0; other < 10; ++other)
            if (other != item)
                checked[static_cast<std::size_t>(other)] = false;
    }
    // Redrawn even if the pattern was already checked, since the opening demo has window-coloured
    // squares where this one has white. It must follow the update, as it reads patternIndex().
    ShowPatternDemo();
}

void RulesModel::ShowPatternDemo()
{
    holders_.demo.fill(Tone::White);
    for (int square : patternCells[static_cast<std::size_t>(patternIndex())])
        holders_.demo[static_cast<std::size_t>(square)] = Tone::Blue;
}

void RulesModel::clickCell(int card, int cell)
{
    // Recorded before the centre is ruled out, so a click there sounds too.
    holders_.soundsPlayed.push_back("click.wav");
    if (cell == centre)
        return;
    // The text colour alone decides: black text means not marked yet.
    CellLook& look = holders_.cards[static_cast<std::size_t>(card)][cell];
    // Before the first deal the text is WindowText, not black, so a first click only turns the
    // cell white with black text and a second one marks it.
    if (look.text == Tone::Black) {
        look.back = Tone::Blue;
        look.text = Tone::White;
    } else {
        look.back = Tone::White;
        look.text = Tone::Black;
    }
}

void RulesModel::endProgram()
{
    ++holders_.otherWindowsClosed;
    holders_.windowClosed = true;
    // A closed window's timers tick no more.
    enable(Timer1, false);
    enable(Timer2, false);
    ++holders_.programEnds;
}

// ---- The platform ----

void RulesModel::enable(Clock& timer, bool on)
{
    // Enabling a running timer changes nothing; enabling a stopped one
    // counts a whole interval from now.
    if (timer.enabled == on)
        return;
    timer.enabled = on;
    if (on) {
        timer.due = now_ + timer.intervalMs;
        timer.order = nextOrder_++;
    }
}

// A running clock starts over: Slower at 4000 ms into a 5000 ms interval puts the next number
// 10000 ms from now. A stopped one just keeps the new length.
void RulesModel::setInterval(Clock& timer, int intervalMs)
{
    timer.intervalMs = intervalMs;
    if (timer.enabled) {
        timer.due = now_ + intervalMs;
        timer.order = nextOrder_++;
    }
}

void RulesModel::wait(long ms)
{
    const long until = now_ + ms;
    for (;;) {
        Clock* next = nullptr;
        for (Clock* timer : {&Timer1, &Timer2})
            if (timer->enabled && timer->due <= until &&
                (next == nullptr || timer->due < next->due ||
                 (timer->due == next->due && timer->order < next->order)))
                next = timer;
        if (next == nullptr)
            break;
        // Time moves to the tick before its handler runs, so a timer the handler starts counts
        // from that moment and not from the end of the wait. A wait of 12000 with a 5000 ms clock
        // ticks at 5000 and 10000 and leaves 3000 to go.
        now_ = next->due;
        // Rescheduling comes before the handler, which may still stop the clock or restart it with
        // a new due time.
        next->due += next->intervalMs;
        next->order = nextOrder_++;
        if (next == &Timer1)
            callNumber();
        else
            messageTimerTick();
    }
    now_ = until;
}

int RulesModel::draw(float scale, float lowest)
{
    // scale x r + lowest in single precision, to the nearest integer with
    // ties to the even neighbour.
    const float product = scale * draws_.next();
    const float value = product + lowest;
    // nearbyint() follows the current rounding mode, so the mode is set first; 2.5 then gives 2
    // and 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    return static_cast<int>(std::nearbyint(value));
}

} // namespace bingo::model

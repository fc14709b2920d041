// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/event_bytes.h"

#include "tests/model/game_under_test.h"
#include "tests/model/invariants.h"
#include "tests/model/rules_model.h"

#include <sstream>

namespace bingo::model {

namespace {

// Turns a string of bytes into a game and plays it on two sides at once, the real window and the
// rules model. ByteReader hands out the bytes, readEvent makes events of them, and playEventBytes
// sends each event to both sides before it compares their snapshots and checks the invariants. The
// same bytes give the same events as long as the model answers alike, since some events depend on
// its state.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return next_ >= size_; }
    // Bytes past the end read as 0.
    int byte() { return next_ < size_ ? data_[next_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// The event that byte `op` stands for; some ops read more bytes, and some
// ask the model where a useful click is. Nothing when it stands for none.
std::optional<GameEvent> readEvent(int op, ByteReader& bytes, const RulesModel& model)
{
    const int players = playerCardCount(model.kind());
    switch (op % 16) {
    case 0: {
        const int low = bytes.byte();
        // The low byte is read in its own statement because the operands of | have no fixed order.
        // Bytes 0x34 0x12 give seed 0x1234, or 4660.
        return GameEvent::newGame(static_cast<std::uint64_t>(low | bytes.byte() << 8));
    }
    case 1: return GameEvent::of(EventKind::PauseResume);
    case 2: return GameEvent::of(EventKind::Slower);
    case 3: return GameEvent::of(EventKind::Faster);
    case 4: return GameEvent::menuItem(EventKind::Cards, bytes.byte() % 4);
    case 5: return GameEvent::menuItem(EventKind::Pattern, bytes.byte() % 10);
    case 6:
    case 7: {
        // Card 0 is the computer's, hence players + 1. On Form1, bytes 9 and 30 give card 9 % 5 =
        // 4 and cell 30 % 25 = 5.
        const int card = bytes.byte() % (players + 1);
        return GameEvent::click(card, bytes.byte() % 25);
    }
    case 8:
    case 9: {
        // Here card 0 is left out, so the range is 1 to players.
        const int card = bytes.byte() % players + 1;
        if (const auto cell = model.calledUnmarkedCell(card))
            return GameEvent::click(card, *cell);
        return std::nullopt;
    }
    case 10: return GameEvent::of(EventKind::Bingo);
    case 11: return GameEvent::of(EventKind::Exit);
    case 12: return GameEvent::of(EventKind::Close);
    case 13: return GameEvent::wait(50L * bytes.byte());
    case 14: return GameEvent::wait(model.snapshot().callTimer.intervalMs);
    default: return GameEvent::wait(2000L * bytes.byte());
    }
}

} // namespace

std::optional<std::string> playEventBytes(const std::uint8_t* data, std::size_t size)
{
    ByteReader bytes(data, size);
    const WindowKind kind = bytes.byte() % 2 == 0 ? WindowKind::Form1 : WindowKind::frmBingo800;
    RulesModel model(kind);
    GameUnderTest game(kind);
    Invariants invariants;
    WindowSnapshot before = game.snapshot();
    std::ostringstream played;
    played << windowName(kind) << ":";

    auto report = [&](const std::vector<std::string>& lines) {
        std::string all = played.str();
        for (const auto& line : lines)
            all += "\n  " + line;
        return all;
    };
    // The opening states are compared before any event, so even an empty input, which picks Form1,
    // tests something.
    if (auto differing = differences(before, model.snapshot()); !differing.empty())
        return report(differing);

    // Each pass takes at least the op byte, so the loop ends even when no byte stands for an
    // event.
    while (!bytes.done() && !model.ended()) {
        const auto event = readEvent(bytes.byte(), bytes, model);
        if (!event)
            continue;
        // Noted before it is sent, so a report ends with the event that caused the fault.
        played << "\n  " << *event;
        game.send(*event);
        model.apply(*event);
        const WindowSnapshot after = game.snapshot();
        if (auto differing = differences(after, model.snapshot()); !differing.empty()) {
            played << "\ngame and model differ:";
            return report(differing);
        }
        if (auto broken = invariants.check(*event, before, after); !broken.empty()) {
            played << "\nbroken:";
            return report(broken);
        }
        before = after;
    }
    return std::nullopt;
}

} // namespace bingo::model

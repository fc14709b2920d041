// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/game_events.h"

namespace bingo::model {

// Gives each window kind its card count and name, and writes an event as the short text that a
// failure report lists. The text carries only the fields that the event's kind uses.
int playerCardCount(WindowKind kind) { return kind == WindowKind::Form1 ? 4 : 2; }
const char* windowName(WindowKind kind) { return kind == WindowKind::Form1 ? "Form1" : "frmBingo800"; }

std::ostream& operator<<(std::ostream& out, const GameEvent& event)
{
    switch (event.kind) {
    case EventKind::New: return out << "New (seed " << event.seed << ")";
    case EventKind::PauseResume: return out << "Pause/Resume";
    case EventKind::Slower: return out << "Slower";
    case EventKind::Faster: return out << "Faster";
    // Shown counting from 1, unlike the pattern below: item 0 prints as "Cards 1" but as "pattern
    // 0".
    case EventKind::Cards: return out << "Cards " << event.item + 1;
    case EventKind::Pattern: return out << "pattern " << event.item;
    case EventKind::Click:
        if (event.card == 0)
            return out << "click computer cell " << event.cell;
        return out << "click card " << event.card << " cell " << event.cell;
    case EventKind::Bingo: return out << "Bingo";
    case EventKind::Exit: return out << "Exit";
    case EventKind::Close: return out << "Close";
    case EventKind::Wait: return out << "wait " << event.ms << " ms";
    }
    // Reached only by a kind outside the enumerators, as each of them returns above.
    return out << "?";
}

} // namespace bingo::model

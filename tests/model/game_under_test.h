// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/model/game_events.h"
#include "tests/model/window_snapshot.h"

#include <memory>
#include <string>

// The one place that knows the game's code: it opens a real game window
// over the fake platform (virtual time, recorded sounds and beeps), hands
// it events as the window system would, and reads its controls back as a
// snapshot. Nothing else of the model tests includes a game header.
namespace bingo::model {

class GameUnderTest {
public:
    explicit GameUnderTest(WindowKind kind);
    ~GameUnderTest();
    GameUnderTest(const GameUnderTest&) = delete;
    GameUnderTest& operator=(const GameUnderTest&) = delete;

    void send(const GameEvent& event);
    WindowSnapshot snapshot() const;

    // Cheap reads for long runs that need no whole snapshot.
    const std::string& message() const;
    CardLooks computerCard() const;
    std::vector<std::string> queue() const;
    int queueLength() const;
    bool callTimerEnabled() const;
    int callInterval() const;

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace bingo::model

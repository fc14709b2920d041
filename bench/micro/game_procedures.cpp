// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/micro/game_procedures.h"

#include "patterns/win_checks.h"
#include "play/dealing.h"
#include "startup/game_handlers.h"
#include "card_grid/game_window.h"
#include "play/game_commands.h"
#include "play/number_call.h"
#include "window/designs/layout/game_window_layout.h"
#include "tests/support/fake_platform.h"

namespace bench {

// Runs single game procedures on one large window over a fake platform, so that each can be timed
// alone. Members are built in the order written and destroyed in reverse: random takes fake's
// clock, and window takes fake's platform and random, so window must stay last and fake first.
struct GameProcedures::Window {
    bingo::FakePlatform fake;
    bingo::ClockSeededRandom random{fake.clock};
    bingo::GameWindow window{bingo::form1Layout(), fake.platform, random};
};

GameProcedures::GameProcedures() : window_(std::make_unique<Window>())
{
    bingo::connectGameHandlers(window_->window, [] {});
    window_->window.form.show();
    refill();
}

// Defined here, where Window is complete: unique_ptr cannot delete a type the header only
// declares.
GameProcedures::~GameProcedures() = default;

void GameProcedures::dealCard() { bingo::DealCard(window_->window, *window_->window.playerCards[0]); }

void GameProcedures::buildDrawOrder() { bingo::BuildDrawOrder(window_->window); }

bool GameProcedures::callOne()
{
    // Tested before the call, so an empty queue gives false with nothing called; refill() must run
    // before the next number.
    if (window_->window.lstTemp.listCount() == 0)
        return false;
    bingo::callNumber(window_->window);
    return true;
}

bool GameProcedures::queueEmpty() const { return window_->window.lstTemp.listCount() == 0; }

void GameProcedures::refill()
{
    bingo::newGame(window_->window);
    // The fake platform keeps every sound and beep: forget them.
    window_->fake.sound.played.clear();
    window_->fake.beeper.beeps = 0;
}

void GameProcedures::claim() { bingo::pressBingo(window_->window); }

} // namespace bench

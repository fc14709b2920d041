// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/game_under_test.h"
#include "tests/model/invariants.h"
#include "tests/model/rules_model.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

// Long random play on a game window, held after every event against the
// rules model and the invariants. A failure shrinks to a short sequence of
// events, seeds included, that replays the same way, and names the seed of
// the run that found it.
namespace bingo::model {

namespace {

struct GameRun {
    explicit GameRun(WindowKind kind) : game(kind), last(game.snapshot()) {}
    GameUnderTest game;
    Invariants invariants;
    WindowSnapshot last;
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += "\n  " + line;
    return all;
}

struct EventCommand final : rc::state::Command<RulesModel, GameRun> {
    explicit EventCommand(GameEvent event) : event(event) {}

    void apply(RulesModel& model) const override { model.apply(event); }

    void run(const RulesModel& model, GameRun& run) const override
    {
        run.game.send(event);
        RulesModel expected = model;
        expected.apply(event);
        const WindowSnapshot after = run.game.snapshot();
        const auto differing = differences(after, expected.snapshot());
        if (!differing.empty())
            RC_FAIL("after " + shown() + " the game differs from the model:" + joined(differing));
        const auto broken = run.invariants.check(event, run.last, after);
        if (!broken.empty())
            RC_FAIL("after " + shown() + ":" + joined(broken));
        run.last = after;
    }

    void show(std::ostream& out) const override { out << event; }
    std::string shown() const
    {
        std::ostringstream out;
        out << event;
        return out.str();
    }

    GameEvent event;
};

rc::Gen<GameEvent> waits()
{
    return rc::gen::map(
        rc::gen::weightedOneOf<long>({
            {4, rc::gen::inRange<long>(1, 3001)},
            {4, rc::gen::element<long>(1, 2999, 3000, 3001, 4999, 5000, 8000, 10000)},
            {2, rc::gen::inRange<long>(3000, 30001)},
            {1, rc::gen::inRange<long>(30000, 400001)},
        }),
        [](long ms) { return GameEvent::wait(ms); });
}

rc::Gen<GameEvent> nextEvent(const RulesModel& model)
{
    using namespace rc;
    if (model.ended())
        return waits();
    const int players = playerCardCount(model.kind());
    auto just = [](EventKind kind) { return gen::just(GameEvent::of(kind)); };
    auto anyClick = gen::apply([](int card, int cell) { return GameEvent::click(card, cell); },
                               gen::inRange(0, players + 1), gen::inRange(0, 25));
    // Clicks on called numbers let the player get somewhere.
    std::vector<GameEvent> calledClicks;
    std::vector<GameEvent> aheadClicks; // marks a claim has to reject
    for (int card = 1; card <= players; ++card) {
        if (!model.holders().cardFramesVisible[static_cast<std::size_t>(card - 1)])
            continue;
        if (const auto cell = model.calledUnmarkedCell(card))
            calledClicks.push_back(GameEvent::click(card, *cell));
        for (int cell : model.unmarkedPatternCells(card))
            aheadClicks.push_back(GameEvent::click(card, cell));
    }
    auto someOf = [&anyClick](const std::vector<GameEvent>& clicks) {
        return clicks.empty() ? anyClick : gen::elementOf(clicks);
    };
    const int cardsWeight = model.kind() == WindowKind::Form1 ? 30 : 0;

    // Exit and Close end the run, so they come seldom.
    return gen::weightedOneOf<GameEvent>({
        {15, gen::map(gen::arbitrary<std::uint64_t>(), &GameEvent::newGame)},
        {30, just(EventKind::PauseResume)},
        {10, just(EventKind::Slower)},
        {10, just(EventKind::Faster)},
        {static_cast<std::size_t>(cardsWeight),
         gen::map(gen::inRange(0, 4), [](int item) { return GameEvent::menuItem(EventKind::Cards, item); })},
        {40, gen::map(gen::inRange(0, 10), [](int item) { return GameEvent::menuItem(EventKind::Pattern, item); })},
        {90, anyClick},
        {180, someOf(calledClicks)},
        {45, someOf(aheadClicks)},
        {75, just(EventKind::Bingo)},
        // A claim that would win is not left for long.
        {model.gameStarted() && model.claimWouldWin() ? 150u : 0u, just(EventKind::Bingo)},
        {1, just(EventKind::Exit)},
        {1, just(EventKind::Close)},
        {360, waits()},
    });
}

void playAtRandom(WindowKind kind)
{
    const RulesModel opened(kind);
    GameRun run(kind);
    const auto differing = differences(run.last, opened.snapshot());
    RC_ASSERT(differing.empty());
    rc::state::check(opened, run, [](const RulesModel& model) {
        return rc::gen::map(nextEvent(model), [](GameEvent event) {
            return std::shared_ptr<const rc::state::Command<RulesModel, GameRun>>(
                std::make_shared<EventCommand>(event));
        });
    });
    // How far the runs got, shown with the result.
    const auto& sounds = run.last.soundsPlayed;
    RC_CLASSIFY(std::count(sounds.begin(), sounds.end(), "applause.wav") > 0, "player won");
    RC_CLASSIFY(std::count(sounds.begin(), sounds.end(), "haha.wav") > 0, "computer won");
    RC_CLASSIFY(run.last.beeps > 0, "claim failed");
    RC_CLASSIFY(run.last.windowClosed, "ended by Exit or Close");
}

} // namespace

namespace {

// A failure names the run it came from: RapidCheck's configuration, seed
// included, and this very test, so that the same run plays again. (RapidCheck
// also prints the configuration when it starts, which is what is left if the
// run dies.)
template <typename Property>
void checkAndNameTheRun(Property property)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    SCOPED_TRACE("to play this run again: RC_PARAMS=\"" +
                 rc::detail::configToMinimalString(rc::detail::configuration()) + "\" " +
                 std::filesystem::read_symlink("/proc/self/exe").string() + " --gtest_filter=" +
                 test->test_suite_name() + "." + test->name());
    rc::detail::checkGTest(property);
}

} // namespace

TEST(RandomPlay, LargeWindowFollowsTheRules)
{
    checkAndNameTheRun([] { playAtRandom(WindowKind::Form1); });
}

TEST(RandomPlay, CompactWindowFollowsTheRules)
{
    checkAndNameTheRun([] { playAtRandom(WindowKind::frmBingo800); });
}

} // namespace bingo::model

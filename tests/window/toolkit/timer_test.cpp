// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fake_platform.h"
#include "window/toolkit/timer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// Checks when a timer ticks, in virtual time, so that no test has to wait. Each test builds its
// timers on the fixture's scheduler, gives them a handler, then moves the clock with advance,
// which runs the handlers that fall due on the way. The record helper logs the time of each tick
// into ticks, to be compared with exact times. Handlers refer to the fixture or to locals of the
// test, so these must outlive the last advance.
struct TimerTest : ::testing::Test {
    VirtualScheduler scheduler;
    std::vector<long> ticks; // virtual time of each tick

    Timer makeTimer(int intervalMs, bool enabled = false)
    {
        return Timer("Timer1", scheduler, intervalMs, enabled);
    }
    void record(Timer& timer)
    {
        timer.onTick = [this] { ticks.push_back(static_cast<long>(scheduler.now().count())); };
    }
};

TEST_F(TimerTest, TicksEveryIntervalFromTheMomentItIsEnabled)
{
    Timer timer = makeTimer(5000);
    record(timer);
    scheduler.advance(1000ms);
    timer.setEnabled(true);
    // The span ends at 17000 ms. Counted from the enabling at 1000 ms, ticks fall at 6000, 11000
    // and 16000; the next would be at 21000.
    scheduler.advance(16000ms);
    EXPECT_EQ(ticks, (std::vector<long>{6000, 11000, 16000}));
}

TEST_F(TimerTest, DisabledTimerNeverTicks)
{
    Timer timer = makeTimer(5000, true);
    record(timer);
    scheduler.advance(4999ms);
    timer.setEnabled(false);
    scheduler.advance(20000ms);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, EnablingAnEnabledTimerKeepsItsCount)
{
    Timer timer = makeTimer(5000, true);
    record(timer);
    scheduler.advance(3000ms);
    timer.setEnabled(true);
    // A count restarted at 3000 ms would not be due until 8000, outside this span that ends at
    // 5000.
    scheduler.advance(2000ms);
    EXPECT_EQ(ticks, (std::vector<long>{5000}));
}

TEST_F(TimerTest, NewIntervalWhileEnabledRestartsTheCountAndStaysEnabled)
{
    Timer timer = makeTimer(5000, true);
    record(timer);
    scheduler.advance(3000ms);
    // Drops the 3000 ms already counted: the first tick comes at 3000 + 10000 = 13000 ms, not at
    // 10000.
    timer.setInterval(10000);
    EXPECT_TRUE(timer.enabled());
    scheduler.advance(20000ms);
    EXPECT_EQ(ticks, (std::vector<long>{13000, 23000}));
}

TEST_F(TimerTest, NewIntervalWhileDisabledStartsNothing)
{
    Timer timer = makeTimer(5000);
    record(timer);
    timer.setInterval(1000);
    scheduler.advance(5000ms);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000);
}

TEST_F(TimerTest, TicksComeOneAtATimeAndNeverInsideAnotherHandler)
{
    Timer first = makeTimer(1000, true);
    Timer second = makeTimer(500);
    int depth = 0;
    int deepest = 0;
    int secondTicks = 0;
    first.onTick = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        second.setEnabled(true); // due later, never from inside this handler
        --depth;
    };
    second.onTick = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++secondTicks;
        // Stops itself, so each start gives one tick: starts at 1000 to 9000 ms tick at 1500 to
        // 9500, nine in all.
        second.setEnabled(false);
        --depth;
    };
    scheduler.advance(10000ms);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(secondTicks, 9); // the last start, at 10000 ms, is due after the span
}

TEST_F(TimerTest, ALongAdvanceGivesEveryTickAtItsOwnTime)
{
    Timer timer = makeTimer(3000, true);
    record(timer);
    scheduler.advance(9500ms);
    EXPECT_EQ(ticks, (std::vector<long>{3000, 6000, 9000}));
}

TEST_F(TimerTest, HandlerThatDisablesItsTimerGetsOneTickPerStart)
{
    Timer timer = makeTimer(3000, true);
    int count = 0;
    timer.onTick = [&] {
        ++count;
        timer.setEnabled(false);
    };
    scheduler.advance(10000ms);
    timer.setEnabled(true);
    scheduler.advance(10000ms);
    EXPECT_EQ(count, 2);
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/model/game_under_test.h"

#include "card_grid/game_window.h"
#include "play/game_commands.h"
#include "startup/game_handlers.h"
#include "tests/model/seeded_draws.h"
#include "tests/support/fake_platform.h"
#include "window/designs/layout/game_window_layout.h"
#include "window/toolkit/colour.h"

#include <algorithm>
#include <vector>

namespace bingo::model {

namespace {

// The model's draws as the game's random source.
class SharedDraws final : public RandomSource {
public:
    // The clock is not read: a request to reseed goes to the shared draws, whose seed send() sets
    // with each New event, so a run does not depend on the time of day.
    void seedFromClock() override { draws.reseed(); }
    float next() override { return draws.next(); }
    SeededDraws draws;
};

// Virtual time, watched: each timer's next tick is kept so the snapshot can
// tell how long it still has to run.
class WatchedScheduler final : public Scheduler {
public:
    struct Watch {
        bool running = false;
        Milliseconds interval{0};
        Milliseconds due{0};
    };

    explicit WatchedScheduler(VirtualScheduler& time) : time_(time) {}

    // Wraps a timer of the virtual scheduler: the driver handed out notes each start and stop in a
    // Watch, and the wrapped callback moves the due time on at each tick.
    std::unique_ptr<TimerDriver> makeTimer(std::function<void()> onTick) override
    {
        // Each Watch is allocated on its own because the driver and the callback keep references
        // to it, which must stay good when the vector grows.
        watches.push_back(std::make_unique<Watch>());
        Watch& watch = *watches.back();
        return std::make_unique<Driver>(
            time_, watch, time_.makeTimer([&watch, onTick = std::move(onTick)] {
                // The due time moves before the handler runs, so a handler that restarts the timer
                // has the last word. With a 3000 ms timer due at 3000, the tick sets 6000; if the
                // handler then starts it at 5000 ms, start() overwrites that with 8000. Adding
                // afterwards would give 13000.
                watch.due += watch.interval;
                onTick();
            }));
    }

    std::vector<std::unique_ptr<Watch>> watches; // in the order the timers were made

private:
    class Driver final : public TimerDriver {
    public:
        Driver(VirtualScheduler& time, Watch& watch, std::unique_ptr<TimerDriver> inner)
            : time_(time), watch_(watch), inner_(std::move(inner))
        {
        }
        void start(Milliseconds interval) override
        {
            // A start counts a full interval from the present virtual time, whatever was left of
            // an earlier one.
            watch_ = {true, interval, time_.now() + interval};
            inner_->start(interval);
        }
        void stop() override
        {
            // The due time is left stale here; timerState() reports 0 remaining for a disabled
            // timer instead of using it.
            watch_.running = false;
            inner_->stop();
        }

    private:
        VirtualScheduler& time_;
        Watch& watch_;
        std::unique_ptr<TimerDriver> inner_;
    };

    VirtualScheduler& time_;
};

const GameWindowLayout& layoutOf(WindowKind kind)
{
    return kind == WindowKind::Form1 ? form1Layout() : frmBingo800Layout();
}

// Reduces a colour to the few tones a snapshot compares. The window colours are tested first, so
// they win if one equals a palette entry. All unlisted colours become Other and can't be told
// apart in a snapshot.
Tone toneOf(Colour colour)
{
    if (colour == windowBackground)
        return Tone::WindowBackground;
    if (colour == windowText)
        return Tone::WindowText;
    if (colour == palette(0))
        return Tone::Black;
    if (colour == palette(9))
        return Tone::Blue;
    if (colour == palette(15))
        return Tone::White;
    return Tone::Other;
}

} // namespace

struct GameUnderTest::Window {
    explicit Window(WindowKind kind)
        : game(layoutOf(kind), platform, random)
    {
        // Handlers are connected before the form is shown, so whatever showing sets off already
        // finds them. The callback closes nothing; it only counts, and the snapshot reports the
        // count.
        connectGameHandlers(game, [this] { ++otherWindowsClosed; });
        game.form.show();
    }

    // Finds the timer's Watch by position: the layout's second timer is read from watches[1]. This
    // relies on the form making one timer per layout entry, in layout order, with no other timer
    // made before them. A timer started at 1000 for 3000 ms is due at 4000, so at 2500 it has 1500
    // left.
    TimerState timerState(const std::string& name) const
    {
        const auto& timers = game.form.layout().timers;
        const Timer& timer = const_cast<Form&>(game.form).timer(name);
        for (std::size_t made = 0; made < timers.size(); ++made)
            if (timers[made].name == name) {
                const auto& watch = *scheduler.watches[made];
                const long remaining = timer.enabled() ? (watch.due - fake.scheduler.now()).count() : 0;
                return {timer.enabled(), timer.interval(), remaining};
            }
        return {};
    }

    // Closed as the window system saw it.
    bool closed() const
    {
        const auto& closed = fake.windows.closed;
        return std::find(closed.begin(), closed.end(), game.form.name()) != closed.end();
    }

    // The order of these members matters: the scheduler, the platform and the game each refer to
    // members above them, and destruction in reverse order takes the game down while its fakes
    // still exist.
    FakePlatform fake;
    WatchedScheduler scheduler{fake.scheduler};
    Platform platform{scheduler, fake.sound, fake.beeper, fake.clock, fake.windows};
    SharedDraws random;
    GameWindow game;
    int otherWindowsClosed = 0;
};

GameUnderTest::GameUnderTest(WindowKind kind) : window_(std::make_unique<Window>(kind)) {}
// Defined here because unique_ptr can delete a Window only where its type is complete; the header
// merely declares it.
GameUnderTest::~GameUnderTest() = default;

void GameUnderTest::send(const GameEvent& event)
{
    GameWindow& game = window_->game;
    // A closed window gets no more events from the window system.
    if (window_->closed() && event.kind != EventKind::Wait)
        return;
    switch (event.kind) {
    case EventKind::New:
        // The draws restart before the click, since the click is what deals from them; the other
        // way round, the deal would use what was left of the previous seed.
        window_->random.draws.restart(event.seed);
        game.mnuGameItem[newItem].click();
        break;
    case EventKind::PauseResume:
        game.cmdPauseResume.click();
        break;
    case EventKind::Slower:
        game.mnuSpeedItem[0].click();
        break;
    case EventKind::Faster:
        game.mnuSpeedItem[1].click();
        break;
    case EventKind::Cards:
        // A window without a Cards menu has a null pointer here, and the event does nothing.
        if (game.mnuCards != nullptr)
            game.mnuCards->items()[event.item].click();
        break;
    case EventKind::Pattern:
        game.mnuOptionsItem[event.item].click();
        break;
    case EventKind::Click:
        // Card 0 is the computer's and players count from 1, so card 2 is playerCards[1]. A card
        // number beyond this window's players is ignored.
        if (event.card == 0)
            game.lblComp[event.cell].click();
        else if (event.card <= static_cast<int>(game.playerCards.size()))
            (*game.playerCards[static_cast<std::size_t>(event.card - 1)])[event.cell].click();
        break;
    case EventKind::Bingo:
        game.cmdBingo.click();
        break;
    case EventKind::Exit:
        game.mnuGameItem[exitItem].click();
        break;
    case EventKind::Close:
        game.form.closeRequested();
        break;
    case EventKind::Wait:
        // The one place here where virtual time moves, so other events happen in no time at all.
        // It is reached after closing too, so timers still running then would show.
        window_->fake.scheduler.advance(Milliseconds(event.ms));
        break;
    }
}

namespace {

CardLooks looksOf(const ControlArray<Label>& card)
{
    CardLooks looks;
    for (int cell = 0; cell < 25; ++cell) {
        const Label& label = card[cell];
        looks[static_cast<std::size_t>(cell)] = {label.text(), toneOf(label.backColour()),
                                                 toneOf(label.foreColour())};
    }
    return looks;
}

std::vector<std::string> itemsOf(const HiddenList& list)
{
    std::vector<std::string> items;
    for (int item = 0; item < list.listCount(); ++item)
        items.push_back(list.item(item));
    return items;
}

} // namespace

// Copies everything out of the controls and fakes, so an earlier snapshot stays as it was and can
// be compared with one taken after later events.
WindowSnapshot GameUnderTest::snapshot() const
{
    GameWindow& game = window_->game;
    WindowSnapshot shot;
    for (auto* card : game.allCards())
        shot.cards.push_back(looksOf(*card));
    for (const Frame* frame : game.cardFrames)
        shot.cardFramesVisible.push_back(frame->visible());
    for (int label = 0; label < 75; ++label)
        shot.board[static_cast<std::size_t>(label)] = game.lblDrawnNos[label].visible();
    shot.queue = itemsOf(game.lstTemp);
    shot.currentNumber = game.lblDrawnN.text();
    shot.currentLetter = game.Label3.text();
    shot.message = game.lblMessages.text();
    for (int item = 0; item < 10; ++item)
        shot.patternChecked[static_cast<std::size_t>(item)] = game.mnuOptionsItem[item].checked();
    shot.patternMenuEnabled = game.mnuOptions.enabled();
    for (int item = 0; item < 2; ++item)
        shot.speedChecked[static_cast<std::size_t>(item)] = game.mnuSpeedItem[item].checked();
    for (int square = 0; square < 25; ++square)
        shot.demo[static_cast<std::size_t>(square)] = toneOf(game.lblDemo[square].backColour());
    shot.callTimer = window_->timerState("Timer1");
    shot.messageTimer = window_->timerState("Timer2");
    shot.pauseCaption = game.cmdPauseResume.text();
    shot.pauseEnabled = game.cmdPauseResume.enabled();
    shot.bingoCaption = game.cmdBingo.text();
    shot.bingoEnabled = game.cmdBingo.enabled();
    // Nothing here clears the fakes' records, so sounds and beeps are totals for the window's
    // life, not those of the last event.
    shot.soundsPlayed = window_->fake.sound.played;
    shot.beeps = window_->fake.beeper.beeps;
    shot.windowClosed = window_->closed();
    shot.otherWindowsClosed = window_->otherWindowsClosed;
    shot.programEnds = window_->fake.windows.programEnds;
    return shot;
}

// Returned by reference: a caller that needs this text after another send() should copy it.
const std::string& GameUnderTest::message() const { return window_->game.lblMessages.text(); }
CardLooks GameUnderTest::computerCard() const { return looksOf(window_->game.lblComp); }
std::vector<std::string> GameUnderTest::queue() const { return itemsOf(window_->game.lstTemp); }
int GameUnderTest::queueLength() const { return window_->game.lstTemp.listCount(); }
bool GameUnderTest::callTimerEnabled() const { return window_->game.Timer1.enabled(); }
int GameUnderTest::callInterval() const { return window_->game.Timer1.interval(); }

} // namespace bingo::model

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/game_table.h"
#include "window/designs/messages/message_line.h"
#include "window/toolkit/form.h"

#include <gtest/gtest.h>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// The line and its timers alone, in a game window's controls, with nothing
// else of the game wired.
struct MessageLine {
    // Building the form on the fake platform puts its timers under fake.scheduler, so time passes
    // only when a test calls advance().
    explicit MessageLine(const GameWindowLayout& layout) : form(layout.form, fake.platform)
    {
        connectMessageLine(lblMessages, mnuOptions, Timer1, Timer2, fake.sound);
    }

    // Members are initialised in the order they stand here: fake first, because form is built from
    // its platform, then the references looked up in form.
    FakePlatform fake;
    Form form;
    Label& lblMessages = form.label("lblMessages");
    Menu& mnuOptions = form.menu("mnuOptions");
    Timer& Timer1 = form.timer("Timer1");
    Timer& Timer2 = form.timer("Timer2");
};

struct MessageCase {
    const char* name;
    const char* text;
    bool opensOptions;
    // The exact cues expected, in order; an empty list means that the text must play nothing.
    std::vector<std::string> sounds;
};

void PrintTo(const MessageCase& message, std::ostream* out) { *out << message.name; }

// Pairs each text with each window that bothWindows() yields, so both layouts have to behave
// alike.
class MessageCue : public ::testing::TestWithParam<std::tuple<WindowCase, MessageCase>> {};

TEST_P(MessageCue, OnlyTheOutcomesPlayTheirCueAndOpenTheOptionsMenu)
{
    MessageLine line(std::get<0>(GetParam()).layout());
    const MessageCase& message = std::get<1>(GetParam());
    // Disabled beforehand, so a menu found enabled afterwards can only have been opened by the
    // text.
    line.mnuOptions.setEnabled(false);
    line.lblMessages.setText(message.text);
    EXPECT_EQ(line.mnuOptions.enabled(), message.opensOptions);
    EXPECT_EQ(line.fake.sound.played, message.sounds);
    EXPECT_EQ(line.lblMessages.text(), message.text);
    // Writing a text starts neither timer; whoever writes it has to start Timer2 for the line to
    // be cleared.
    EXPECT_FALSE(line.Timer1.enabled());
    EXPECT_FALSE(line.Timer2.enabled());
    EXPECT_EQ(line.fake.beeper.beeps, 0);
}

// The last two rows are near misses: "you win!" differs in case and "Computer Wins" lacks the
// mark, and neither counts as an outcome. The comparison is therefore exact.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageCue,
    ::testing::Combine(
        bothWindows(),
        ::testing::Values(MessageCase{"ComputerWins", "Computer Wins!", true, {"haha.wav"}},
                          MessageCase{"YouWin", "You Win!", true, {"applause.wav"}},
                          MessageCase{"NoBingo", "No Bingo", false, {}},
                          MessageCase{"NoBingoLowerCase", "No bingo", false, {}},
                          MessageCase{"Empty", "", false, {}},
                          MessageCase{"Welcome", "Welcome to BINGO!", false, {}},
                          MessageCase{"YouWinInLowerCase", "you win!", false, {}},
                          MessageCase{"ComputerWinsWithoutItsMark", "Computer Wins", false, {}})),
    printedName);

// Setting a text equal to the present one still counts as a new message, so two wins in a row are
// both heard.
TEST(MessageLineTest, ASecondYouWinPlaysTheApplauseAgain)
{
    MessageLine line(form1Layout());
    line.lblMessages.setText("You Win!");
    line.lblMessages.setText("You Win!");
    EXPECT_EQ(line.fake.sound.played, (std::vector<std::string>{"applause.wav", "applause.wav"}));
}

TEST(MessageLineTest, MessageTimerClearsTheLineAndResumesCallingOncePerStart)
{
    MessageLine line(form1Layout());
    line.lblMessages.setText("No Bingo");
    line.Timer2.setEnabled(true);
    // One millisecond short of the 3000 ms interval nothing has happened yet; the next advance of
    // 1 ms makes the tick.
    line.fake.scheduler.advance(2999ms);
    EXPECT_EQ(line.lblMessages.text(), "No Bingo");
    EXPECT_FALSE(line.Timer1.enabled());
    line.fake.scheduler.advance(1ms);
    EXPECT_EQ(line.lblMessages.text(), "");
    EXPECT_TRUE(line.Timer1.enabled());
    EXPECT_FALSE(line.Timer2.enabled());

    // No second tick: what is written afterwards stays.
    line.lblMessages.setText("Computer Wins!");
    // Stopped by hand so that another tick of Timer2 would betray itself by starting it again. The
    // 9000 ms that follow would hold three more ticks.
    line.Timer1.setEnabled(false);
    line.fake.scheduler.advance(9000ms);
    EXPECT_EQ(line.lblMessages.text(), "Computer Wins!");
    EXPECT_FALSE(line.Timer1.enabled());
    EXPECT_TRUE(line.mnuOptions.enabled());
    EXPECT_EQ(line.fake.sound.played, std::vector<std::string>{"haha.wav"});
}

} // namespace

/*
 * Checks what a text written to the message line sets off: a sound, the options menu being enabled
 * and, by way of a timer, the line being cleared. Each test builds its own form from a layout,
 * finds the controls by name and has connectMessageLine wire them to a fake sound player. The
 * tests then write texts or advance the fake scheduler and read back the controls and the list of
 * sounds played, so no test waits in real time.
 */
#include "window/layout/form_layout.h"
#include "window/messages/message_line.h"
#include "window/testing/fake_platform.h"
#include "window/toolkit/form.h"

#include <gtest/gtest.h>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

struct MessageLine {
    explicit MessageLine(const FormLayout& layout) : form(layout, fake.platform)
    {
        connectMessageLine(lblMessages, mnuOptions, Timer1, Timer2, fake.sound);
    }

    // Members are initialised in this order: the form needs the fake platform, and the references
    // below need the form. The constructor body wires them once all are bound.
    FakePlatform fake;
    Form form;
    Label& lblMessages = form.label("lblMessages");
    Menu& mnuOptions = form.menu("mnuOptions");
    Timer& Timer1 = form.timer("Timer1");
    Timer& Timer2 = form.timer("Timer2");
};

struct MessageCase {
    const char* text;
    bool opensOptions;
    std::vector<std::string> sounds;
};

class MessageCue : public ::testing::TestWithParam<std::tuple<bool, MessageCase>> {};

TEST_P(MessageCue, OnlyTheOutcomesPlayTheirCueAndOpenTheOptionsMenu)
{
    MessageLine line(std::get<0>(GetParam()) ? form1Layout() : frmBingo800Layout());
    const MessageCase& message = std::get<1>(GetParam());
    // Disabled first, so that an enabled menu afterwards can only come from the text.
    line.mnuOptions.setEnabled(false);
    line.lblMessages.setText(message.text);
    EXPECT_EQ(line.mnuOptions.enabled(), message.opensOptions);
    // The whole list is compared, so a second or wrong cue fails as well as a missing one.
    EXPECT_EQ(line.fake.sound.played, message.sounds);
    EXPECT_EQ(line.lblMessages.text(), message.text);
    EXPECT_FALSE(line.Timer1.enabled());
    EXPECT_FALSE(line.Timer2.enabled());
    EXPECT_EQ(line.fake.beeper.beeps, 0);
}

// Two layouts times eight texts give sixteen tests. The near misses, "you win!" and "Computer
// Wins", show that case and the exclamation mark both count.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageCue,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(MessageCase{"Computer Wins!", true, {"haha.wav"}},
                          MessageCase{"You Win!", true, {"applause.wav"}},
                          MessageCase{"No Bingo", false, {}}, MessageCase{"No bingo", false, {}},
                          MessageCase{"", false, {}}, MessageCase{"Welcome to BINGO!", false, {}},
                          MessageCase{"you win!", false, {}},
                          MessageCase{"Computer Wins", false, {}})));

TEST(MessageLineTest, ASecondYouWinPlaysTheApplauseAgain)
{
    MessageLine line(form1Layout());
    line.lblMessages.setText("You Win!");
    // The text does not change here, yet the write itself must still set off the cue.
    line.lblMessages.setText("You Win!");
    EXPECT_EQ(line.fake.sound.played, (std::vector<std::string>{"applause.wav", "applause.wav"}));
}

TEST(MessageLineTest, MessageTimerClearsTheLineAndResumesCallingOncePerStart)
{
    MessageLine line(form1Layout());
    line.lblMessages.setText("No Bingo");
    // The test starts the timer by hand; 2999 ms must leave the text alone and the next one,
    // making 3000, must clear it.
    line.Timer2.setEnabled(true);
    line.fake.scheduler.advance(2999ms);
    EXPECT_EQ(line.lblMessages.text(), "No Bingo");
    EXPECT_FALSE(line.Timer1.enabled());
    line.fake.scheduler.advance(1ms);
    EXPECT_EQ(line.lblMessages.text(), "");
    EXPECT_TRUE(line.Timer1.enabled());
    EXPECT_FALSE(line.Timer2.enabled());

    // No second tick: what is written afterwards stays.
    line.lblMessages.setText("Computer Wins!");
    // Clearing the line started this timer; it is stopped so that the long wait below shows
    // whether Timer2 starts it again.
    line.Timer1.setEnabled(false);
    line.fake.scheduler.advance(9000ms);
    EXPECT_EQ(line.lblMessages.text(), "Computer Wins!");
    EXPECT_FALSE(line.Timer1.enabled());
    EXPECT_TRUE(line.mnuOptions.enabled());
    EXPECT_EQ(line.fake.sound.played, std::vector<std::string>{"haha.wav"});
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/launcher.h"
#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// The order of the members matters: random is built on fake's clock and launcher on both, and they
// are destroyed in reverse.
struct LauncherTest : ::testing::Test {
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    Launcher launcher{fake.platform, random};

    // Runs through the splash to the moment the game window appears, and returns the names of the
    // windows shown so far, splash first.
    std::vector<std::string> shownAfterStart()
    {
        launcher.start();
        fake.scheduler.advance(2500ms);
        return fake.windows.shown;
    }
    // A window the launcher has shown or measured and not closed.
    Form& open(const std::string& name)
    {
        Form* form = fake.windows.openForm(name);
        // Throwing makes the test fail with the window's name rather than go through a null
        // pointer.
        if (form == nullptr)
            throw std::logic_error(name + " is not open");
        return *form;
    }
};

TEST_F(LauncherTest, SplashAppearsAtOnceWithItsSound)
{
    launcher.start();
    // Time has not been advanced, so start() itself must have shown the splash.
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo"}));
    EXPECT_EQ(fake.sound.played, (std::vector<std::string>{"logo.wav"}));
}

TEST_F(LauncherTest, SplashIsCentredBeforeItIsShown)
{
    fake.setScreenPixels(1024, 768);
    fake.windows.frame = {45, 300, 45, 45};
    launcher.start();
    Form& logo = open("frmLogo");
    EXPECT_TRUE(logo.isPlaced());
    // Screen pixels count 15 twips each. The frame adds 300 + 45 = 345 to the height, so top is
    // (11520 - 4440) / 2 = 3540; the sides add 45 + 45 = 90, so left is (15360 - 6780) / 2 = 4290.
    EXPECT_DOUBLE_EQ(logo.top(), (768 * 15 - (4095 + 345)) / 2.0);
    EXPECT_DOUBLE_EQ(logo.left(), (1024 * 15 - (6690 + 90)) / 2.0);
}

TEST_F(LauncherTest, GameWindowComesAt2500msAndNotBefore)
{
    launcher.start();
    // One millisecond short of the tick; the next step lands exactly on it.
    fake.scheduler.advance(2499ms);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo"}));
    fake.scheduler.advance(1ms);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo", "Form1"}));
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmLogo"}));
    EXPECT_EQ(fake.windows.openForm("frmLogo"), nullptr);
}

TEST_F(LauncherTest, OnlyOneGameWindowIsShownAndTheSoundPlaysOnce)
{
    launcher.start();
    // Long enough for 24 splash delays, so a timer left running would show another window.
    fake.scheduler.advance(60000ms);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo", "Form1"}));
    EXPECT_EQ(fake.sound.played, (std::vector<std::string>{"logo.wav"}));
    // The splash timer is off: no game window is to come.
    EXPECT_EQ(launcher.gameWindowToCome(), nullptr);
}

// One screen width, in twips, and the name of the game window expected on it.
struct ScreenCase {
    const char* name;
    double screenWidthTwips;
    const char* expected;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class WindowChoice : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WindowChoice, LargeWindowWhenItsOuterWidthFitsTheScreen)
{
    // Built here because this suite's fixture has no members of its own.
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    Launcher launcher{fake.platform, random};
    fake.windows.frame = {60, 690, 60, 60}; // Form1's outer width: 13035
    fake.windows.screen = {GetParam().screenWidthTwips, 600 * 15};
    launcher.start();
    fake.scheduler.advance(2500ms);
    // Stops the test before shown[1] is read from a list that is too short.
    ASSERT_EQ(fake.windows.shown.size(), 2u);
    EXPECT_EQ(fake.windows.shown[1], GetParam().expected);
    // Form1 is created and loaded either way.
    Form* form1 = fake.windows.openForm("Form1");
    ASSERT_NE(form1, nullptr);
    EXPECT_EQ(form1->label("lblMessages").text(), "Welcome to BINGO!");
}

// Form1 needs 12915 + 60 + 60 = 13035 twips. 800 pixels give 12000, too few, and 1024 give 15360.
// An exact fit counts as fitting; one twip less does not.
INSTANTIATE_TEST_SUITE_P(Screens, WindowChoice,
                         ::testing::Values(ScreenCase{"Width800", 800 * 15, "frmBingo800"},
                                           ScreenCase{"Width1024", 1024 * 15, "Form1"},
                                           ScreenCase{"JustWideEnough", 13035, "Form1"},
                                           ScreenCase{"OneTwipTooNarrow", 13034, "frmBingo800"}),
                         printedName);

// While the splash shows, the window its tick will show is known, for the
// window system to build meanwhile; its load step still waits for the tick.
TEST_P(WindowChoice, TheWindowToComeIsTheOneTheTickShows)
{
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    Launcher launcher{fake.platform, random};
    fake.windows.frame = {60, 690, 60, 60};
    fake.windows.screen = {GetParam().screenWidthTwips, 600 * 15};
    launcher.start();
    // Asked right after start(), before any time passes: the choice is already made.
    Form* toCome = launcher.gameWindowToCome();
    ASSERT_NE(toCome, nullptr);
    EXPECT_EQ(toCome->name(), GetParam().expected);
    // The welcome text is put there by the load step, so its absence shows that the step has not
    // run yet.
    EXPECT_NE(toCome->label("lblMessages").text(), "Welcome to BINGO!");
    Form* form1 = fake.windows.openForm("Form1");
    ASSERT_NE(form1, nullptr) << "Form1 is measured to choose";
    EXPECT_NE(form1->label("lblMessages").text(), "Welcome to BINGO!");
    fake.scheduler.advance(2500ms);
    ASSERT_FALSE(fake.windows.shown.empty()) << "no window shown after the splash";
    EXPECT_EQ(fake.windows.shown.back(), GetParam().expected);
    // Once the tick has shown the window, none is to come.
    EXPECT_EQ(launcher.gameWindowToCome(), nullptr);
}

TEST_F(LauncherTest, GameWindowIsCentredByItsOuterSize)
{
    fake.setScreenPixels(1024, 768);
    fake.windows.frame = {60, 690, 60, 60};
    shownAfterStart();
    Form& form1 = open("Form1");
    // The frame counts here too: top is (11520 - 9210) / 2 = 1155 and left is (15360 - 13035) / 2
    // = 1162.5, hence the comparison as doubles.
    EXPECT_DOUBLE_EQ(form1.top(), (768 * 15 - (8460 + 750)) / 2.0);
    EXPECT_DOUBLE_EQ(form1.left(), (1024 * 15 - (12915 + 120)) / 2.0);
}

TEST_F(LauncherTest, CompactWindowIsCentredToo)
{
    fake.setScreenPixels(800, 600);
    shownAfterStart();
    Form& compact = open("frmBingo800");
    // No frame is set in this test and the expected values add none: top is (9000 - 6405) / 2 =
    // 1297.5, left (12000 - 9495) / 2 = 1252.5.
    EXPECT_DOUBLE_EQ(compact.top(), (600 * 15 - 6405) / 2.0);
    EXPECT_DOUBLE_EQ(compact.left(), (800 * 15 - 9495) / 2.0);
}

TEST_F(LauncherTest, TheGameWindowShownHasRunItsLoadStep)
{
    fake.setScreenPixels(800, 600);
    shownAfterStart();
    Form& compact = open("frmBingo800");
    EXPECT_EQ(compact.label("lblMessages").text(), "Welcome to BINGO!");
    EXPECT_EQ(compact.labels("lblCard2")[12].backColour(), palette(9));
}

TEST_F(LauncherTest, ExitClosesEveryWindowAndEndsTheProgram)
{
    fake.setScreenPixels(800, 600);
    shownAfterStart();
    // Exit is the third item of the game menu.
    open("frmBingo800").menu("mnuGame").items()[2].click();
    // frmLogo was closed by the tick and the rest by the exit. Form1 is among them although this
    // screen never showed it, because it was opened to be measured.
    EXPECT_EQ(fake.windows.closed,
              (std::vector<std::string>{"frmLogo", "frmMain", "Form1", "frmBingo800"}));
    EXPECT_EQ(fake.windows.programEnds, 1);
}

TEST_F(LauncherTest, ClosingTheGameWindowEndsTheProgram)
{
    shownAfterStart();
    open("Form1").closeRequested();
    // frmBingo800 is missing because Form1 fitted and the compact window was not opened.
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmLogo", "frmMain", "Form1"}));
    EXPECT_EQ(fake.windows.programEnds, 1);
}

// SIGTERM or SIGINT, during the splash or a game: everything closes once.
TEST_F(LauncherTest, AskedToEndDuringTheSplashOrAGameClosesEveryWindowOnce)
{
    launcher.start();
    launcher.endProgram();
    // The splash is still open here, so it is closed by the ending itself and comes after frmMain;
    // in the game below the tick has closed it first.
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmMain", "frmLogo"}));
    EXPECT_EQ(fake.windows.programEnds, 1);

    // A fresh platform starts with empty lists, so windows closed in the first half cannot be
    // counted in the second.
    FakePlatform later;
    Launcher playing{later.platform, random};
    playing.start();
    later.scheduler.advance(2500ms);
    playing.endProgram();
    EXPECT_EQ(later.windows.closed, (std::vector<std::string>{"frmLogo", "frmMain", "Form1"}));
    EXPECT_EQ(later.windows.programEnds, 1);
}

} // namespace

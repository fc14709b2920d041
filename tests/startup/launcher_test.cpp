#include "startup/launcher.h"
#include "window/testing/fake_platform.h"

#include <gtest/gtest.h>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

struct LauncherTest : ::testing::Test {
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    Launcher launcher{fake.platform, random};

    std::vector<std::string> shownAfterStart()
    {
        launcher.start();
        fake.scheduler.advance(2500ms);
        return fake.windows.shown;
    }
};

TEST_F(LauncherTest, SplashAppearsAtOnceWithItsSound)
{
    launcher.start();
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo"}));
    EXPECT_EQ(fake.sound.played, (std::vector<std::string>{"logo.wav"}));
    EXPECT_FALSE(launcher.frmMain().isShown());
}

TEST_F(LauncherTest, SplashIsCentredBeforeItIsShown)
{
    fake.setScreenPixels(1024, 768);
    fake.windows.frame = {45, 300, 45, 45};
    launcher.start();
    Form& logo = *launcher.frmLogo();
    EXPECT_TRUE(logo.isPlaced());
    EXPECT_DOUBLE_EQ(logo.top(), (768 * 15 - (4095 + 345)) / 2.0);
    EXPECT_DOUBLE_EQ(logo.left(), (1024 * 15 - (6690 + 90)) / 2.0);
}

TEST_F(LauncherTest, GameWindowComesAt2500msAndNotBefore)
{
    launcher.start();
    fake.scheduler.advance(2499ms);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo"}));
    fake.scheduler.advance(1ms);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo", "Form1"}));
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmLogo"}));
    EXPECT_EQ(launcher.frmLogo(), nullptr);
}

TEST_F(LauncherTest, OnlyOneGameWindowIsShownAndTheSoundPlaysOnce)
{
    launcher.start();
    fake.scheduler.advance(60000ms);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"frmLogo", "Form1"}));
    EXPECT_EQ(fake.sound.played, (std::vector<std::string>{"logo.wav"}));
    EXPECT_FALSE(launcher.frmMain().timer("tmrLogoTimer").enabled());
}

struct ScreenCase {
    double screenWidthTwips;
    const char* expected;
};

class WindowChoice : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WindowChoice, LargeWindowWhenItsOuterWidthFitsTheScreen)
{
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    Launcher launcher{fake.platform, random};
    fake.windows.frame = {60, 690, 60, 60}; // Form1's outer width: 13035
    fake.windows.screen = {GetParam().screenWidthTwips, 600 * 15};
    launcher.start();
    fake.scheduler.advance(2500ms);
    ASSERT_EQ(fake.windows.shown.size(), 2u);
    EXPECT_EQ(fake.windows.shown[1], GetParam().expected);
    // Form1 is created and loaded either way.
    ASSERT_NE(launcher.form1(), nullptr);
    EXPECT_TRUE(launcher.form1()->form.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowChoice,
                         ::testing::Values(ScreenCase{800 * 15, "frmBingo800"},
                                           ScreenCase{1024 * 15, "Form1"},
                                           ScreenCase{13035, "Form1"},
                                           ScreenCase{13034, "frmBingo800"}));

TEST_F(LauncherTest, GameWindowIsCentredByItsOuterSize)
{
    fake.setScreenPixels(1024, 768);
    fake.windows.frame = {60, 690, 60, 60};
    shownAfterStart();
    Form& form1 = launcher.form1()->form;
    EXPECT_DOUBLE_EQ(form1.top(), (768 * 15 - (8460 + 750)) / 2.0);
    EXPECT_DOUBLE_EQ(form1.left(), (1024 * 15 - (12915 + 120)) / 2.0);
}

TEST_F(LauncherTest, CompactWindowIsCentredToo)
{
    fake.setScreenPixels(800, 600);
    shownAfterStart();
    Form& compact = launcher.frmBingo800()->form;
    EXPECT_DOUBLE_EQ(compact.top(), (600 * 15 - 6405) / 2.0);
    EXPECT_DOUBLE_EQ(compact.left(), (800 * 15 - 9495) / 2.0);
}

class GameWindowLoad : public ::testing::TestWithParam<int> {};

TEST_P(GameWindowLoad, MarksEveryFreeCentreWelcomesAndShowsTheSingleBingoDemo)
{
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    Launcher launcher{fake.platform, random};
    fake.setScreenPixels(GetParam(), GetParam() * 3 / 4);
    launcher.start();
    fake.scheduler.advance(2500ms);
    GameWindow& window = GetParam() >= 1024 ? *launcher.form1() : *launcher.frmBingo800();
    const auto cards = window.allCards();
    EXPECT_EQ(cards.size(), GetParam() >= 1024 ? 5u : 3u);
    for (auto* card : cards) {
        EXPECT_EQ((*card)[12].backColour(), palette(9));
        EXPECT_EQ((*card)[12].text(), "");
        EXPECT_EQ((*card)[11].backColour(), windowBackground);
    }
    EXPECT_EQ(window.lblMessages.text(), "Welcome to BINGO!");
    for (int square = 0; square < 25; ++square)
        EXPECT_EQ(window.lblDemo[square].backColour(),
                  square >= 5 && square <= 9 ? palette(9) : windowBackground)
            << square;
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_EQ(window.lstTemp.listCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, GameWindowLoad, ::testing::Values(1024, 800));

TEST_F(LauncherTest, ExitClosesEveryWindowAndEndsTheProgram)
{
    fake.setScreenPixels(800, 600);
    shownAfterStart();
    launcher.frmBingo800()->mnuGameItem[2].click();
    EXPECT_EQ(fake.windows.closed,
              (std::vector<std::string>{"frmLogo", "frmMain", "Form1", "frmBingo800"}));
    EXPECT_EQ(fake.windows.programEnds, 1);
}

TEST_F(LauncherTest, ClosingTheGameWindowEndsTheProgram)
{
    shownAfterStart();
    launcher.form1()->form.closeRequested();
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"frmLogo", "frmMain", "Form1"}));
    EXPECT_EQ(fake.windows.programEnds, 1);
}

} // namespace

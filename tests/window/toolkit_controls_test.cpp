/*
 * Checks how the controls of the main form behave when code sets them or a user clicks them. Each
 * test builds the form from its real layout on a fake platform, fetches controls by name, and
 * reads back their state or counts the handler calls. The fake records which windows were shown
 * and closed, and its scheduler moves time by hand. Start values expected here, such as a disabled
 * button or a hidden frame, come from the layout, so a change there can fail these tests.
 */
#include "window/layout/form_layout.h"
#include "window/testing/fake_platform.h"
#include "window/toolkit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bingo;

namespace {

// The order of the members matters: the form is built from the fake's platform, so the fake must
// be constructed first and destroyed last.
struct ControlsTest : ::testing::Test {
    FakePlatform fake;
    Form form1{form1Layout(), fake.platform};
};

TEST_F(ControlsTest, ChangeHandlerRunsBeforeTheSetReturnsOnEverySet)
{
    Label& line = form1.label("lblMessages");
    std::vector<std::string> seen;
    line.onChange = [&] { seen.push_back(line.text()); };
    line.setText("You Win!");
    ASSERT_EQ(seen, (std::vector<std::string>{"You Win!"}));
    // Setting the same text again still calls the handler, so code that hangs on onChange may
    // count on one call per set, not per difference.
    line.setText("You Win!");
    line.setText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"You Win!", "You Win!", ""}));
}

TEST_F(ControlsTest, ColoursReadBackExactlyAndStartAtTheirDesignValues)
{
    Label& cell = form1.labels("lblCard1")[3];
    EXPECT_EQ(cell.foreColour(), windowText);
    EXPECT_EQ(cell.backColour(), windowBackground);
    cell.setBackColour(palette(9));
    cell.setForeColour(palette(15));
    EXPECT_EQ(cell.backColour(), palette(9));
    EXPECT_EQ(cell.foreColour(), palette(15));
    // This cell starts as fixed white, which is a different value from windowBackground even if
    // the two look alike.
    EXPECT_EQ(form1.labels("lblCard1")[12].backColour(), Colour::rgb(255, 255, 255));
}

TEST_F(ControlsTest, LabelKeepsItsOwnVisibleFlagWhateverItsFrameShows)
{
    Label& cell = form1.labels("lblCard3")[0];
    EXPECT_FALSE(form1.frame("fraCard3").visible());
    EXPECT_TRUE(cell.visible());
    // A label's own flag and its frame's are separate: visible gives the label's flag, while
    // isShown needs both to be on.
    EXPECT_FALSE(cell.isShown());
    form1.frame("fraCard3").setVisible(true);
    EXPECT_TRUE(cell.isShown());
    cell.setVisible(false);
    EXPECT_FALSE(cell.visible());
    EXPECT_FALSE(cell.isShown());
}

TEST_F(ControlsTest, OnlyAShownLabelTakesClicks)
{
    int clicks = 0;
    Label& shown = form1.labels("lblCard1")[0];
    Label& inHiddenFrame = form1.labels("lblCard4")[0];
    Label& hidden = form1.labels("lblDrawnNos")[0];
    for (Label* label : {&shown, &inHiddenFrame, &hidden}) {
        label->onClick = [&] { ++clicks; };
        label->click();
    }
    // Only the first label counts. The second is on a hidden frame and the third is not shown
    // either, so click on them leaves the handler uncalled.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, DisabledButtonTakesNoClicks)
{
    Button& bingo = form1.button("cmdBingo");
    int clicks = 0;
    bingo.onClick = [&] { ++clicks; };
    bingo.click();
    EXPECT_EQ(clicks, 0);
    bingo.setEnabled(true);
    bingo.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bingo.text(), "Bingo");
}

TEST_F(ControlsTest, ItemsOfADisabledMenuAreOutOfReach)
{
    Menu& options = form1.menu("mnuOptions");
    MenuItem& cover = options.items()[9];
    int clicks = 0;
    cover.onClick = [&] { ++clicks; };
    options.setEnabled(false);
    EXPECT_FALSE(cover.isReachable());
    // Dropped, not kept for later: after the menu is enabled again only the second click counts,
    // giving one.
    cover.click();
    options.setEnabled(true);
    cover.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, CheckMarksReadBackAsSet)
{
    auto& items = form1.menu("mnuOptions").items();
    EXPECT_TRUE(items[0].checked());
    items[0].setChecked(false);
    items[4].setChecked(true);
    EXPECT_FALSE(items[0].checked());
    EXPECT_TRUE(items[4].checked());
}

TEST_F(ControlsTest, ControlArraysAreIndexedFromZero)
{
    struct Expected {
        const char* name;
        int count;
    };
    for (auto [name, count] : {Expected{"lblComp", 25}, Expected{"lblCard4", 25},
                               Expected{"lblDrawnNos", 75}, Expected{"lblDemo", 25},
                               Expected{"Label2", 30}}) {
        auto& array = form1.labels(name);
        EXPECT_EQ(array.lowerBound(), 0) << name;
        // Bounds are inclusive, so an array of 25 runs from 0 to 24.
        EXPECT_EQ(array.upperBound(), count - 1) << name;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(array[i].index(), i) << name;
    }
    // The text is one more than the index: the label at 74 reads "75".
    EXPECT_EQ(form1.labels("lblDrawnNos")[74].text(), "75");
    EXPECT_EQ(form1.menu("mnuOptions").items().upperBound(), 9);
}

TEST_F(ControlsTest, HiddenListIsFirstInFirstOut)
{
    HiddenList& list = form1.list("lstTemp");
    EXPECT_EQ(list.listCount(), 0);
    for (const char* text : {"42", "7", "75"})
        list.addItem(text);
    EXPECT_EQ(list.item(0), "42");
    // Removing an item moves the later ones down, so taking item 0 again and again empties the
    // list in the order it was filled.
    list.removeItem(0);
    EXPECT_EQ(list.item(0), "7");
    EXPECT_EQ(list.listCount(), 2);
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
}

TEST_F(ControlsTest, ObserverHearsOfEverySet)
{
    Label& letter = form1.label("Label3");
    int heard = 0;
    letter.setObserver([&] { ++heard; });
    letter.setText("B");
    letter.setForeColour(palette(0));
    letter.setBackColour(palette(15));
    letter.setVisible(false);
    EXPECT_EQ(heard, 4);
}

TEST_F(ControlsTest, LoadStepRunsOnceWhenFirstShownOrMeasured)
{
    int loads = 0;
    form1.onLoad = [&] { ++loads; };
    // Measuring comes first here, so this call runs the load step and neither show repeats it. The
    // second show of a form already on screen adds no entry to the shown list either.
    form1.outerWidth();
    form1.show();
    form1.show();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fake.windows.shown, (std::vector<std::string>{"Form1"}));
}

TEST_F(ControlsTest, OuterSizeIsTheClientAreaPlusTheFrame)
{
    fake.windows.frame = {60, 690, 60, 60};
    // The width gains 60 + 60 = 120 and the height 690 + 60 = 750, which makes 13035 by 9210.
    EXPECT_EQ(form1.outerWidth(), 12915 + 120);
    EXPECT_EQ(form1.outerHeight(), 8460 + 750);
}

TEST_F(ControlsTest, UnloadStopsTheWindowsTimers)
{
    Timer& timer = form1.timer("Timer1");
    timer.setEnabled(true);
    int ticks = 0;
    timer.onTick = [&] { ++ticks; };
    // The timer is still enabled at this point, so it is the unload that must keep it silent
    // through the 20000 ms that follow.
    form1.unload();
    fake.scheduler.advance(std::chrono::milliseconds(20000));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(fake.windows.closed, (std::vector<std::string>{"Form1"}));
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of widget follows its control, and input reaches the controls
// the way a player's mouse and keys would.
#include "tests/support/qt_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>

using namespace bingo;

namespace {

// Drives one shown Form1 from both ends. In one direction a test sets a control in form and looks
// at the widget of the same name in window; in the other it sends a click, key or close request to
// the window and counts what arrives at the control's handler. The control is the one that holds
// the state: widgets show it and report input, but do not change it by themselves. The last tests
// cover the end of a window, when the controls live on without it.
struct Binding : QtFixture {
    Form& form = make(form1Layout().form);
    FormWindow& window = show(form);

    // A press and release of the left button where a player would click:
    // Qt finds the widget under the point, as on a real screen.
    void clickAt(QWidget& target)
    {
        // The click is sent to the window as a whole, so the point has to be turned from the
        // target's coordinates into the window's.
        const QPoint centre = target.mapTo(&window, target.rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    }

    // Reads the colour from the label's own palette, so no rendering is needed.
    QColor drawn(QLabel& label, QPalette::ColorRole role) { return label.palette().color(role); }
};

TEST_F(Binding, CellShowsEachNewTextAndColour)
{
    Label& cell = form.labels("lblCard1")[3];
    auto& widgetOfCell = widget<QLabel>(window, "lblCard1(3)");
    cell.setText("42");
    cell.setBackColour(palette(9));
    cell.setForeColour(palette(15));
    EXPECT_EQ(widgetOfCell.text(), "42");
    EXPECT_EQ(drawn(widgetOfCell, QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(drawn(widgetOfCell, QPalette::WindowText), QColor(255, 255, 255));
    // windowBackground is not a palette entry but stands for the window's own background, which
    // must come out as the classic colour.
    cell.setBackColour(windowBackground);
    EXPECT_EQ(drawn(widgetOfCell, QPalette::Window), classicWindowBackground);
}

// Qt would give a focusable label a rich-text document at each new text.
TEST_F(Binding, CellTakesANewTextAsPlainTextAndStillTakesTheFocus)
{
    auto& shown = widget<QLabel>(window, "lblCard1(3)");
    const Qt::FocusPolicy policy = shown.focusPolicy();
    // Without this check a label that never took the focus would pass the comparison at the end.
    ASSERT_NE(policy, Qt::NoFocus);
    form.labels("lblCard1")[3].setText("42");
    EXPECT_EQ(shown.text(), "42");
    EXPECT_EQ(shown.findChild<QTextDocument*>(), nullptr);
    EXPECT_EQ(shown.focusPolicy(), policy);
}

TEST_F(Binding, BoardNumberAppearsAndGoesWithItsLabel)
{
    Label& number = form.labels("lblDrawnNos")[41];
    auto& shown = widget<QLabel>(window, "lblDrawnNos(41)");
    // Board numbers start hidden, so the widget has to take the control's flag when it is made and
    // not only when it changes.
    EXPECT_FALSE(shown.isVisible());
    number.setVisible(true);
    EXPECT_TRUE(shown.isVisible());
    number.setVisible(false);
    EXPECT_FALSE(shown.isVisible());
}

TEST_F(Binding, HidingACardFrameHidesItsCellsAndShowingItBringsThemBack)
{
    auto& frame = widget<QGroupBox>(window, "fraCard3");
    auto& cell = widget<QLabel>(window, "lblCard3(0)");
    // The cell itself is never hidden or shown here. Qt counts a widget as visible only if its
    // parents are too, so it follows its frame.
    EXPECT_FALSE(cell.isVisible());
    form.frame("fraCard3").setVisible(true);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(cell.isVisible());
    form.frame("fraCard3").setVisible(false);
    EXPECT_FALSE(cell.isVisible());
}

TEST_F(Binding, ButtonShowsItsTextAndEnabledFlag)
{
    auto& button = widget<QPushButton>(window, "cmdPauseResume");
    form.button("cmdPauseResume").setText("Resume");
    form.button("cmdPauseResume").setEnabled(true);
    EXPECT_EQ(button.text(), "Resume");
    EXPECT_TRUE(button.isEnabled());
    form.button("cmdPauseResume").setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(Binding, MenuItemShowsItsCheckMark)
{
    auto& action = widget<QAction>(window, "mnuOptionsItem(4)");
    MenuItem& item = form.menu("mnuOptions").items()[4];
    item.setChecked(true);
    EXPECT_TRUE(action.isChecked());
    item.setChecked(false);
    EXPECT_FALSE(action.isChecked());
    // Changing the check mark must leave the item's enabled state alone.
    EXPECT_TRUE(action.isEnabled());
}

TEST_F(Binding, DisabledMenuIsGreyedAndCannotBeOpened)
{
    auto& options = widget<QMenu>(window, "mnuOptions");
    auto* bar = qobject_cast<QMenuBar*>(window.menuWidget());
    ASSERT_NE(bar, nullptr);
    form.menu("mnuOptions").setEnabled(false);
    EXPECT_FALSE(options.menuAction()->isEnabled());
    // Taken while the menu is disabled and used again below. The same click then opens it, which
    // proves that the first one hit the title and was refused.
    const QPoint title = bar->mapTo(&window, bar->actionGeometry(options.menuAction()).center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, title);
    EXPECT_FALSE(options.isVisible());

    form.menu("mnuOptions").setEnabled(true);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, title);
    EXPECT_TRUE(options.isVisible());
    // Closes the popup so that it does not stay open and catch input after the test.
    options.hide();
}

TEST_F(Binding, ClickOnAVisibleCellReachesItsLabel)
{
    int clicks = 0;
    form.labels("lblCard1")[7].onClick = [&] { ++clicks; };
    clickAt(widget<QLabel>(window, "lblCard1(7)"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Binding, ClickOnACellOfAHiddenCardReachesNothing)
{
    int clicks = 0;
    form.labels("lblCard3")[7].onClick = [&] { ++clicks; };
    // Shown for a moment only to find out where the cell lies; the click itself comes after the
    // frame is hidden again.
    form.frame("fraCard3").setVisible(true);
    auto& cell = widget<QLabel>(window, "lblCard3(7)");
    const QPoint where = cell.mapTo(&window, cell.rect().center());
    form.frame("fraCard3").setVisible(false);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, where);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Binding, ClickWhereAHiddenBoardNumberStandsReachesNothing)
{
    int clicks = 0;
    form.labels("lblDrawnNos")[0].onClick = [&] { ++clicks; };
    // The label starts hidden, so Qt gives the click to whatever lies under that point and not to
    // the label.
    clickAt(widget<QLabel>(window, "lblDrawnNos(0)"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Binding, DisabledButtonTakesNoClickAndAnEnabledOneDoes)
{
    int clicks = 0;
    form.button("cmdBingo").onClick = [&] { ++clicks; };
    auto& button = widget<QPushButton>(window, "cmdBingo");
    // The button is disabled at the start. The same click is repeated once it is enabled, so the
    // final count of 1 shows that the first was dropped and not delayed.
    clickAt(button);
    EXPECT_EQ(clicks, 0);
    form.button("cmdBingo").setEnabled(true);
    clickAt(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Binding, ChosenMenuItemLeavesItsCheckMarkToTheControl)
{
    MenuItem& checked = form.menu("mnuOptions").items()[0];
    MenuItem& unchecked = form.menu("mnuOptions").items()[1];
    int clicks = 0;
    checked.onClick = [&] { ++clicks; };
    unchecked.onClick = [&] { ++clicks; };
    // Qt flips a checkable action when it is triggered. The handlers here only count, so item 0
    // must stay checked and item 1 unchecked: the binding restores the mark that the control
    // holds.
    widget<QAction>(window, "mnuOptionsItem(0)").trigger();
    widget<QAction>(window, "mnuOptionsItem(1)").trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(widget<QAction>(window, "mnuOptionsItem(0)").isChecked());
    EXPECT_FALSE(widget<QAction>(window, "mnuOptionsItem(1)").isChecked());
}

TEST_F(Binding, CheckMarkSetByTheClickHandlerIsShown)
{
    MenuItem& item = form.menu("mnuSpeed").items()[1];
    // Here the handler does change the control, and the action must end up with that mark, without
    // Qt's own flip being added to it. Two triggers go on and then off again.
    item.onClick = [&] { item.setChecked(!item.checked()); };
    auto& action = widget<QAction>(window, "mnuSpeeditem(1)");
    action.trigger();
    EXPECT_TRUE(item.checked());
    EXPECT_TRUE(action.isChecked());
    action.trigger();
    EXPECT_FALSE(action.isChecked());
}

TEST_F(Binding, CtrlNChoosesNew)
{
    int news = 0;
    form.menu("mnuGame").items()[0].onClick = [&] { ++news; };
    // A shortcut works only in the active window, so the key has to wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(news, 1);
}

TEST_F(Binding, CloseBoxAsksTheGameAndLeavesTheWindowOpen)
{
    int requests = 0;
    // The handler only counts and does not unload the form, so the close request must be turned
    // down and the window stay.
    form.onClose = [&] { ++requests; };
    window.close();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Binding, WindowClosedFromItsOwnCloseBoxGoesAwaySafely)
{
    // QPointer becomes null when the widget is deleted, which tells a hidden window from one that
    // is gone.
    QPointer<QWidget> watched(&window);
    // Unloads the form while the window is still inside its own close event; deleting the widget
    // on the spot would pull it away from under the running call.
    form.onClose = [&] { form.unload(); };
    window.close();
    EXPECT_FALSE(watched->isVisible());
    EXPECT_EQ(qt.windows().windowOf(form), nullptr);
    // The window is hidden and forgotten at once, but its deletion waits for the event loop, which
    // runs here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(Binding, ClosedWindowNoLongerFollowsItsControls)
{
    auto& cell = widget<QLabel>(window, "lblCard1(3)");
    // The widget may go at any time after the unload, so it is watched and not only referred to.
    // No events are processed in this test, so it is still there for the last check.
    QPointer<QLabel> watched(&cell);
    form.unload();
    form.labels("lblCard1")[3].setText("9"); // must not reach a widget being destroyed
    EXPECT_NE(watched->text(), "9");
}

} // namespace

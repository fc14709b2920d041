// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard and the mouse on the game window, as a player uses them:
// clicks as on the desktop, Tab between the buttons and the cards, arrows
// between the cells of a card, Space and Enter as a click.
#include "tests/support/qt_fixture.h"

#include <QLabel>
#include <QPushButton>

using namespace bingo;

namespace {

struct Input : QtFixture {
    Form& form = make(form1Layout().form);
    FormWindow& window = show(form);
    std::map<std::string, int> clicks;

    Input()
    {
        for (const char* card : {"lblCard1", "lblCard2", "lblCard3", "lblCard4"})
            for (int i = 0; i < 25; ++i)
                form.labels(card)[i].onClick = [this, card, i] {
                    ++clicks[std::string(card) + "(" + std::to_string(i) + ")"];
                };
        for (const char* button : {"cmdPauseResume", "cmdBingo"})
            form.button(button).onClick = [this, button] { ++clicks[button]; };
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLabel& cell(const char* name) { return widget<QLabel>(window, name); }
    QPoint centreOf(QWidget& target) { return target.mapTo(&window, target.rect().center()); }
    std::string focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "" : focus->objectName().toStdString();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void enableButtons()
    {
        form.button("cmdPauseResume").setEnabled(true);
        form.button("cmdBingo").setEnabled(true);
    }
};

TEST_F(Input, PressAndReleaseOnOneCellIsOneClick)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(cell("lblCard1(7)")));
    EXPECT_EQ(clicks["lblCard1(7)"], 1);
}

TEST_F(Input, DoubleClickIsOneClick)
{
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(cell("lblCard1(7)")));
    EXPECT_EQ(clicks["lblCard1(7)"], 1);
    // The toolkit's next press after the double click is a click again.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(cell("lblCard1(7)")),
                      1000);
    EXPECT_EQ(clicks["lblCard1(7)"], 2);
}

TEST_F(Input, QuickClicksEachCountOnTheirOwnCellAndAQuickDoubleClickOnce)
{
    // Clicks 2 ms apart, each press straight on its cell with no motion
    // before it, as a fast hand or a busy desktop delivers them; the
    // toolkit itself decides which press is the second of a double click.
    // QTest's own clicks wait out the double-click interval, so these are
    // handed to Qt with their times.
    const std::vector<std::pair<const char*, int>> pressesOnCells = {
        {"lblCard1(7)", 1}, {"lblCard1(8)", 1}, {"lblCard1(13)", 2}, {"lblCard1(14)", 3},
        {"lblCard1(0)", 1}, {"lblCard1(24)", 2}, {"lblCard1(7)", 1}};
    int time = 1 << 30; // past the times of QTest's own events
    const auto send = [&](QPoint at, Qt::MouseButtons held, QEvent::Type type) {
        qt_handleMouseEvent(window.windowHandle(), at, window.mapToGlobal(at), held,
                            Qt::LeftButton, type, {}, time);
    };
    std::map<std::string, int> expected;
    for (const auto& [name, presses] : pressesOnCells) {
        const QPoint at = centreOf(cell(name));
        for (int i = 0; i < presses; ++i) {
            send(at, Qt::LeftButton, QEvent::MouseButtonPress);
            send(at, Qt::NoButton, QEvent::MouseButtonRelease);
            time += 2;
        }
        // The second press of each pair on one cell is a double click.
        expected[name] += (presses + 1) / 2;
    }
    EXPECT_EQ(clicks, expected);
}

TEST_F(Input, PressDraggedOffTheCellIsNoClick)
{
    const QPoint on = centreOf(cell("lblCard1(7)"));
    const QPoint off = centreOf(cell("lblCard1(8)"));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, on);
    QTest::mouseMove(window.windowHandle(), off);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, off);
    EXPECT_EQ(clicks["lblCard1(7)"], 0);
    EXPECT_EQ(clicks["lblCard1(8)"], 0);
}

TEST_F(Input, TabGoesFromButtonToButtonAndCardToCardAndShiftTabBack)
{
    enableButtons();
    widget<QPushButton>(window, "cmdPauseResume").setFocus();
    std::vector<std::string> order{focused()};
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        order.push_back(focused());
    }
    // Cards 3 and 4 are hidden; each card is entered at its first cell.
    EXPECT_EQ(order, (std::vector<std::string>{"cmdPauseResume", "cmdBingo", "lblCard1(0)",
                                               "lblCard2(0)", "cmdPauseResume"}));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "lblCard2(0)");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "lblCard1(0)");
}

TEST_F(Input, ShownCardsJoinTheTabChainAndHiddenOnesLeaveIt)
{
    form.frame("fraCard3").setVisible(true);
    cell("lblCard2(0)").setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "lblCard3(0)");
    form.frame("fraCard3").setVisible(false);
    EXPECT_NE(focused().rfind("lblCard3", 0), 0u);
    cell("lblCard2(0)").setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "lblCard1(0)"); // the buttons are disabled before a game
}

TEST_F(Input, ArrowsMoveBetweenTheCellsOfACardAndStopAtItsEdges)
{
    cell("lblCard1(0)").setFocus();
    struct Step {
        Qt::Key key;
        const char* reaches;
    };
    // Cell index is 5 x column + row: right is the next column, down the next row.
    for (const Step& step : {Step{Qt::Key_Up, "lblCard1(0)"}, Step{Qt::Key_Left, "lblCard1(0)"},
                             Step{Qt::Key_Right, "lblCard1(5)"}, Step{Qt::Key_Down, "lblCard1(6)"},
                             Step{Qt::Key_Right, "lblCard1(11)"}, Step{Qt::Key_Left, "lblCard1(6)"},
                             Step{Qt::Key_Up, "lblCard1(5)"}}) {
        key(step.key);
        EXPECT_EQ(focused(), step.reaches);
    }
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Right);
        key(Qt::Key_Down);
    }
    EXPECT_EQ(focused(), "lblCard1(24)");
}

TEST_F(Input, CardIsEnteredAgainAtTheCellLastFocused)
{
    cell("lblCard1(0)").setFocus();
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "lblCard2(0)");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "lblCard1(6)");
}

TEST_F(Input, SpaceAndEnterOnACellClickItOncePerPress)
{
    cell("lblCard2(13)").setFocus();
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks["lblCard2(13)"], 3);
    // A key held down repeats, but it is one press.
    QTest::keyPress(&cell("lblCard2(13)"), Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&cell("lblCard2(13)"), &repeat);
    QTest::keyRelease(&cell("lblCard2(13)"), Qt::Key_Space);
    EXPECT_EQ(clicks["lblCard2(13)"], 4);
}

TEST_F(Input, EnterOrSpaceOnAFocusedButtonPressesIt)
{
    enableButtons();
    widget<QPushButton>(window, "cmdBingo").setFocus();
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    key(Qt::Key_Space);
    EXPECT_EQ(clicks["cmdBingo"], 3);
}

TEST_F(Input, ComputerCellsAndBoardLabelsTakeNoFocus)
{
    for (const char* name : {"lblComp(0)", "lblComp(12)", "lblDrawnNos(0)", "lblDemo(0)", "lblMessages"})
        EXPECT_EQ(widget<QLabel>(window, name).focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(Input, FocusMovedByAKeyIsAnOutlineThatLeavesTheCellsColours)
{
    Label& control = form.labels("lblCard1")[3];
    control.setText("9");
    control.setBackColour(palette(9));
    control.setForeColour(palette(15));
    QLabel& shown = cell("lblCard1(3)");
    const QPalette before = shown.palette();
    const QImage unfocused = shown.grab().toImage();
    cell("lblCard1(2)").setFocus();
    key(Qt::Key_Down);
    ASSERT_TRUE(shown.hasFocus());
    const QImage focused = shown.grab().toImage();
    EXPECT_EQ(shown.palette(), before);
    EXPECT_EQ(control.backColour(), palette(9));
    EXPECT_EQ(control.foreColour(), palette(15));
    // The outline is drawn in the text colour near the edge; the cell's
    // middle and its corners stay as they were.
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            changed += focused.pixel(x, y) != unfocused.pixel(x, y);
    EXPECT_GT(changed, 20);
    int outlineDots = 0;
    for (int y = 3; y < focused.height() - 3; ++y) {
        EXPECT_EQ(QColor(focused.pixel(0, y)), QColor(0, 0, 255)) << "edge, row " << y;
        outlineDots += QColor(focused.pixel(2, y)) == QColor(255, 255, 255);
    }
    EXPECT_GT(outlineDots, 5);
    const QPoint middle = focused.rect().center();
    EXPECT_EQ(focused.pixel(middle.x() - 8, middle.y()), unfocused.pixel(middle.x() - 8, middle.y()));
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A command's handler may set a control many times (New sets each cell four
// times and shows and hides the whole board); its widget follows once, with
// the last value, when the handler is done. SIGTERM and SIGINT reach the
// program through its event loop.
#include "tests/support/qt_fixture.h"
#include "window/shell/qt/quit_signals.h"

#include <QAction>
#include <QLabel>

#include <csignal>

using namespace bingo;

namespace {

struct Batching : QtFixture {
    Form& form = make(form1Layout().form);
    FormWindow& window = show(form);
    MenuItem& newItem = form.menu("mnuGame").items()[0];
    QAction& newAction = widget<QAction>(window, "mnuGameItem(0)");
    Label& cell = form.labels("lblCard1")[3];
    QLabel& cellWidget = widget<QLabel>(window, "lblCard1(3)");
    Label& board = form.labels("lblDrawnNos")[41];
    QLabel& boardWidget = widget<QLabel>(window, "lblDrawnNos(41)");
};

TEST_F(Batching, WidgetsShowWhatTheCommandLeftOnceItIsDone)
{
    QString textDuring;
    bool boardShownDuring = true;
    newItem.onClick = [&] {
        cell.setText("");
        cell.setText("42");
        cell.setBackColour(palette(9));
        board.setVisible(true);
        board.setVisible(false);
        board.setVisible(true);
        textDuring = cellWidget.text();
        boardShownDuring = boardWidget.isVisible();
    };
    newAction.trigger();
    EXPECT_NE(textDuring, "42");
    EXPECT_FALSE(boardShownDuring);
    EXPECT_EQ(cellWidget.text(), "42");
    EXPECT_EQ(cellWidget.palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(boardWidget.isVisible());
}

TEST_F(Batching, ACommandThatClosesTheWindowLeavesNothingToFollow)
{
    newItem.onClick = [&] {
        cell.setText("42");
        form.unload();
    };
    newAction.trigger();
    EXPECT_EQ(qt.windows().windowOf(form), nullptr);
    EXPECT_NE(cellWidget.text(), "42");
}

TEST(QuitSignalsTest, EachSignalEndsTheGameOnceThroughTheEventLoop)
{
    for (int number : {SIGTERM, SIGINT}) {
        int quits = 0;
        QuitSignals quitSignals([&] { ++quits; });
        std::raise(number);
        std::raise(number);
        EXPECT_EQ(quits, 0) << "the handler must not run game code";
        QCoreApplication::processEvents();
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(quitSignals.caught(), number);
    }
}

} // namespace

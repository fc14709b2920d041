// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the game window: names and states in the
// game's words. (The offscreen platform has no accessibility bridge, so the
// events that carry calls and messages are heard over AT-SPI by the
// end-to-end test.)
#include "tests/support/qt_fixture.h"

#include "window/qt/accessible_names.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace bingo;

namespace {

// Checks the spoken words at two levels: first cellName() alone, fed with plain values, then the
// names that Qt's accessibility interfaces give for the widgets of a shown Form1. In the second
// part a test changes a control through form and reads the result from the widget of the same name
// in window, so an expectation covers the whole way from control to spoken text. No step refreshes
// anything in between: a name or state has to be right as soon as the control has changed.
struct CellWording {
    const char* name;
    const char* card;
    int index;
    const char* number;
    bool marked;
    const char* says;
};

void PrintTo(const CellWording& c, std::ostream* os) { *os << c.name; }

struct CellNames : ::testing::TestWithParam<CellWording> {};

TEST_P(CellNames, SayCardColumnNumberAndState)
{
    const CellWording& c = GetParam();
    EXPECT_EQ(cellName(c.card, c.index, c.number, c.marked), c.says);
}

// The column letter comes from index / 5, as cells run down the columns: 0 gives B, 12 gives N, 17
// gives G and 24 gives O. A marked cell without a number is "free" only in the centre, index 12;
// at 17 the same values read "marked".
INSTANTIATE_TEST_SUITE_P(
    Wording, CellNames,
    ::testing::Values(CellWording{"Marked", "Card 1", 0, "7", true, "Card 1, B 7, marked"},
                      CellWording{"Unmarked", "Card 3", 24, "75", false, "Card 3, O 75, unmarked"},
                      CellWording{"FreeCentre", "Computer", 12, "", true, "Computer, N, free"},
                      CellWording{"BlankBeforeAnyGame", "Card 2", 17, "", false, "Card 2, G, blank"},
                      CellWording{"BlankButMarked", "Card 2", 17, "", true, "Card 2, G, marked"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Accessibility : QtFixture {
    // The form has to exist before show() can make its window, so form stays declared ahead of
    // window.
    Form& form = make(form1Layout().form);
    FormWindow& window = show(form);

    // Asks for the interface anew at each call. A widget without one yields an empty string, which
    // fails the comparison instead of crashing the test.
    std::string nameOf(QWidget& shown, QAccessible::Text text = QAccessible::Name)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&shown);
        return face == nullptr ? "" : face->text(text).toStdString();
    }
    std::string nameOf(const char* name) { return nameOf(widget<QWidget>(window, name)); }
};

TEST_F(Accessibility, CellsSayTheirCardColumnNumberAndMarkAsTheyChange)
{
    EXPECT_EQ(nameOf("lblCard1(0)"), "Card 1, B, blank");
    EXPECT_EQ(nameOf("lblComp(12)"), "Computer, N, free");
    EXPECT_EQ(nameOf("lblCard4(12)"), "Card 4, N, free");
    Label& cell = form.labels("lblCard2")[7];
    cell.setText("22");
    // The mark is carried by the background colour alone: palette(15) reads as unmarked and
    // palette(9) as marked, with the number unchanged.
    cell.setBackColour(palette(15));
    cell.setForeColour(palette(0));
    EXPECT_EQ(nameOf("lblCard2(7)"), "Card 2, I 22, unmarked");
    cell.setBackColour(palette(9));
    EXPECT_EQ(nameOf("lblCard2(7)"), "Card 2, I 22, marked");
    form.labels("lblComp")[20].setText("61");
    form.labels("lblComp")[20].setBackColour(palette(9));
    EXPECT_EQ(nameOf("lblComp(20)"), "Computer, O 61, marked");
}

TEST_F(Accessibility, DemoGridNamesItsPatternAndTheSquaresInIt)
{
    auto& items = form.menu("mnuOptions").items();
    // The pattern's name follows the checked menu item. Item 0 is checked at the start, so it is
    // cleared first to leave item 2, "4 Corners", as the only choice.
    items[0].setChecked(false);
    items[2].setChecked(true);
    auto& squares = form.labels("lblDemo");
    // Squares also run down the columns: index / 5 is the column and index % 5 + 1 the row. So 4
    // is B row 5 and 20 is O row 1.
    for (int i = 0; i < 25; ++i)
        squares[i].setBackColour(i == 0 || i == 4 || i == 20 || i == 24 ? palette(9) : palette(15));
    EXPECT_EQ(nameOf("Frame1"), "Current Game, 4 Corners");
    EXPECT_EQ(nameOf(widget<QWidget>(window, "Frame1"), QAccessible::Description),
              "In the pattern: B row 1, B row 5, O row 1, O row 5");
    EXPECT_EQ(nameOf("lblDemo(4)"), "4 Corners, B row 5, in the pattern");
    EXPECT_EQ(nameOf("lblDemo(12)"), "4 Corners, N row 3, not in the pattern");
}

TEST_F(Accessibility, ButtonsAlwaysHaveANamePauseBeforeTheFirstGame)
{
    // The button shows no text before the first game, so its spoken name has to come from
    // elsewhere; once a text is set, that text is the name.
    EXPECT_EQ(widget<QPushButton>(window, "cmdPauseResume").text(), "");
    EXPECT_EQ(nameOf("cmdPauseResume"), "Pause");
    EXPECT_EQ(nameOf("cmdBingo"), "Bingo");
    form.button("cmdPauseResume").setText("Resume");
    EXPECT_EQ(nameOf("cmdPauseResume"), "Resume");
}

TEST_F(Accessibility, PlayerCellIsACheckBoxCheckedWhileMarkedThatPressClicks)
{
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(&widget<QWidget>(window, "lblCard1(3)"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::CheckBox);
    // The interface fetched above is kept while the control changes, which shows that its state is
    // worked out when asked and not stored.
    Label& control = form.labels("lblCard1")[3];
    control.setBackColour(palette(9));
    EXPECT_TRUE(cell->state().checked);
    control.setBackColour(palette(15));
    EXPECT_FALSE(cell->state().checked);
    int clicks = 0;
    control.onClick = [&] { ++clicks; };
    ASSERT_NE(cell->actionInterface(), nullptr);
    // Pressing through the accessibility interface must run the control's own onClick, exactly
    // once, just as a mouse click would.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // The computer's cell with the same index offers no check box, since it is not the player's to
    // mark.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget<QWidget>(window, "lblComp(3)"))->role(),
              QAccessible::StaticText);
}

TEST_F(Accessibility, CallsAndTheMessageLineAreNotificationsNamedByTheirText)
{
    for (const char* name : {"lblDrawnN", "Label3", "lblMessages"}) {
        form.label(name).setText("42");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget<QWidget>(window, name));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Notification) << name;
        EXPECT_EQ(face->text(QAccessible::Name), "42") << name;
    }
    // An ordinary caption is the counterexample: being a label does not by itself make a control a
    // notification.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget<QWidget>(window, "Label1"))->role(),
              QAccessible::StaticText);
}

} // namespace

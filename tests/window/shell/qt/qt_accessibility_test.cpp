// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the game window: names and states in the
// game's words, as the game describes its controls, and the news it is told.
// (The offscreen platform has no accessibility bridge: the events are caught
// here before one, and heard over AT-SPI and by Orca end to end.)
#include "tests/support/qt_fixture.h"

#include "card_grid/game_window.h"
#include "play/game_commands.h"
#include "play/number_call.h"
#include "startup/game_handlers.h"
#include "tests/support/game_table.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <tuple>

using namespace bingo;

namespace {

// Reads names, roles and states from Qt's accessibility interfaces after changing the controls
// behind them, with no refresh in between. The tests rest on three fixtures: Accessibility wires
// and shows a whole Form1, Announcements adds a listener that collects what would be spoken, and
// OwnNames builds an unrelated small window with describers of its own. Together they separate
// what the game says about its controls from what the Qt binding does for any form. In each
// fixture the handlers or describers are attached before the window is shown. This function is the
// shared reader, and gives an empty string for a widget without an interface.
std::string textOf(QWidget& shown, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&shown);
    return face == nullptr ? "" : face->text(text).toStdString();
}

// Form1 as the launcher makes it: its handlers and descriptions wired.
struct Accessibility : QtFixture {
    // The order of these members matters: random draws on clock, game takes random, and form is a
    // reference into game.
    SettableClock clock;
    ClockSeededRandom random{clock};
    GameWindow game{form1Layout(), qt.platform(), random};
    Form& form = game.form;
    // Stays last, because its initialiser runs wireAndShow(), which already uses game and form.
    FormWindow& window = wireAndShow();

    // game is a member here and is destroyed before the QtFixture base. Unloading first closes the
    // window while the form it follows still exists.
    ~Accessibility() override { form.unload(); }
    FormWindow& wireAndShow()
    {
        // Connected before show(), so the descriptions are in place when the window's widgets are
        // made.
        connectGameHandlers(game, [] {});
        return show(form);
    }

    static std::string nameOf(QWidget& shown, QAccessible::Text text = QAccessible::Name)
    {
        return textOf(shown, text);
    }
    std::string nameOf(const char* name) { return nameOf(widget<QWidget>(window, name)); }
};

TEST_F(Accessibility, CellsSayTheirCardColumnNumberAndMarkAsTheyChange)
{
    EXPECT_EQ(nameOf("lblCard1(0)"), "Card 1, B, blank");
    EXPECT_EQ(nameOf("lblComp(12)"), "Computer, N, free");
    EXPECT_EQ(nameOf("lblCard4(12)"), "Card 4, N, free");
    // 7 / 5 = 1 puts this cell in column I; likewise 20 / 5 = 4 puts the computer's cell below in
    // column O.
    Label& cell = form.labels("lblCard2")[7];
    cell.setText("22");
    cell.setBackColour(palette(15));
    cell.setForeColour(palette(0));
    EXPECT_EQ(nameOf("lblCard2(7)"), "Card 2, I 22, unmarked");
    // Only the background changes here, so the spoken state must come from the colour and not from
    // the number or the text colour.
    cell.setBackColour(palette(9));
    EXPECT_EQ(nameOf("lblCard2(7)"), "Card 2, I 22, marked");
    form.labels("lblComp")[20].setText("61");
    form.labels("lblComp")[20].setBackColour(palette(9));
    EXPECT_EQ(nameOf("lblComp(20)"), "Computer, O 61, marked");
}

TEST_F(Accessibility, DemoGridNamesItsPatternAndTheSquaresInIt)
{
    auto& items = form.menu("mnuOptions").items();
    // Two checked items would leave the pattern ambiguous, so the item checked at the start is
    // cleared before "4 Corners" is chosen.
    items[0].setChecked(false);
    items[2].setChecked(true);
    auto& squares = form.labels("lblDemo");
    // Marks the four ends of the first and last columns, the squares that the description must
    // list, in index order: 0, 4, 20, 24.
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
    // The empty text is checked first, so that "Pause" below is known to be the fallback name and
    // not the button's text.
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
    Label& control = form.labels("lblCard1")[3];
    // The same interface must report each change of colour, since a screen reader may hold on to
    // it between questions.
    control.setBackColour(palette(9));
    EXPECT_TRUE(cell->state().checked);
    control.setBackColour(palette(15));
    EXPECT_FALSE(cell->state().checked);
    int clicks = 0;
    control.onClick = [&] { ++clicks; };
    ASSERT_NE(cell->actionInterface(), nullptr);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget<QWidget>(window, "lblComp(3)"))->role(),
              QAccessible::StaticText);
}

TEST_F(Accessibility, TheMessageLineIsANotificationTheCallsLabelsAreReadAsShown)
{
    form.label("lblMessages").setText("No bingo");
    form.label("lblDrawnN").setText("35");
    form.label("Label3").setText("N");
    // Only the message line has the notification role. The labels of a call are plain text, so
    // that a call, which sets two of them, is not announced in two halves.
    const std::vector<std::tuple<const char*, QAccessible::Role, std::string>> expected{
        {"lblMessages", QAccessible::Notification, "No bingo"},
        {"lblDrawnN", QAccessible::StaticText, "35"},
        {"Label3", QAccessible::StaticText, "N"},
        {"Label1", QAccessible::StaticText, "Current Number"},
    };
    // The name streamed after each check tells which row failed.
    for (const auto& [name, role, text] : expected) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget<QWidget>(window, name))->role(), role)
            << name;
        EXPECT_EQ(nameOf(name), text) << name;
    }
}

// What a screen reader would be sent while one is running: the shown
// notifications, which Orca speaks whatever has the focus, by their names.
struct Announcements : Accessibility {
    // Static because Qt takes the handler as a plain function pointer: the lambda can capture
    // nothing and so cannot reach the fixture. It outlives each test and therefore has to be
    // emptied at the start of the next.
    static inline std::vector<std::string> heard;
    // The handler that was installed before the test, put back by the destructor.
    QAccessible::UpdateHandler before = nullptr;

    Announcements()
    {
        heard.clear();
        // The base fixture has already shown the window by now, so its first appearance is not
        // recorded. Other kinds of event, and shows of controls that are not notifications, are
        // dropped.
        before = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* face = event->accessibleInterface();
            if (event->type() == QAccessible::ObjectShow && face != nullptr &&
                face->role() == QAccessible::Notification)
                heard.push_back(face->text(QAccessible::Name).toStdString());
        });
        // Qt's widgets send their events only while accessibility is active, so without this line
        // heard would stay empty.
        readers().setActive(true);
    }
    ~Announcements() override
    {
        // Undone in reverse order, before the base destructor unloads the form, so that closing
        // the window is no longer listened to.
        readers().setActive(false);
        QAccessible::installUpdateHandler(before);
    }
    // The platform's side of accessibility, which a screen reader's bus
    // switches on; the offscreen platform has the plain one.
    static QPlatformAccessibility& readers()
    {
        return *QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};

TEST_F(Announcements, EachCallIsOneAnnouncementLetterFirst)
{
    // The new game comes first because it sets up the list of numbers to draw; putFirst() then
    // brings the wanted ones to the front.
    game.mnuGameItem[newItem].click();
    putFirst(game.lstTemp, {"35", "7", "75"});
    // Forgets whatever starting the game announced, so only the calls are counted.
    heard.clear();
    for (int call = 0; call < 3; ++call)
        callNumber(game);
    // One entry for each call, in drawing order. The letter follows from the number, fifteen to a
    // column: (35 - 1) / 15 = 2 gives N, 7 gives B and 75 gives O.
    EXPECT_EQ(heard, (std::vector<std::string>{"N 35", "B 7", "O 75"}));

    // The labels alone, set as a call sets them, tell nothing.
    heard.clear();
    form.label("lblDrawnN").setText("42");
    form.label("Label3").setText("N");
    EXPECT_EQ(heard, std::vector<std::string>{});
    // The message line's texts are heard as ever, the same text again too.
    form.label("lblMessages").setText("No bingo");
    // The repeated text must be announced again, or a player who claims wrongly twice would hear
    // only the first answer.
    form.label("lblMessages").setText("No bingo");
    EXPECT_EQ(heard, (std::vector<std::string>{"No bingo", "No bingo"}));
}

// A window of its own, with controls under other names than the game's: the
// binding knows no control by its name and no mark by its colour, and says
// what the describer says. Here a mark is green and blue means nothing.
FormLayout gridOfTicks()
{
    FormLayout f{.name = "frmTicks", .title = "Ticks", .clientWidth = 3000, .clientHeight = 3000};
    f.frames = {{"fraTicks", {0, 0, 2400, 2400}, "Ticks"}};
    // i / 2 chooses the column and i % 2 the row. Index 1 lies below 0 at (240, 960), and index 2
    // to its right at (840, 360); the arrow key test depends on these places.
    for (int i = 0; i < 4; ++i)
        f.labels.push_back({.name = "lblTick", .index = i, .container = "fraTicks",
                            .rect = {240 + 600 * (i / 2), 360 + 600 * (i % 2), 375, 375},
                            .reader = ReaderRole::CheckBox});
    f.labels.push_back({.name = "lblNews", .rect = {120, 2520, 1200, 375},
                        .reader = ReaderRole::Notification});
    // Given no text, so that the describer's fallback name "Go" comes into play.
    f.buttons = {{"cmdGo", {1440, 2520, 1215, 375}}};
    return f;
}

struct OwnNames : QtFixture {
    const FormLayout layout = gridOfTicks();
    Form& form = make(layout);
    ControlArray<Label>& ticks = form.labels("lblTick");
    // Has to follow form and ticks, which describeAndShow() uses while this member is being
    // initialised.
    FormWindow& window = describeAndShow();

    // The one definition of a mark in this window, shared by the names, the checked state and the
    // count.
    static bool ticked(const Label& tick) { return tick.backColour() == palette(10); }
    FormWindow& describeAndShow()
    {
        // Each describer captures its control and not the control's state, so that the name and
        // the checked flag are worked out from the present colour.
        ticks.forEach([](Label& tick) {
            tick.describeBy([&tick] {
                return ReaderView{.name = "Tick " + std::to_string(tick.index()) +
                                          (ticked(tick) ? ", ticked" : ", open"),
                                  .checked = ticked(tick)};
            });
        });
        // Counts the ticks whenever the frame is described; each true adds 1. The frame's words
        // thus depend on other controls, not on its own.
        form.frame("fraTicks").describeBy([this] {
            int count = 0;
            ticks.forEach([&count](Label& tick) { count += ticked(tick); });
            return ReaderView{.name = "Ticks, " + std::to_string(count) + " ticked",
                              .description = count == 0 ? "none yet" : "some"};
        });
        Button& go = form.button("cmdGo");
        go.describeBy([&go] { return ReaderView{.name = go.text().empty() ? "Go" : go.text()}; });
        return show(form);
    }
    QAccessibleInterface& face(const char* name)
    {
        return *QAccessible::queryAccessibleInterface(&widget<QWidget>(window, name));
    }
};

TEST_F(OwnNames, AreSpokenAsDescribedWhateverTheNamesAndColours)
{
    // Held through the whole test, to show that one interface keeps up with the control.
    QAccessibleInterface& tick = face("lblTick(1)");
    EXPECT_EQ(tick.role(), QAccessible::CheckBox);
    EXPECT_EQ(textOf(widget<QWidget>(window, "lblTick(1)")), "Tick 1, open");
    EXPECT_FALSE(tick.state().checked);
    EXPECT_EQ(textOf(widget<QWidget>(window, "fraTicks")), "Ticks, 0 ticked");

    ticks[1].setBackColour(palette(10));
    EXPECT_EQ(textOf(widget<QWidget>(window, "lblTick(1)")), "Tick 1, ticked");
    EXPECT_TRUE(tick.state().checked);
    // Nothing touched the frame itself: its name changed because a cell inside it did.
    EXPECT_EQ(textOf(widget<QWidget>(window, "fraTicks")), "Ticks, 1 ticked");
    EXPECT_EQ(textOf(widget<QWidget>(window, "fraTicks"), QAccessible::Description), "some");

    // The game's blue is no mark here.
    ticks[1].setBackColour(palette(9));
    // The colour that marks a cell in the game's own window has to read as open here, as only the
    // describer decides.
    EXPECT_EQ(textOf(widget<QWidget>(window, "lblTick(1)")), "Tick 1, open");
    EXPECT_FALSE(tick.state().checked);

    EXPECT_EQ(face("lblNews").role(), QAccessible::Notification);
    EXPECT_EQ(textOf(widget<QWidget>(window, "cmdGo")), "Go");
    form.button("cmdGo").setText("Stop");
    EXPECT_EQ(textOf(widget<QWidget>(window, "cmdGo")), "Stop");
}

TEST_F(OwnNames, CheckBoxesOfAnArrayAreOneStopWithArrowsByTheirPlaces)
{
    auto& first = widget<QLabel>(window, "lblTick(0)");
    first.setFocus();
    ASSERT_TRUE(first.hasFocus());
    // Laid out two by two, index running down each column.
    QTest::keyClick(&first, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "lblTick(2)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "lblTick(3)");
    // Already at the bottom of the column, so the focus stays where it is and does not wrap round.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "lblTick(3)");
    // The Tab stop has moved along with the focus: cell 3 can now be reached by Tab, while cell 1
    // takes the focus only from a click.
    EXPECT_EQ(widget<QLabel>(window, "lblTick(1)").focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(widget<QLabel>(window, "lblTick(3)").focusPolicy(), Qt::StrongFocus);
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Spot checks of the drawn windows against the design tables, in pixels
// (15 twips to a pixel). The expected values are worked out by hand from
// the tables, not read from the layout data.
#include "tests/support/qt_fixture.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <string>

using namespace bingo;

namespace {

using LayoutOf = const FormLayout& (*)();

// The two game layouts keep their FormLayout in a member, so these wrappers give them the LayoutOf
// signature that frmLogoLayout already has, and one case table can name the windows alike.
const FormLayout& form1Form() { return form1Layout().form; }
const FormLayout& frmBingo800Form() { return frmBingo800Layout().form; }

// The window colours are the palette's document colours; a label with no
// colours of its own stands on the window's face.
const QColor windowColour = classicWindowBackground;
const QColor windowTextColour = classicWindowText;
const QColor faceColour = classicFace;
const QColor darkRed{192, 0, 0};
// The rows for the compact window's drawn numbers expect this red, those for the large window's
// expect darkRed, so the two constants cannot be merged.
const QColor red{255, 0, 0};
const QColor green{0, 128, 0};
const QColor blue{0, 0, 255};
const QColor darkBlue{0, 0, 192};
const QColor white{255, 255, 255};
const QColor lightGrey{192, 192, 192};

// A font as drawn: pixel size and style.
struct Font {
    // Compared with QFont::pixelSize(), which is -1 for a font set in points, so a widget passes
    // only if its font was sized in pixels.
    int pixels;
    bool bold = false;
    bool italic = false;
};
// Style flags left out are false: regular11 is neither bold nor italic, bold13 is bold and
// upright.
const Font regular11{11};
const Font bold13{13, true};
const Font bold16{16, true};
const Font bold18{18, true};
const Font boldItalic18{18, true, true};
const Font bold24{24, true};
const Font bold32{32, true};
const Font boldItalic32{32, true, true};

// The horizontal place of the text. The test expects AlignHCenter for centred and AlignLeft for
// anything else, so a third value here would need its own branch there.
enum Align { left, centred };
enum Shown { shown, hidden };

// One row of the label table. It is an aggregate filled by position, so a member added or moved
// here shifts the columns of the table below. The layout is held as a function, so building the
// table reads no layout; the call is made when a test or a printer needs it.
struct LabelCase {
    LayoutOf layout;
    // The widget's object name; an element of a control array carries its index in brackets, as in
    // lblCard4(12).
    const char* name;
    const char* parent; // "client" or a frame
    // Relative to the parent, as QWidget::geometry() is. On the large board numbers run down the
    // columns, 15 to each: 17 is in column 1, row 1 and 75 in column 4, row 14, which puts them 3
    // x 32 = 96 pixels apart across and 13 x 32 = 416 down. The compact board runs along its rows
    // at 24 pixels: 13 x 24 = 312 across and 3 x 24 = 72 down.
    QRect rect;
    const char* text;
    QColor fore;
    QColor back;
    Font font;
    Align align;
    Shown visibility;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be shown as raw bytes instead of window and control.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.layout().name << "." << c.name; }

// QtFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct LabelLayout : QtFixture, ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelLayout, StandsAtItsPlaceWithItsTextColoursAndFont)
{
    const LabelCase& c = GetParam();
    FormWindow& window = open(c.layout());
    auto& label = widget<QLabel>(window, c.name);
    // The parent matters as much as the rectangle: the same numbers inside another frame would be
    // another place on the window.
    EXPECT_EQ(label.parentWidget()->objectName().toStdString(), c.parent);
    EXPECT_EQ(label.geometry(), c.rect);
    EXPECT_EQ(label.text().toStdString(), c.text);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), c.fore);
    EXPECT_EQ(label.palette().color(QPalette::Window), c.back);
    // A child widget paints its palette's Window colour only when this is on. Without this check
    // the colour above could be right while the parent's background shows through.
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(label.font().pixelSize(), c.font.pixels);
    EXPECT_EQ(label.font().bold(), c.font.bold);
    EXPECT_EQ(label.font().italic(), c.font.italic);
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask,
              c.align == centred ? Qt::AlignHCenter : Qt::AlignLeft);
    // isHidden() tells whether the label itself was hidden, whereas isVisible() is also false
    // under a hidden parent. So lblCard4(12) can be expected as shown although its card's frame is
    // hidden at load.
    EXPECT_EQ(label.isHidden(), c.visibility == hidden);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    TheFourWindows, LabelLayout,
    ::testing::Values(
        //         window             name               in           x,   y,   w,   h    text              text colour       background    font          align    at load
        LabelCase{form1Form,         "lblMessages",     "client",   {40,  8,   289, 41}, "",               darkRed,          faceColour,   boldItalic18, centred, shown},
        LabelCase{form1Form,         "Label3",          "client",   {376, 16,  33,  33}, "",               green,            faceColour,   bold24,       left,    shown},
        LabelCase{form1Form,         "lblDrawnN",       "client",   {416, 16,  49,  33}, "",               green,            faceColour,   bold24,       centred, shown},
        LabelCase{form1Form,         "Label1",          "client",   {472, 8,   89,  41}, "Current Number", blue,             faceColour,   bold16,       centred, shown},
        LabelCase{form1Form,         "lblComp(6)",      "fraComp",  {56,  88,  25,  25}, "",               windowTextColour, windowColour, bold16,       centred, shown},
        LabelCase{form1Form,         "lblCard4(12)",    "fraCard4", {96,  120, 25,  25}, "",               windowTextColour, white,        bold16,       centred, shown},
        LabelCase{form1Form,         "Label2(7)",       "fraCard1", {96,  24,  25,  17}, "N",              windowTextColour, windowColour, bold13,       centred, shown},
        LabelCase{form1Form,         "Label2(29)",      "fraDrawn", {136, 24,  25,  17}, "O",              windowTextColour, windowColour, bold13,       centred, shown},
        LabelCase{form1Form,         "lblDrawnNos(16)", "fraDrawn", {40,  80,  25,  25}, "17",             darkRed,          windowColour, bold16,       centred, hidden},
        LabelCase{form1Form,         "lblDrawnNos(74)", "fraDrawn", {136, 496, 25,  25}, "75",             darkRed,          windowColour, bold16,       centred, hidden},
        LabelCase{form1Form,         "lblDemo(7)",      "Frame1",   {32,  64,  17,  17}, "",               windowTextColour, windowColour, regular11,    left,    shown},
        LabelCase{frmBingo800Form,   "lblMessages",     "client",   {8,   8,   289, 33}, "",               darkRed,          faceColour,   boldItalic18, centred, shown},
        LabelCase{frmBingo800Form,   "Label1",          "client",   {424, 0,   89,  41}, "Current Number", blue,             faceColour,   bold16,       centred, shown},
        LabelCase{frmBingo800Form,   "lblCard2(24)",    "fraCard2", {168, 184, 25,  25}, "",               windowTextColour, windowColour, bold16,       centred, shown},
        LabelCase{frmBingo800Form,   "lblDrawnNos(16)", "fraDrawn", {56,  48,  17,  17}, "17",             red,              windowColour, bold13,       centred, hidden},
        LabelCase{frmBingo800Form,   "lblDrawnNos(74)", "fraDrawn", {368, 120, 17,  17}, "75",             red,              windowColour, bold13,       centred, hidden},
        LabelCase{frmBingo800Form,   "Label4(3)",       "fraDrawn", {8,   96,  17,  17}, "G",              windowTextColour, windowColour, bold13,       centred, shown},
        LabelCase{frmLogoLayout,     "Label1",          "client",   {192, 40,  153, 49}, "Tarnwick",       blue,             lightGrey,    boldItalic32, left,    shown},
        LabelCase{frmLogoLayout,     "Label2",          "client",   {248, 96,  113, 41}, "Presents",       blue,             lightGrey,    bold18,       left,    shown},
        LabelCase{frmLogoLayout,     "Label3",          "client",   {280, 168, 113, 57}, "Bingo",          blue,             lightGrey,    bold32,       left,    shown}),
    printedName);
// clang-format on

struct FrameCase {
    // Called once per test to open the window, and again by PrintTo to name it.
    LayoutOf layout;
    const char* name;
    QRect rect;
    const char* caption;
    QColor captionColour;
    // The state at load; among the rows below only fraCard3 starts hidden.
    bool hidden;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.layout().name << "." << c.name; }

struct FrameLayout : QtFixture, ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameLayout, StandsAtItsPlaceWithItsCaption)
{
    const FrameCase& c = GetParam();
    FormWindow& window = open(c.layout());
    auto& frame = widget<QGroupBox>(window, c.name);
    // Frames are direct children of the client area, so their rectangles share its coordinates and
    // can be compared with each other. For example fraDrawn on the large window ends at 688 + 169
    // = 857, inside the 861-pixel client width.
    EXPECT_EQ(frame.parentWidget(), &window.clientArea());
    EXPECT_EQ(frame.geometry(), c.rect);
    EXPECT_EQ(frame.title().toStdString(), c.caption);
    EXPECT_EQ(frame.palette().color(QPalette::WindowText), c.captionColour);
    // The caption size is the same for each row, so it is a literal here and not a column of the
    // table.
    EXPECT_EQ(frame.font().pixelSize(), 11);
    EXPECT_EQ(frame.isHidden(), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    BothGameWindows, FrameLayout,
    ::testing::Values(
        FrameCase{form1Form, "fraComp", {16, 64, 217, 217}, "Computer", windowTextColour, false},
        FrameCase{form1Form, "fraCard2", {464, 64, 217, 217}, "Card 2", windowTextColour, false},
        FrameCase{form1Form, "fraCard3", {240, 304, 217, 217}, "Card 3", windowTextColour, true},
        FrameCase{form1Form, "Frame1", {56, 416, 129, 137}, "Current Game", blue, false},
        FrameCase{form1Form, "fraDrawn", {688, 16, 169, 529}, "Drawn Numbers", darkBlue, false},
        FrameCase{frmBingo800Form, "fraComp", {8, 48, 201, 217}, "Computer", windowTextColour, false},
        FrameCase{frmBingo800Form, "Frame1", {0, 280, 129, 137}, "Current Game", blue, false},
        FrameCase{frmBingo800Form, "fraDrawn", {224, 272, 401, 145}, "Drawn Numbers", windowTextColour, false}),
    printedName);

struct ButtonCase {
    LayoutOf layout;
    const char* name;
    QRect rect;
    // The text at load; the large window's cmdPauseResume starts blank, while the compact one
    // already says Pause.
    const char* text;
    int pixelSize;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.layout().name << "." << c.name; }

struct ButtonLayout : QtFixture, ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonLayout, StandsAtItsPlaceDisabled)
{
    const ButtonCase& c = GetParam();
    FormWindow& window = open(c.layout());
    auto& button = widget<QPushButton>(window, c.name);
    EXPECT_EQ(button.geometry(), c.rect);
    EXPECT_EQ(button.text().toStdString(), c.text);
    EXPECT_EQ(button.font().pixelSize(), c.pixelSize);
    EXPECT_TRUE(button.font().bold());
    // Buttons start disabled and are enabled by a game, which is also why Tab passes them by
    // before the first New.
    EXPECT_FALSE(button.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    BothGameWindows, ButtonLayout,
    ::testing::Values(ButtonCase{form1Form, "cmdPauseResume", {80, 312, 81, 33}, "", 16},
                      ButtonCase{form1Form, "cmdBingo", {80, 368, 81, 33}, "Bingo", 16},
                      ButtonCase{frmBingo800Form, "cmdPauseResume", {136, 296, 81, 33}, "Pause", 13},
                      ButtonCase{frmBingo800Form, "cmdBingo", {136, 360, 81, 33}, "Bingo", 13}),
    printedName);

// One line per menu and item: "&Game", "  &New [Ctrl+N]", "  -", "  *Single Bingo".
std::vector<std::string> menuLines(QMainWindow& window)
{
    std::vector<std::string> lines;
    // menuWidget() is used because QMainWindow::menuBar() would create a bar where none exists and
    // so change the window under test. qobject_cast turns both a null pointer and a widget of
    // another kind into null, and the result is then an empty list.
    auto* bar = qobject_cast<QMenuBar*>(window.menuWidget());
    if (bar == nullptr)
        return lines;
    for (QAction* title : bar->actions()) {
        lines.push_back(title->text().toStdString());
        // Each title on the bar must own a menu, since menu() is null for a plain action.
        for (QAction* item : title->menu()->actions()) {
            std::string line = "  ";
            // Handled first, so that a separator yields just "  -" with no tick, text or shortcut
            // added.
            if (item->isSeparator()) {
                lines.push_back(line + "-");
                continue;
            }
            // The tick goes before the text, the shortcut after it: a checked Single Bingo becomes
            // "  *Single Bingo" and New becomes "  &New [Ctrl+N]". The ampersands stay in, so the
            // access keys are compared too.
            if (item->isChecked())
                line += "*";
            line += item->text().toStdString();
            // PortableText keeps the key names the same in any language and on any platform; the
            // native form could differ from the expected "Ctrl+N".
            if (!item->shortcut().isEmpty())
                line += " [" + item->shortcut().toString(QKeySequence::PortableText).toStdString() + "]";
            lines.push_back(line);
        }
    }
    return lines;
}

using Lines = std::vector<std::string>;

struct WindowLayout : QtFixture {};

// The whole list is compared, so a missing, extra or reordered item fails, and so does a tick on
// anything but Single Bingo.
TEST_F(WindowLayout, LargeWindowHasItsFourMenusWithNewOnCtrlN)
{
    EXPECT_EQ(menuLines(open(form1Form())),
              (Lines{"&Game",          "  &New [Ctrl+N]",  "  -",          "  E&xit",
                     "O&ptions",       "  *Single Bingo",  "  Letter T",   "  4 Corners",
                     "  Letter H",     "  Letter X",       "  Picture Frame", "  Number 7",
                     "  Letter Z",     "  Letter N",       "  Cover All",  "&Cards",
                     "  1",            "  2",              "  3",          "  4",
                     "S&peed",         "  Slower",         "  Faster"}));
}

TEST_F(WindowLayout, CompactWindowHasThreeMenusAndNoShortcut)
{
    // The texts differ from the large window's in small ways that count here: "4  Corners" has two
    // spaces, "Speed" has no access key, and there is no Cards menu.
    EXPECT_EQ(menuLines(open(frmBingo800Form())),
              (Lines{"&Game",      "  &New",          "  -",          "  E&xit",
                     "O&ptions",   "  *Single Bingo", "  Letter T",   "  4  Corners",
                     "  Letter H", "  Letter X",      "  Picture Frame", "  Number 7",
                     "  Letter Z", "  Letter N",      "  Cover All",  "Speed",
                     "  Slower",   "  Faster"}));
}

TEST_F(WindowLayout, SplashHasNoMenuBar) { EXPECT_TRUE(menuLines(open(frmLogoLayout())).empty()); }

struct WindowCase {
    LayoutOf layout;
    QSize client;
    const char* title;
    // A window counts as fixed when its minimum and maximum sizes are equal; a difference in
    // either width or height makes it resizable.
    bool resizable;
    bool minimizeBox;
    bool inTaskbar;
    bool hasIcon;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.layout().name; }

struct WindowKind : QtFixture, ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowKind, HasItsClientSizeTitleBorderAndIcon)
{
    const WindowCase& c = GetParam();
    FormWindow& window = open(c.layout());
    EXPECT_EQ(window.clientArea().size(), c.client);
    // Spaces at either end are ignored, so a title of blanks alone matches the splash's empty one.
    EXPECT_EQ(window.windowTitle().trimmed().toStdString(), c.title);
    EXPECT_EQ(window.minimumSize() != window.maximumSize(), c.resizable);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimizeBox);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // windowType() strips the hints and leaves the kind of window. Testing the Qt::Window flag
    // instead would not do, because dialogs and tool windows contain that bit as well.
    EXPECT_EQ(window.windowType() == Qt::Window, c.inTaskbar);
    // An icon with nothing in it has no sizes, so contains() is false. A window without its own
    // icon reports the application's, so the splash row also relies on that one offering no 32 x
    // 32 size.
    EXPECT_EQ(window.windowIcon().availableSizes().contains(QSize(32, 32)), c.hasIcon);
}

INSTANTIATE_TEST_SUITE_P(
    TheShownWindows, WindowKind,
    ::testing::Values(WindowCase{form1Form, {861, 564}, "Tarnwick Bingo", true, true, true, true},
                      WindowCase{frmBingo800Form, {633, 427}, "Tarnwick Bingo", false, false, true, true},
                      WindowCase{frmLogoLayout, {446, 273}, "", false, false, false, false}),
    printedName);

// What a player sees of the palette, on the window, its buttons and its
// menus: the light grey face, black on white where numbers stand, a chosen
// menu item white on navy.
TEST_F(WindowLayout, GameWindowsStandOnTheClassicLightPalette)
{
    struct Seen {
        const char* role;
        QPalette::ColorRole roleOf;
        QColor colour;
    };
    // The menu highlight, darker than the darkBlue (0, 0, 192) of the large board's caption.
    const QColor navy(0, 0, 128);
    const std::vector<Seen> seen{
        {"face", QPalette::Window, classicFace},
        {"text on the face", QPalette::WindowText, classicWindowText},
        {"button", QPalette::Button, classicFace},
        {"button text", QPalette::ButtonText, classicWindowText},
        {"document", QPalette::Base, classicWindowBackground},
        {"document text", QPalette::Text, classicWindowText},
        {"chosen item", QPalette::Highlight, navy},
        {"chosen item's text", QPalette::HighlightedText, white},
    };
    // Two windows, three parts and eight roles make 48 comparisons, so the message names the
    // window, the widget class and the role.
    for (LayoutOf layout : {form1Form, frmBingo800Form}) {
        FormWindow& window = open(layout());
        // The element type is spelled out because the three pointers have different types. The
        // Active group is asked for by name below because cmdBingo is disabled at load, and its
        // current group would give the disabled colours.
        for (QWidget* part : std::vector<QWidget*>{&window, &widget<QPushButton>(window, "cmdBingo"),
                                                   window.menuWidget()})
            for (const Seen& expected : seen)
                EXPECT_EQ(part->palette().color(QPalette::Active, expected.roleOf), expected.colour)
                    << layout().name << " " << part->metaObject()->className() << ": "
                    << expected.role;
    }
}

TEST_F(WindowLayout, SplashShowsItsPictureUnscaledAtTheTopLeftOnLightGrey)
{
    FormWindow& window = open(frmLogoLayout());
    auto& picture = widget<QLabel>(window, "picture");
    // bottom() is top + height - 1, so the picture ends at row 277 while the client area's last
    // row is 272: five rows are cut off.
    EXPECT_EQ(picture.geometry(), QRect(0, 0, 165, 278));
    // A pixmap as large as its label is neither shrunk nor cropped by it.
    EXPECT_EQ(picture.pixmap().size(), QSize(165, 278));
    EXPECT_EQ(window.clientArea().palette().color(QPalette::Window), QColor(192, 192, 192));
    // The picture's last rows lie below the 273-pixel client area.
    EXPECT_GT(picture.geometry().bottom(), window.clientArea().height() - 1);
}

TEST_F(WindowLayout, ResizingTheLargeWindowMovesNothing)
{
    FormWindow& window = open(form1Form());
    auto& board = widget<QGroupBox>(window, "fraDrawn");
    // Narrower than the board's left edge at 688, so the board now lies wholly outside the window
    // and must still keep its place.
    window.resize(500, 300);
    // Lets any pending resize and layout events run before the geometry is read; otherwise a board
    // about to move could still pass.
    QCoreApplication::processEvents();
    EXPECT_EQ(board.geometry(), QRect(688, 16, 169, 529));
    window.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(board.geometry(), QRect(688, 16, 169, 529));
    // Shows that the resize really took effect and the client area grew with it, so the unmoved
    // board means something.
    EXPECT_EQ(window.clientArea().width(), 1000);
}

TEST_F(WindowLayout, CurrentNumberWrapsOntoTwoLinesInsideItsBox)
{
    auto& label = widget<QLabel>(open(form1Form()), "Label1");
    EXPECT_TRUE(label.wordWrap());
    // Whole-number division of the height the wrapped text needs by the height of one line, so a
    // remainder smaller than a line does not count as another.
    const int lines = label.heightForWidth(label.width()) / label.fontMetrics().lineSpacing();
    EXPECT_EQ(lines, 2);
    EXPECT_LE(label.heightForWidth(label.width()), label.height());
}

TEST_F(WindowLayout, DesignFaceIsDrawnWithLiberationSans)
{
    FormWindow& window = open(form1Form());
    const QFont font = widget<QLabel>(window, "Label1").font();
    // QFontInfo reports the font actually matched on this machine, not the one asked for, so the
    // test needs Liberation Sans installed.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "Liberation Sans");
    // A face asked for first that is not installed costs Qt a look-up of
    // fontconfig's fallbacks for each style, before the first drawing.
    EXPECT_EQ(font.families().value(0).toStdString(), "Liberation Sans");
}

} // namespace

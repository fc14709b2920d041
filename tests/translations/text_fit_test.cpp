// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every translated text fits where the English one does: the windows keep
// their sizes and fonts, so each text is measured with its widget's own font
// (as the binding makes it from the layout) against the widget's room, its
// own margins left clear: a button's style margin, a label's frame and
// indent, a frame caption's gap to the frame's edge. A
// text on one line in English stays on one line; one that wraps in English
// may wrap, within the label's box. Frame captions and buttons hold one
// line; the menu bar keeps its one row; each menu, and the bar, has its own
// access keys. The narrowest room left in each language is printed.
#include "tests/support/qt_fixture.h"
#include "tests/translations/installed_catalogue.h"
#include "card_grid/spoken_names.h"
#include "play/game_commands.h"
#include "window/designs/messages/message_line.h"
#include "window/shell/qt/menu_bar.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <iostream>
#include <map>

using namespace bingo;

namespace {

// One text in one control: the pixels it leaves free (short of, if negative).
struct Room {
    // Equal to `english` when the catalogue leaves a text as it is. The test uses that to leave
    // such texts out of the narrowest-room report.
    std::string shown;
    std::string english;
    std::string control;
    // Zero is an exact fit and passes; only a negative value becomes a fault.
    int spare;
};

// A caption keeps clear of the button's frame by the style's own button
// margin (half of it on each side), as the style sizes a button for it.
int buttonSpare(const QPushButton& button, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    return contents.width() - margin - QFontMetrics(button.font()).horizontalAdvance(text);
}

// A caption must end as far inside the frame's right edge as it starts from its left.
int frameSpare(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame.alignment();
    const QRect caption =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    // The left margin is taken off twice, once for each side. In a frame 200 px wide with a
    // caption 150 px wide starting at 9, the spare room is 200 - 18 - 150 = 32.
    return frame.width() - 2 * caption.left() - caption.width();
}

// The box a label gives its text, as QLabel lays it out: inside its frame
// and margin, and a framed label's text indented from its frame by half an
// "x" on the side it is aligned to.
QRect textBox(const QLabel& label)
{
    QRect box = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    if (indent > 0) {
        const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (alignment & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (alignment & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (alignment & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (alignment & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    return box;
}

// On one line where English is; within the box where English wraps too.
int labelSpare(const QLabel& label, const QString& text, const QString& english)
{
    const QFontMetrics metrics(label.font());
    const QRect box = textBox(label);
    if (metrics.horizontalAdvance(english) <= box.width())
        return box.width() - metrics.horizontalAdvance(text);
    const QRect needed = metrics.boundingRect(box, label.alignment() | Qt::TextWordWrap, text);
    return std::min(box.width() - needed.width(), box.height() - needed.height());
}

// Gives the character after the first ampersand, or a null QChar if there is none or nothing
// follows it. Lower case makes "&Pause" and "S&peed" both give p, so a clash is found whatever the
// letter's case.
QChar accessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= caption.size() ? QChar() : caption.at(at + 1).toLower();
}

// The catalogue is a member, so it is installed before the test body builds its first window and
// removed before the QtFixture base is torn down. The measuring methods only collect into `rooms`
// and `faults`; the test judges them once every window is done, so one run reports all the faults
// of a language.
struct TextFit : QtFixture, ::testing::WithParamInterface<std::string> {
    InstalledCatalogue catalogue{GetParam()};
    std::vector<Room> rooms;
    std::vector<std::string> faults;

    static std::string where(const Form& form, const QWidget& widget)
    {
        return form.name() + "." + widget.objectName().toStdString();
    }
    // Keeps every measurement but lists an identical fault once. The pause button needs this, as
    // its last caption is measured again with the other buttons. The sign is turned for the
    // message: a spare of -7 reads "7 px short".
    void note(const std::string& shown, const std::string& english, const std::string& control, int spare)
    {
        rooms.push_back({shown, english, control, spare});
        const std::string fault = "\"" + shown + "\" (\"" + english + "\") in " + control + ": " +
                                  std::to_string(-spare) + " px short";
        if (spare < 0 && std::find(faults.begin(), faults.end(), fault) == faults.end())
            faults.push_back(fault);
    }

    // The form is shown before anything is measured, as the sizes and fonts are read from its real
    // widgets. The texts set during play come before the loop over the buttons, which then sees
    // the pause button with its last caption.
    void measureWindow(const FormLayout& layout)
    {
        Form& form = make(layout);
        FormWindow& window = show(form);
        for (const LabelSpec& design : layout.labels) {
            if (design.text.empty())
                continue;
            // Widgets of an array carry their index in the object name, such as "lblCard1(3)"; a
            // single label has just its name.
            const QString name = QString::fromStdString(
                design.index < 0 ? design.name : design.name + "(" + std::to_string(design.index) + ")");
            auto& label = *window.findChild<QLabel*>(name);
            note(inEnglish(label.text()), design.text, where(form, label),
                 labelSpare(label, label.text(), QString::fromStdString(design.text)));
        }
        // These texts are set while a game runs, so the layout alone would not bring them up. The
        // logo window is left out of this block.
        if (layout.name != "frmLogo") {
            Label& line = form.label("lblMessages");
            auto& shown = widget<QLabel>(window, "lblMessages");
            for (const char* message : {welcomeMessage, computerWinsMessage, youWinMessage,
                                        noBingoMessage, noBingoLowerCaseMessage}) {
                // English goes in through the form's label and the shown text is read back from
                // the widget, so what is measured is the string the binding really displays.
                line.setText(message);
                note(inEnglish(shown.text()), message, where(form, shown),
                     labelSpare(shown, shown.text(), QString::fromLatin1(message)));
            }
            Button& pause = form.button("cmdPauseResume");
            auto& pauseShown = widget<QPushButton>(window, "cmdPauseResume");
            // Both captions are set because the layouts start with one at most: Form1 with none,
            // frmBingo800 with "Pause".
            for (const char* caption : {pauseCaption, resumeCaption}) {
                pause.setText(caption);
                note(inEnglish(pauseShown.text()), caption, where(form, pauseShown),
                     buttonSpare(pauseShown, pauseShown.text()));
            }
        }
        for (const ButtonSpec& design : layout.buttons) {
            auto& button = widget<QPushButton>(window, design.name.c_str());
            // The English comes from the form's button, not from the design, because the pause
            // button no longer has its design caption here.
            if (!button.text().isEmpty())
                note(inEnglish(button.text()), form.button(design.name).text(), where(form, button),
                     buttonSpare(button, button.text()));
        }
        for (const FrameSpec& design : layout.frames) {
            auto& frame = widget<QGroupBox>(window, design.name.c_str());
            note(inEnglish(frame.title()), design.caption, where(form, frame), frameSpare(frame));
        }
        // A window without a menu bar gives a null pointer here and skips the menu checks.
        if (auto* bar = qobject_cast<QMenuBar*>(window.menuWidget()))
            measureMenus(form, window, *bar);
    }

    void measureMenus(const Form& form, FormWindow& window, QMenuBar& bar)
    {
        // The bar keeps the one row English takes, so the client area stays where it is.
        const int rows = window.menuBarHeight();
        // The English height comes from a second window built from the same layout while the
        // catalogue is out. It must go back in straight after, or the windows built later would be
        // measured in English.
        QCoreApplication::removeTranslator(&catalogue);
        const int english = show(make(form.layout())).menuBarHeight();
        QCoreApplication::installTranslator(&catalogue);
        if (rows != english)
            faults.push_back(form.name() + "'s menu bar is " + std::to_string(rows) + " px high, " +
                             std::to_string(english) + " in English");
        const QList<QAction*> titles = bar.actions();
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: a title ending
        // at pixel 399 of a bar 400 px wide leaves 400 - 399 - 1 = 0.
        note("menu bar", "menu bar", form.name() + " menu bar",
             bar.width() - bar.actionGeometry(titles.back()).right() - 1);

        // Each call starts with an empty map, so a key may be used in the bar and again inside a
        // menu, but not twice in the same list.
        auto distinctKeys = [this, &form](const QList<QAction*>& actions, const std::string& what) {
            std::map<QChar, std::string> taken;
            for (QAction* action : actions) {
                const QChar key = accessKey(action->text());
                if (key.isNull())
                    continue;
                const std::string text = inEnglish(action->text());
                // When the key is taken, emplace leaves the first entry alone and returns it, so
                // the fault can name both captions.
                if (const auto [at, fresh] = taken.emplace(key, text); !fresh)
                    faults.push_back(form.name() + " " + what + ": \"" + at->second + "\" and \"" + text +
                                     "\" share the access key " + inEnglish(QString(key)));
            }
        };
        distinctKeys(titles, "menu bar");
        // Titles and designed menus are paired by position, as are the items further down, so both
        // must be in the same order.
        for (std::size_t m = 0; m < form.layout().menus.size(); ++m) {
            const MenuSpec& design = form.layout().menus[m];
            QMenu& menu = *titles[static_cast<qsizetype>(m)]->menu();
            distinctKeys(menu.actions(), inEnglish(menu.title()) + " menu");
            auto hasKey = [](const std::string& caption) { return caption.find('&') != std::string::npos; };
            // A fault when just one side has a key. "S&peed" needs a translation with a key;
            // "Speed" needs one without.
            if (hasKey(design.caption) != !accessKey(menu.title()).isNull())
                faults.push_back(form.name() + ": \"" + inEnglish(menu.title()) + "\" for \"" + design.caption +
                                 "\" has no access key or one where English has none");
            for (qsizetype i = 0; i < menu.actions().size(); ++i) {
                const std::string& caption = design.items[static_cast<std::size_t>(i)].caption;
                if (hasKey(caption) != !accessKey(menu.actions()[i]->text()).isNull())
                    faults.push_back(form.name() + ": \"" + inEnglish(menu.actions()[i]->text()) + "\" for \"" +
                                     caption + "\" has no access key or one where English has none");
            }
        }
    }
};

TEST_P(TextFit, EveryTranslatedTextFitsWhereEnglishDoesAndEachMenuHasItsOwnAccessKeys)
{
    // Without its catalogue the windows would show English, which fits, and the test would pass
    // having checked nothing.
    ASSERT_TRUE(catalogue.loaded()) << "no catalogue for " << GetParam();
    for (const FormLayout* layout : {&form1Layout().form, &frmBingo800Layout().form, &frmLogoLayout()})
        measureWindow(*layout);

    std::string all;
    for (const std::string& fault : faults)
        all += "\n  " + fault;
    // An expectation rather than an assertion, so the narrowest room is still worked out and
    // printed when there are faults.
    EXPECT_TRUE(faults.empty()) << GetParam() << ":" << all;

    // Texts the language shows as English does (numbers, letters) say nothing of it.
    std::vector<Room> translated;
    // The menu bar's entry has the same words on both sides, so it has to be let in by name or its
    // room would never be reported.
    std::copy_if(rooms.begin(), rooms.end(), std::back_inserter(translated),
                 [](const Room& room) { return room.shown != room.english || room.english == "menu bar"; });
    // With no entries min_element would return the end, which must not be dereferenced.
    ASSERT_FALSE(translated.empty());
    const Room& narrowest = *std::min_element(translated.begin(), translated.end(),
                                              [](const Room& a, const Room& b) { return a.spare < b.spare; });
    std::cout << "[ narrowest ] " << GetParam() << ": \"" << narrowest.shown << "\" in " << narrowest.control
              << ", " << narrowest.spare << " px to spare\n";
    RecordProperty("narrowest", narrowest.shown + " in " + narrowest.control + ", " +
                                    std::to_string(narrowest.spare) + " px");
}

// The language becomes part of the test's name. GoogleTest takes only letters, digits and
// underscores there, so "pt_BR" works where a hyphen would not.
INSTANTIATE_TEST_SUITE_P(EachLanguage, TextFit, ::testing::ValuesIn(catalogueLanguages()),
                         [](const auto& info) { return info.param; });

TEST(Catalogues, OneForEachLanguageTheBuildLists)
{
    // Each catalogue is a temporary, removed again at the end of the statement, so no two are
    // installed together.
    for (const std::string& language : catalogueLanguages())
        EXPECT_TRUE(InstalledCatalogue(language).loaded()) << language;
}

// The texts are looked up once; a catalogue installed or removed is still
// followed at once, in a text and in a phrase's parts.
TEST(Catalogues, ATextFollowsTheCatalogueInstalledAndRemoved)
{
    // Of the two parts, "Card 1" is translated and "B 7" is passed through as it is, which is what
    // the checks in the loop rely on.
    const Phrase cell(markedCellWords, {Phrase("Card 1"), Phrase::asIs("B 7")});
    const QString english = inPlayersLanguage("Pause");
    const QString englishCell = inPlayersLanguage(cell);
    EXPECT_EQ(englishCell, QStringLiteral("Card 1, B 7, marked"));
    for (const std::string& language : catalogueLanguages()) {
        {
            InstalledCatalogue catalogue(language);
            ASSERT_TRUE(catalogue.loaded()) << language;
            // The expected text is asked of the translator directly, so it does not depend on the
            // lookup being tested.
            const QString shown = catalogue.translate(gameTextContext, "Pause", nullptr, -1);
            EXPECT_EQ(inPlayersLanguage("Pause"), shown) << language;
            EXPECT_NE(inPlayersLanguage(cell), englishCell) << language;
            EXPECT_TRUE(inPlayersLanguage(cell).contains(QStringLiteral("B 7"))) << language;
        }
        // The inner block has ended and removed the catalogue. English must be back before the
        // next language goes in, so a remembered translation would show here.
        EXPECT_EQ(inPlayersLanguage("Pause"), english) << language;
        EXPECT_EQ(inPlayersLanguage(cell), englishCell) << language;
    }
}

} // namespace

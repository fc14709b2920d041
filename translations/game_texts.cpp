// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/game_texts.h"

#include "card_grid/spoken_names.h"
#include "patterns/pattern_demo.h"
#include "play/game_commands.h"
#include "window/designs/layout/game_window_layout.h"
#include "window/designs/layout/grids.h"
#include "window/designs/layout/splash_layouts.h"
#include "window/designs/messages/message_line.h"
#include "window/shell/qt/players_language.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace bingo {

namespace {

// Gathers the English texts of the windows, the message line and the screen reader words into one
// list, and prints that list as source for lupdate to scan. addGameTexts walks the form layouts
// first and then adds texts by hand; both ways end in TextsToTranslate::add, which filters and
// merges them. The filter here passes over digits alone, a column letter and the menus' "-"
// separator, so the board's numbers and the cards' headings can be handed to add without a check.
bool shownAsItIs(const std::string& text)
{
    const bool number = std::all_of(text.begin(), text.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    const bool letter = std::find(columnLetters.begin(), columnLetters.end(), text) != columnLetters.end();
    return number || letter || text == "-";
}

// Layouts count 15 units to a pixel, and the division drops any remainder: a button 1215 wide
// gives "81 px".
std::string pixelsWide(const Rect& rect) { return std::to_string(rect.width / 15) + " px"; }
// For labels, which can wrap, so the height counts as well: 1335 by 615 gives "89 x 41 px".
std::string pixelBox(const Rect& rect)
{
    return std::to_string(rect.width / 15) + " x " + std::to_string(rect.height / 15) + " px";
}

// The first match wins, which matters because the cells of a grid share one name. The reference
// points into the layout and lives as long as it does. A missing name throws, so renaming the
// label in a layout stops the collection instead of losing a place.
const LabelSpec& labelNamed(const FormLayout& layout, const std::string& name)
{
    for (const LabelSpec& label : layout.labels)
        if (label.name == name)
            return label;
    throw std::logic_error(layout.name + " has no label " + name);
}

// Works as labelNamed does, on the buttons.
const ButtonSpec& buttonNamed(const FormLayout& layout, const std::string& name)
{
    for (const ButtonSpec& button : layout.buttons)
        if (button.name == name)
            return button;
    throw std::logic_error(layout.name + " has no button " + name);
}

void addWindowTexts(TextsToTranslate& texts, const FormLayout& f)
{
    // Captions and buttons show one line; a label wraps at spaces.
    texts.add(gameTextContext, f.title, "", f.name + " window title");
    for (const FrameSpec& frame : f.frames)
        texts.add(gameTextContext, frame.caption, "", f.name + " frame caption, " + pixelsWide(frame.rect));
    for (const LabelSpec& label : f.labels)
        texts.add(gameTextContext, label.text, "", f.name + " label, " + pixelBox(label.rect));
    for (const ButtonSpec& button : f.buttons)
        texts.add(gameTextContext, button.text, "", f.name + " button, " + pixelsWide(button.rect));
    // Built before any menu is added, because each menu's place lists the whole bar. In Form1 it
    // reads "&Game, O&ptions, &Cards, S&peed", which shows the translator the access keys side by
    // side.
    std::string bar;
    for (const MenuSpec& menu : f.menus)
        bar += (bar.empty() ? "" : ", ") + menu.caption;
    for (const MenuSpec& menu : f.menus) {
        texts.add(gameTextContext, menu.caption,
                  "a menu on the menu bar; its access key (&), if any, unlike the other menus'",
                  f.name + " menu bar: " + bar);
        for (const MenuItemSpec& item : menu.items) {
            texts.add(gameTextContext, item.caption,
                      "a menu item; its access key (&), if any, unlike the other items' of its menu",
                      f.name + " " + menu.caption + " menu");
            // The menus show a shortcut's keys by their names: "Ctrl+N".
            std::istringstream keys(item.shortcut);
            // "Ctrl+N" splits into "Ctrl" and "N"; the last part is the key itself and is dropped,
            // leaving the modifiers.
            std::vector<std::string> names;
            for (std::string key; std::getline(keys, key, '+');)
                names.push_back(key);
            // An item without a shortcut gives no parts, and pop_back on an empty vector is
            // undefined.
            if (!names.empty())
                names.pop_back();
            // Modifiers go under "QShortcut", the context in which Qt itself looks up key names,
            // and not under the game's own.
            for (const std::string& modifier : names)
                texts.add("QShortcut", modifier, "a key's name, as a keyboard labels it",
                          "the shortcut " + item.shortcut + " in the " + f.name + " " + menu.caption + " menu");
        }
    }
}

} // namespace

void TextsToTranslate::add(const std::string& context, const std::string& english,
                           const std::string& hint, const std::string& place)
{
    if (english.empty() || shownAsItIs(english))
        return;
    // Context and English together identify a text, so the same word under two contexts stays two
    // entries.
    auto text = std::find_if(texts_.begin(), texts_.end(), [&](const TextToTranslate& known) {
        return known.context == context && known.english == english;
    });
    // Takes the iterator insert returns, since growing the vector can invalidate the old one.
    if (text == texts_.end())
        text = texts_.insert(texts_.end(), TextToTranslate{context, english, hint, {}});
    // Layout captions arrive with an empty hint; a later add of the same text can still supply
    // one. A hint once set is not replaced.
    if (text->hint.empty())
        text->hint = hint;
    // The "Bingo" button ends as one text with two places, "Form1 button, 81 px" and "frmBingo800
    // button, 81 px", while a repeat within one window adds nothing.
    if (!place.empty() && std::find(text->places.begin(), text->places.end(), place) == text->places.end())
        text->places.push_back(place);
}

void addGameTexts(TextsToTranslate& texts)
{
    const FormLayout& form1 = form1Layout().form;
    const FormLayout& compact = frmBingo800Layout().form;
    for (const FormLayout* layout : {&form1, &compact, &frmLogoLayout(), &frmMainLayout()})
        addWindowTexts(texts, *layout);

    // The message label is empty in both layouts and Form1's Pause/Resume button has no caption
    // there, so the walk above cannot find these texts. They are added with the size of the
    // control that shows them, as in "Form1 message line, 289 x 41 px, one line".
    for (const FormLayout* layout : {&form1, &compact}) {
        const std::string line =
            layout->name + " message line, " + pixelBox(labelNamed(*layout, "lblMessages").rect) + ", one line";
        for (const char* message : {welcomeMessage, computerWinsMessage, youWinMessage, noBingoMessage,
                                    noBingoLowerCaseMessage})
            texts.add(gameTextContext, message, "", line);
        const std::string button =
            layout->name + " button, " + pixelsWide(buttonNamed(*layout, "cmdPauseResume").rect);
        for (const char* caption : {pauseCaption, resumeCaption})
            texts.add(gameTextContext, caption, "the Pause/Resume button: what a press will do", button);
    }

    // Words that are spoken take up no room in a window, so they pass no place; the hint has to
    // explain their %1 and %2.
    const std::string cell = "for screen readers, a card's cell: %1 the card (\"Card 1\", \"Computer\"), "
                             "%2 its column letter and number (\"B 7\"), or the letter alone; ";
    texts.add(gameTextContext, markedCellWords, cell + "marked by the player or the call");
    texts.add(gameTextContext, unmarkedCellWords, cell + "not marked");
    texts.add(gameTextContext, blankCellWords, cell + "no number dealt yet");
    texts.add(gameTextContext, freeCellWords, cell + "the free centre");
    texts.add(gameTextContext, placeWords, "for screen readers, a square's place: %1 its column letter, %2 its row");
    const std::string square = "for screen readers, a square of the Current Game grid: %1 the pattern, %2 its place";
    texts.add(gameTextContext, inPatternWords, square);
    texts.add(gameTextContext, notInPatternWords, square);
    const std::string grid = "for screen readers, the Current Game frame's description";
    texts.add(gameTextContext, squaresInPatternWords, grid + ": %1 the places of the pattern's squares");
    texts.add(gameTextContext, noSquareInPatternWords, grid);
}

std::string lupdateSource(const TextsToTranslate& texts)
{
    // Quotes and backslashes get a backslash in front, so that lupdate reads back the same text
    // the list holds.
    auto quoted = [](const std::string& text) {
        std::string literal = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                literal += '\\';
            literal += c;
        }
        return literal + "\"";
    };
    std::string source = "// Made by catalogue_tool for lupdate: every text the game and its desktop\n"
                         "// files show, once. Never compiled.\n"
                         "static const char* const texts[][2] = {\n";
    for (const TextToTranslate& text : texts.texts()) {
        std::string places;
        // With a hint H and places A and B the comment reads "H. A; B", without a hint "A; B".
        for (const std::string& place : text.places)
            places += (places.empty() ? (text.hint.empty() ? "" : ". ") : "; ") + place;
        // lupdate takes a "//:" comment as the translator's note for the marker that follows, so
        // the two lines must stay together.
        source += "    //: " + text.hint + places + "\n";
        source += "    QT_TRANSLATE_NOOP(" + quoted(text.context) + ", " + quoted(text.english) + "),\n";
    }
    return source + "};\n";
}

} // namespace bingo

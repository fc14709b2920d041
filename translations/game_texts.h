// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What the catalogues translate: every text the game and its desktop files
// show, each once, with where it shows for the translator.
namespace bingo {

struct TextToTranslate {
    std::string context;
    std::string english;
    std::string hint;                // what it is: "a menu item; its access key (&) ..."
    std::vector<std::string> places; // where it shows: "Form1 button, 81 px"
};

class TextsToTranslate {
public:
    // A text shown as it is (a number, a column letter, a separator) is left
    // out; a text met again gets the new place, and its first hint.
    void add(const std::string& context, const std::string& english, const std::string& hint,
             const std::string& place = {});
    const std::vector<TextToTranslate>& texts() const { return texts_; }

private:
    std::vector<TextToTranslate> texts_;
};

// The windows' captions, menus and labels, the messages, the Pause button's
// captions, the words screen readers hear, and the names of the keys the
// menus show in shortcuts.
void addGameTexts(TextsToTranslate& texts);

// lupdate's input: each text as Qt's translation marker, its places as the
// translator's comment.
std::string lupdateSource(const TextsToTranslate& texts);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/designs/layout/game_menus.h"
#include "window/designs/layout/grids.h"

// The large game window: the computer's card and four player cards.
namespace bingo {

namespace {

// Describes the large game window as data, with its controls' places in layout units. build sets
// the fields that differ between the game windows first, since the card grids, the button's
// caption, the menus and the timers are then made from them. Controls inside a frame name it as
// their container and are placed from its corner. form1Layout hands out the one finished layout.
constexpr Colour darkRed = Colour::rgb(192, 0, 0);
constexpr Colour green = Colour::rgb(0, 128, 0);
constexpr Colour blue = Colour::rgb(0, 0, 255);
constexpr Colour darkBlue = Colour::rgb(0, 0, 192);

GameWindowLayout build()
{
    GameWindowLayout w{.playerCards = 4,
                       .hasCardsMenu = true,
                       .callIntervalMs = 5000,
                       .pauseResumeCaption = "",
                       .fourCornersCaption = "4 Corners",
                       .speedMenuCaption = "S&peed",
                       .speedItemName = "mnuSpeeditem",
                       .newShortcut = "Ctrl+N"};
    FormLayout& f = w.form;
    // Replaces the whole form, so it has to come before the parts are filled in below.
    f = {.name = "Form1",
         .title = "Tarnwick Bingo",
         .clientWidth = 12915,
         .clientHeight = 8460,
         .border = Border::Sizeable,
         .minimizeBox = true,
         .maximizeBox = false,
         .hasIcon = true};

    // The names must agree with playerCardFrame and with the containers given to the grids. Card
    // frames stand 3360 apart, which leaves 105 between them: 3600 + 3255 = 6855, and the next
    // begins at 6960.
    f.frames = {
        //  name        x,     y,    width, height  caption
        {"fraComp",  {240,   960,  3255, 3255}, "Computer"},
        {"fraCard1", {3600,  960,  3255, 3255}, "Card 1"},
        {"fraCard2", {6960,  960,  3255, 3255}, "Card 2"},
        {"fraCard3", {3600,  4560, 3255, 3255}, "Card 3", windowText, false},
        {"fraCard4", {6960,  4560, 3255, 3255}, "Card 4", windowText, false},
        {"Frame1",   {840,   6240, 1935, 2055}, "Current Game", blue},
        {"fraDrawn", {10320, 240,  2535, 7935}, "Drawn Numbers", darkBlue},
    };

    // Each text of the message line is news; a call is told as one, "N 35"
    // (number_call.cpp), so the current letter and number are read as shown.
    f.labels = {
        {.name = "lblMessages", .rect = {600, 120, 4335, 615}, .fore = darkRed,
         .font = {13.5, true, true}, .align = Align::Centre,
         .reader = ReaderRole::Notification},
        {.name = "Label3", .rect = {5640, 240, 495, 495}, .fore = green, .font = {18, true, false}},
        {.name = "lblDrawnN", .rect = {6240, 240, 735, 495}, .fore = green,
         .font = {18, true, false}, .align = Align::Centre},
        {.name = "Label1", .rect = {7080, 120, 1335, 615}, .text = "Current Number", .fore = blue,
         .font = {12, true, false}, .align = Align::Centre},
    };

    // The grids append to the labels, so they must follow the list assigned above, which would
    // wipe them out. The headings share the array Label2: the computer's card takes 0 to 4, card 1
    // takes 5 to 9, card 4 takes 20 to 24, and the board goes on at 25.
    addCardGrid(f, "fraComp", "lblComp", 0, 240, ReaderRole::Text);
    for (int card = 1; card <= w.playerCards; ++card)
        addCardGrid(f, playerCardFrame(card), playerCardCells(card), 5 * card, 240,
                    ReaderRole::CheckBox);
    addDemoGrid(f);

    // The board: five columns of fifteen, B on the left.
    addLetters(f, "fraDrawn", "Label2", 25, {120, 360, 375, 255}, 480, 0);
    // Runs down the columns: k = 34, the number 35, is in column 2 and row 4, at x = 1080 and y =
    // 2640. The last row ends at 7815, inside the frame's height of 7935.
    for (int k = 0; k < 75; ++k) {
        f.labels.push_back({.name = "lblDrawnNos",
                            .index = k,
                            .container = "fraDrawn",
                            .rect = {120 + 480 * (k / 15), 720 + 480 * (k % 15), 375, 375},
                            .text = std::to_string(k + 1),
                            .back = windowBackground,
                            .fore = darkRed,
                            .font = cellFont,
                            .align = Align::Centre,
                            .visible = false});
    }

    constexpr FontSpec buttonFont{12, true, false};
    f.buttons = {
        {"cmdPauseResume", {1200, 4680, 1215, 495}, w.pauseResumeCaption, buttonFont, false},
        {"cmdBingo",       {1200, 5520, 1215, 495}, "Bingo",              buttonFont, false},
    };

    f.menus = gameWindowMenus(w);

    f.timers = gameWindowTimers(w);
    f.hiddenLists = {"lstTemp"};
    return w;
}

} // namespace

const GameWindowLayout& form1Layout()
{
    // Built on the first call and kept until the program ends, so callers may hold references and
    // pointers into it.
    static const GameWindowLayout layout = build();
    return layout;
}

} // namespace bingo

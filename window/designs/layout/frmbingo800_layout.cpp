// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/designs/layout/game_menus.h"
#include "window/designs/layout/grids.h"

// The compact game window: the computer's card and two player cards.
namespace bingo {

namespace {

// Describes the compact game window as data, under the same control names as the large one but
// with two player cards and a board that lies on its side. build fills in the window's own fields
// first and then makes the grids, buttons, menus and timers from them. frmBingo800Layout hands out
// the one finished layout.
constexpr Colour darkRed = Colour::rgb(192, 0, 0);
constexpr Colour red = Colour::rgb(255, 0, 0);
constexpr Colour green = Colour::rgb(0, 128, 0);
constexpr Colour blue = Colour::rgb(0, 0, 255);

GameWindowLayout build()
{
    GameWindowLayout w{.playerCards = 2,
                       .hasCardsMenu = false,
                       .callIntervalMs = 8000,
                       .pauseResumeCaption = "Pause",
                       .fourCornersCaption = "4  Corners",
                       .speedMenuCaption = "Speed",
                       .speedItemName = "mnuSpeedItem",
                       .newShortcut = ""};
    // A reference into w, so filling f fills the layout that is returned.
    FormLayout& f = w.form;
    f = {.name = "frmBingo800",
         .title = "Tarnwick Bingo",
         .clientWidth = 9495,
         .clientHeight = 6405,
         .border = Border::FixedSingle,
         .minimizeBox = false,
         .maximizeBox = false,
         .hasIcon = true};

    // The three cards fill the width exactly: each is 3015 wide with 105 between them, so the last
    // ends at 9375 and leaves 120 to the client width of 9495, as on the left.
    f.frames = {
        //  name        x,    y,    width, height  caption
        {"fraComp",  {120,  720,  3015, 3255}, "Computer"},
        {"fraCard1", {3240, 720,  3015, 3255}, "Card 1"},
        {"fraCard2", {6360, 720,  3015, 3255}, "Card 2"},
        {"Frame1",   {0,    4200, 1935, 2055}, "Current Game", blue},
        {"fraDrawn", {3360, 4080, 6015, 2175}, "Drawn Numbers"},
    };

    // Each text of the message line is news; a call is told as one, "N 35"
    // (number_call.cpp), so the current letter and number are read as shown.
    f.labels = {
        {.name = "lblMessages", .rect = {120, 120, 4335, 495}, .fore = darkRed,
         .font = {13.5, true, true}, .align = Align::Centre,
         .reader = ReaderRole::Notification},
        {.name = "Label3", .rect = {4800, 120, 495, 495}, .fore = green, .font = {18, true, false}},
        {.name = "lblDrawnN", .rect = {5400, 120, 735, 495}, .fore = green,
         .font = {18, true, false}, .align = Align::Centre},
        {.name = "Label1", .rect = {6360, 0, 1335, 615}, .text = "Current Number", .fore = blue,
         .font = {12, true, false}, .align = Align::Centre},
    };

    // Cells start at 120 because these frames are narrower than the large window's: the last
    // column ends at 120 + 2400 + 375 = 2895, which leaves 120 on the right as well. The calls
    // append, so they have to stay after the assignment of the labels.
    addCardGrid(f, "fraComp", "lblComp", 0, 120, ReaderRole::Text);
    for (int card = 1; card <= w.playerCards; ++card)
        addCardGrid(f, playerCardFrame(card), playerCardCells(card), 5 * card, 120,
                    ReaderRole::CheckBox);
    addDemoGrid(f);

    // The board: five rows of fifteen, B at the top, letters on the left.
    addLetters(f, "fraDrawn", "Label4", 0, {120, 360, 255, 255}, 0, 360);
    // Runs along the rows: k = 34, the number 35, is in row 2 and column 4, at x = 1920 and y =
    // 1080. The index is still the number less one, as in the large window, though the place
    // differs. The last column ends at 5775 of the frame's 6015.
    for (int k = 0; k < 75; ++k) {
        f.labels.push_back({.name = "lblDrawnNos",
                            .index = k,
                            .container = "fraDrawn",
                            .rect = {480 + 360 * (k % 15), 360 + 360 * (k / 15), 255, 255},
                            .text = std::to_string(k + 1),
                            .back = windowBackground,
                            .fore = red,
                            .font = letterFont,
                            .align = Align::Centre,
                            .visible = false});
    }

    constexpr FontSpec buttonFont{9.75, true, false};
    f.buttons = {
        {"cmdPauseResume", {2040, 4440, 1215, 495}, w.pauseResumeCaption, buttonFont, false},
        {"cmdBingo",       {2040, 5400, 1215, 495}, "Bingo",              buttonFont, false},
    };

    // With hasCardsMenu false this gives three menus, Game, Options and Speed, and the empty
    // newShortcut leaves New without keys.
    f.menus = gameWindowMenus(w);

    f.timers = gameWindowTimers(w);
    f.hiddenLists = {"lstTemp"};
    return w;
}

} // namespace

const GameWindowLayout& frmBingo800Layout()
{
    // Made once, on the first call; later calls return the same object.
    static const GameWindowLayout layout = build();
    return layout;
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/designs/layout/game_window_layout.h"

// The menus and timers of both game windows, with what differs between them
// taken from the window's fields.
namespace bingo {

inline MenuSpec gameMenu(const GameWindowLayout& window)
{
    return {"mnuGame", "&Game", "mnuGameItem",
            {{"&New", false, window.newShortcut}, {"-"}, {"E&xit"}}};
}

inline MenuSpec optionsMenu(const GameWindowLayout& window)
{
    return {"mnuOptions",
            "O&ptions",
            "mnuOptionsItem",
            {{"Single Bingo", true}, {"Letter T"}, {window.fourCornersCaption}, {"Letter H"},
             {"Letter X"}, {"Picture Frame"}, {"Number 7"}, {"Letter Z"}, {"Letter N"},
             {"Cover All"}}};
}

inline MenuSpec cardsMenu()
{
    return {"mnuCards", "&Cards", "mnuCardsItem", {{"1"}, {"2"}, {"3"}, {"4"}}};
}

inline MenuSpec speedMenu(const GameWindowLayout& window)
{
    return {"mnuSpeed", window.speedMenuCaption, window.speedItemName, {{"Slower"}, {"Faster"}}};
}

// Game, Options, Cards where the window has it, Speed.
inline std::vector<MenuSpec> gameWindowMenus(const GameWindowLayout& window)
{
    std::vector<MenuSpec> menus{gameMenu(window), optionsMenu(window)};
    if (window.hasCardsMenu)
        menus.push_back(cardsMenu());
    menus.push_back(speedMenu(window));
    return menus;
}

// How long a failed claim's notice stays on the message line (Timer2).
inline constexpr int messageTimeMs = 3000;

inline std::vector<TimerSpec> gameWindowTimers(const GameWindowLayout& window)
{
    return {{"Timer1", window.callIntervalMs}, {"Timer2", messageTimeMs}};
}

} // namespace bingo

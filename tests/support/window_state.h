// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_grid/game_window.h"
#include "tests/support/fake_platform.h"

#include <algorithm>
#include <map>
#include <string>

// Everything a game window holds, control by control, and what the player
// has heard, so a test can show that a handler touched nothing else.
namespace bingo {

// The two forms cannot be mistaken for each other: a system colour gives "system" and its role
// number, a plain one gives its parts, such as "255,255,255". Swapping a system role for an RGB
// colour that looks the same therefore still shows as a change.
inline std::string colourText(Colour colour)
{
    if (colour.isSystem())
        return "system " + std::to_string(static_cast<int>(colour.role()));
    return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue());
}

// Keys are control names with their index, e.g. "lblCard1(3)".
inline std::map<std::string, std::string> windowState(GameWindow& window,
                                                      const FakePlatform& fake)
{
    // All controls share this one map, so two snapshots taken around a handler can be compared
    // whole, and a differing key names the control that changed.
    std::map<std::string, std::string> state;
    Form& form = window.form;
    const FormLayout& layout = form.layout();
    for (const auto& design : layout.labels) {
        // A label outside any array has a negative design index. It is read as element 0 of its
        // name, while its key stays the bare name without "(0)".
        const Label& label = form.labels(design.name)[std::max(design.index, 0)];
        const std::string key =
            design.index < 0 ? design.name : design.name + "(" + std::to_string(design.index) + ")";
        state[key] =
            label.text() + " | " + colourText(label.backColour()) + " | " +
            colourText(label.foreColour()) + (label.visible() ? " | visible" : " | hidden");
    }
    for (const auto& design : layout.frames)
        state[design.name] = form.frame(design.name).visible() ? "visible" : "hidden";
    for (const auto& design : layout.buttons) {
        const Button& button = form.button(design.name);
        state[design.name] = button.text() + (button.enabled() ? " | enabled" : " | disabled");
    }
    for (const auto& design : layout.timers) {
        const Timer& timer = form.timer(design.name);
        state[design.name] = std::to_string(timer.interval()) + (timer.enabled() ? " on" : " off");
    }
    for (const auto& design : layout.menus) {
        Menu& menu = form.menu(design.name);
        state[design.name] = menu.enabled() ? "enabled" : "disabled";
        // The items are counted on the live menu, not in the layout, and keyed by the design's
        // item name, e.g. "mnuOptionsItem(1)".
        for (int item = 0; item < menu.items().count(); ++item) {
            const MenuItem& menuItem = menu.items()[item];
            state[design.itemName + "(" + std::to_string(item) + ")"] =
                menuItem.checked() ? "checked" : "unchecked";
        }
    }
    // An empty list still gets its key, with an empty string. The items are joined in list order,
    // so a reordering counts as a change.
    for (const auto& name : layout.hiddenLists) {
        const HiddenList& list = form.list(name);
        std::string items;
        for (int item = 0; item < list.listCount(); ++item)
            items += list.item(item) + " ";
        state[name] = items;
    }
    // These two are running totals of the fake platform, so a handler that only beeps or plays a
    // sound still changes the map.
    state["beeps"] = std::to_string(fake.beeper.beeps);
    state["sounds"] = std::to_string(fake.sound.played.size());
    return state;
}

} // namespace bingo

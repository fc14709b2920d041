/*
 * Flattens a window into a sorted map from control name to a line of text, so that two snapshots
 * can be compared with == or entry by entry. The form's layout says which controls to visit, and
 * the live form supplies their values. What the fake platform counted is added under "beeps" and
 * "sounds". A snapshot holds only text, so it stays as it was when the window changes later.
 */
#pragma once

#include "play/game_window.h"
#include "window/testing/fake_platform.h"

#include <algorithm>
#include <map>
#include <string>

// Everything a game window holds, control by control, and what the player
// has heard, so a test can show that a handler touched nothing else.
namespace bingo {

// A system colour is written by its role, not its red, green and blue, so it differs from a fixed
// colour that looks the same. White as a fixed colour gives "255,255,255".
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
    std::map<std::string, std::string> state;
    Form& form = window.form;
    const FormLayout& layout = form.layout();
    for (const auto& spec : layout.labels) {
        // An index below 0 means a label outside any array: -1 becomes 0 for the lookup, while the
        // key stays the bare name.
        const Label& label = form.labels(spec.name)[std::max(spec.index, 0)];
        const std::string key =
            spec.index < 0 ? spec.name : spec.name + "(" + std::to_string(spec.index) + ")";
        state[key] =
            label.text() + " | " + colourText(label.backColour()) + " | " +
            colourText(label.foreColour()) + (label.visible() ? " | visible" : " | hidden");
    }
    for (const auto& spec : layout.frames)
        state[spec.name] = form.frame(spec.name).visible() ? "visible" : "hidden";
    for (const auto& spec : layout.buttons) {
        const Button& button = form.button(spec.name);
        state[spec.name] = button.text() + (button.enabled() ? " | enabled" : " | disabled");
    }
    for (const auto& spec : layout.timers) {
        const Timer& timer = form.timer(spec.name);
        state[spec.name] = std::to_string(timer.interval()) + (timer.enabled() ? " on" : " off");
    }
    for (const auto& spec : layout.menus) {
        Menu& menu = form.menu(spec.name);
        state[spec.name] = menu.enabled() ? "enabled" : "disabled";
        // Counted on the live menu, with keys by position, so an added item shows up as an extra
        // key.
        for (int item = 0; item < menu.items().count(); ++item) {
            const MenuItem& menuItem = menu.items()[item];
            state[spec.itemName + "(" + std::to_string(item) + ")"] =
                std::string(menuItem.checked() ? "checked" : "unchecked") +
                (menuItem.enabled() ? " | enabled" : " | disabled");
        }
    }
    for (const auto& name : layout.hiddenLists) {
        const HiddenList& list = form.list(name);
        std::string items;
        // Joined in order, so the same numbers in another order count as a change: "40 12 " is not
        // "12 40 ".
        for (int item = 0; item < list.listCount(); ++item)
            items += list.item(item) + " ";
        state[name] = items;
    }
    state["beeps"] = std::to_string(fake.beeper.beeps);
    // A count and not the names, so a test that cares which sound was played has to look at the
    // fake itself.
    state["sounds"] = std::to_string(fake.sound.played.size());
    return state;
}

} // namespace bingo

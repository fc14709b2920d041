/*
 * Each function returns a new MenuSpec by value, filled in with the caller's strings; an item's
 * place in the list is its index in the menu.
 */
#pragma once

#include "window/layout/form_layout.h"

// The menus both game windows share, with the few captions that differ.
namespace bingo {

inline MenuSpec gameMenu(const std::string& newShortcut)
{
    // The separator counts as an item, so E&xit has index 2, not 1.
    return {"mnuGame", "&Game", "mnuGameItem", {{"&New", false, newShortcut}, {"-"}, {"E&xit"}}};
}

inline MenuSpec optionsMenu(const std::string& cornersCaption)
{
    return {"mnuOptions",
            "O&ptions",
            "mnuOptionsItem",
            {{"Single Bingo", true}, {"Letter T"}, {cornersCaption}, {"Letter H"}, {"Letter X"},
             {"Picture Frame"}, {"Number 7"}, {"Letter Z"}, {"Letter N"}, {"Cover All"}}};
}

inline MenuSpec speedMenu(const std::string& caption, const std::string& itemName)
{
    return {"mnuSpeed", caption, itemName, {{"Slower"}, {"Faster"}}};
}

} // namespace bingo

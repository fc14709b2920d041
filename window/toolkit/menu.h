// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control.h"
#include "window/toolkit/control_array.h"

namespace bingo {

class Menu;

// An item of a top-level menu. A caption of "-" is a separator; "&" marks
// the access key. Captions and shortcuts never change, so the binding takes
// them from the layout.
class MenuItem : public Control {
public:
    MenuItem(std::string name, int index, const Menu& menu, std::string caption, bool checked)
        : Control(std::move(name), index), menu_(menu), caption_(std::move(caption)),
          checked_(checked)
    {
    }

    const std::string& caption() const { return caption_; }
    bool isSeparator() const { return caption_ == "-"; }

    bool checked() const { return checked_; }
    void setChecked(bool checked)
    {
        checked_ = checked;
        notify();
    }
    // The game disables whole menus, never single items: an item is
    // reachable while its menu is enabled.
    bool isReachable() const;
    // A choice from the window system, by mouse, access key or shortcut.
    void click()
    {
        if (isReachable() && !isSeparator() && onClick)
            onClick();
    }

    std::function<void()> onClick;

private:
    const Menu& menu_;
    std::string caption_;
    bool checked_;
};

class Menu : public Control {
public:
    explicit Menu(std::string name) : Control(std::move(name), -1) {}

    bool enabled() const { return enabled_; }
    // A disabled menu cannot be opened, so its items are out of reach.
    void setEnabled(bool enabled)
    {
        enabled_ = enabled;
        notify();
    }

    ControlArray<MenuItem>& items() { return items_; }
    const ControlArray<MenuItem>& items() const { return items_; }

private:
    bool enabled_ = true;
    ControlArray<MenuItem> items_;
};

inline bool MenuItem::isReachable() const { return menu_.enabled(); }

} // namespace bingo

#pragma once

#include "window/toolkit/control.h"
#include "window/toolkit/control_array.h"

namespace bingo {

class Menu;

// An item of a top-level menu. A caption of "-" is a separator; "&" marks
// the access key.
class MenuItem : public Control {
public:
    MenuItem(std::string name, int index, const Menu& menu, std::string caption, bool checked,
             std::string shortcut)
        : Control(std::move(name), index), menu_(menu), caption_(std::move(caption)),
          shortcut_(std::move(shortcut)), checked_(checked)
    {
    }

    const std::string& caption() const { return caption_; }
    bool isSeparator() const { return caption_ == "-"; }
    // Key sequence in portable text ("Ctrl+N"), or empty.
    const std::string& shortcut() const { return shortcut_; }

    bool checked() const { return checked_; }
    void setChecked(bool checked)
    {
        checked_ = checked;
        notify();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled)
    {
        enabled_ = enabled;
        notify();
    }

    // Reachable when the item and its menu are both enabled.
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
    std::string shortcut_;
    bool checked_;
    bool enabled_ = true;
};

class Menu : public Control {
public:
    Menu(std::string name, std::string caption)
        : Control(std::move(name), -1), caption_(std::move(caption))
    {
    }

    const std::string& caption() const { return caption_; }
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
    std::string caption_;
    bool enabled_ = true;
    ControlArray<MenuItem> items_;
};

inline bool MenuItem::isReachable() const { return enabled_ && menu_.enabled(); }

} // namespace bingo

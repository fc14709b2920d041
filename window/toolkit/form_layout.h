// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"

#include <string>
#include <vector>

// How a window's design is written down: every control with its place,
// text, colours and font, in twips (1/1440 inch, 15 to a pixel at 96 dots per
// inch). A Form builds its controls from one, the Qt binding its widgets; the
// windows' own designs are in window/designs/layout/.
namespace bingo {

enum class Align { Left, Centre };

// How a screen reader and the keyboard take a label.
enum class ReaderRole {
    Text,         // a text, read as it shows
    Notification, // each text set is news, spoken whatever has the focus
    // A cell the player presses, checked or not; the check boxes of one
    // array are one stop of the Tab key, and the arrow keys move among them.
    CheckBox,
};

// Always the face "MS Sans Serif"; the binding picks a stand-in.
struct FontSpec {
    double points = 8.25;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr FontSpec defaultFont{};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct LabelSpec {
    std::string name{};
    int index = -1; // -1: not part of an array
    std::string container{}; // a frame's name, or empty for the client area
    Rect rect{};
    std::string text{};
    Colour back = buttonFace; // a label with no colours stands on the window's face
    Colour fore = windowText;
    FontSpec font = defaultFont;
    Align align = Align::Left;
    bool visible = true;
    ReaderRole reader = ReaderRole::Text;
};

struct FrameSpec {
    std::string name{};
    Rect rect{};
    std::string caption{};
    Colour captionColour = windowText;
    bool visible = true;
};

struct ButtonSpec {
    std::string name{};
    Rect rect{};
    std::string text{};
    FontSpec font = defaultFont;
    bool enabled = true;
};

struct MenuItemSpec {
    std::string caption{}; // "-" is a separator, "&" marks the access key
    bool checked = false;
    std::string shortcut{}; // "Ctrl+N", or empty
};

struct MenuSpec {
    std::string name{};
    std::string caption{};
    std::string itemName{}; // the item array's name
    std::vector<MenuItemSpec> items{};
};

struct TimerSpec {
    std::string name{};
    int intervalMs = 0;
    bool enabled = false;
};

enum class Border {
    Sizeable,    // resizable, title bar
    FixedSingle, // fixed size, title bar
    FixedDialog, // fixed size, title bar, close box only
};

enum class Picture { None, Splash };

struct FormLayout {
    std::string name{};
    std::string title{};
    int clientWidth = 0;
    int clientHeight = 0;
    Border border = Border::Sizeable;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool showInTaskbar = true;
    bool hasIcon = false;
    Colour background = buttonFace;
    Picture picture = Picture::None;

    std::vector<FrameSpec> frames{};
    std::vector<LabelSpec> labels{}; // in creation order: arrays from index 0
    std::vector<ButtonSpec> buttons{};
    std::vector<MenuSpec> menus{};
    std::vector<TimerSpec> timers{};
    std::vector<std::string> hiddenLists{};
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control.h"

namespace bingo {

// A captioned group box; hiding it hides everything in it. Its caption
// never changes, so it stays in the layout.
class Frame : public Control {
public:
    Frame(std::string name, bool visible) : Control(std::move(name), -1), visible_(visible) {}

    bool visible() const { return visible_; }
    void setVisible(bool visible)
    {
        visible_ = visible;
        notify();
    }

private:
    bool visible_;
};

} // namespace bingo

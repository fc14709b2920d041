// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/control.h"

namespace bingo {

class Button : public Control {
public:
    Button(std::string name, std::string text, bool enabled)
        : Control(std::move(name), -1), text_(std::move(text)), enabled_(enabled)
    {
    }

    const std::string& text() const { return text_; }
    void setText(std::string text)
    {
        text_ = std::move(text);
        notify();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled)
    {
        enabled_ = enabled;
        notify();
    }

    // A press from the window system; a disabled button takes none.
    void click()
    {
        if (enabled_ && onClick)
            onClick();
    }

    std::function<void()> onClick;

private:
    std::string text_;
    bool enabled_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/colour.h"
#include "window/toolkit/control.h"
#include "window/toolkit/frame.h"

namespace bingo {

class Label : public Control {
public:
    Label(std::string name, int index, const Frame* container, std::string text, Colour back,
          Colour fore, bool visible)
        : Control(std::move(name), index), container_(container), text_(std::move(text)),
          back_(back), fore_(fore), visible_(visible)
    {
    }

    const std::string& text() const { return text_; }
    // Told after every set of the text, after the observer: the binding
    // passes each new text on to screen readers.
    void setTextObserver(std::function<void()> observer) { textObserver_ = std::move(observer); }
    // Raises onChange before returning, on every set, also when the text is
    // the same as before.
    void setText(std::string text)
    {
        text_ = std::move(text);
        notify();
        if (textObserver_)
            textObserver_();
        if (onChange)
            onChange();
    }

    Colour backColour() const { return back_; }
    void setBackColour(Colour colour)
    {
        back_ = colour;
        notify();
    }
    Colour foreColour() const { return fore_; }
    void setForeColour(Colour colour)
    {
        fore_ = colour;
        notify();
    }

    // The label's own flag, whatever its frame shows.
    bool visible() const { return visible_; }
    void setVisible(bool visible)
    {
        visible_ = visible;
        notify();
    }
    // Drawn on screen: its own flag and its frame's.
    bool isShown() const { return visible_ && (container_ == nullptr || container_->visible()); }

    // A click from the window system; a label that is not shown takes none.
    void click()
    {
        if (isShown() && onClick)
            onClick();
    }

    std::function<void()> onChange;
    std::function<void()> onClick;

private:
    std::function<void()> textObserver_;
    const Frame* container_;
    std::string text_;
    Colour back_;
    Colour fore_;
    bool visible_;
};

} // namespace bingo

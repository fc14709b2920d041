#pragma once

#include "window/toolkit/control.h"

namespace bingo {

// A captioned group box; hiding it hides everything in it.
class Frame : public Control {
public:
    Frame(std::string name, std::string caption, bool visible)
        : Control(std::move(name), -1), caption_(std::move(caption)), visible_(visible)
    {
    }

    const std::string& caption() const { return caption_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible)
    {
        visible_ = visible;
        notify();
    }

private:
    std::string caption_;
    bool visible_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

namespace bingo {

// What every control shares: its name and index in its window, and the one
// observer (the Qt binding) told after each property set so a widget can
// follow. Getters always answer from the control itself.
class Control {
public:
    Control(std::string name, int index) : name_(std::move(name)), index_(index) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return name_; }
    // Index within its control array, or -1 for a control that stands alone.
    int index() const { return index_; }

    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

protected:
    void notify() const
    {
        if (observer_)
            observer_();
    }

private:
    std::string name_;
    int index_;
    std::function<void()> observer_;
};

} // namespace bingo

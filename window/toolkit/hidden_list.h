// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/index_check.h"

#include <deque>
#include <string>

namespace bingo {

// A list that is never shown: items keep the order they were added in.
class HiddenList {
public:
    void clear() { items_.clear(); }
    void addItem(std::string text) { items_.push_back(std::move(text)); }
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const
    {
        checkIndex("the hidden list", index, listCount());
        return items_[static_cast<std::size_t>(index)];
    }
    void removeItem(int index)
    {
        checkIndex("the hidden list", index, listCount());
        items_.erase(items_.begin() + index);
    }

private:
    std::deque<std::string> items_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/index_check.h"

#include <memory>
#include <vector>

namespace bingo {

// A group of like controls under one name, indexed from 0 to count() - 1.
template <typename T>
class ControlArray {
public:
    T& operator[](int index)
    {
        checkIndex("a control array", index, count());
        return *items_[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const
    {
        checkIndex("a control array", index, count());
        return *items_[static_cast<std::size_t>(index)];
    }
    int count() const { return static_cast<int>(items_.size()); }

    T& add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return *items_.back();
    }

    template <typename F>
    void forEach(F&& action)
    {
        for (auto& item : items_)
            action(*item);
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace bingo

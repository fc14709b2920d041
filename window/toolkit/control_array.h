#pragma once

#include <cassert>
#include <memory>
#include <vector>

namespace bingo {

// A group of like controls under one name, indexed from 0.
template <typename T>
class ControlArray {
public:
    T& operator[](int index)
    {
        assert(index >= 0 && index < count());
        return *items_[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const
    {
        assert(index >= 0 && index < count());
        return *items_[static_cast<std::size_t>(index)];
    }
    int lowerBound() const { return 0; }
    int upperBound() const { return count() - 1; }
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

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/phrase.h"

#include <functional>
#include <string>
#include <utility>

namespace bingo {

// What a screen reader is told of a control beyond what the control shows.
// A cell's mark is only its colour and the demo's pattern only the squares'
// colours, so the game says what they mean; the binding passes it on.
struct ReaderView {
    Phrase name{};        // empty: what the control shows (its text, a frame's caption)
    Phrase description{};
    bool checked = false; // for a label laid out as a check box
};

// What every control shares: its name and index in its window, the one
// observer (the Qt binding) told after each property set so a widget can
// follow, and the game's description for screen readers. Getters always
// answer from the control itself.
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

    // The game's description of the control, from its own properties and
    // others'. It is asked each time the binding shows the control, so no
    // set can leave it stale, and a game with no binding never asks. A
    // frame's may speak of the labels in it: it is asked again whenever one
    // of them is shown.
    void describeBy(std::function<ReaderView()> describe)
    {
        describe_ = std::move(describe);
        notify();
    }
    ReaderView readerView() const { return describe_ ? describe_() : ReaderView{}; }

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
    std::function<ReaderView()> describe_;
};

} // namespace bingo

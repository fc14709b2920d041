// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/button.h"
#include "window/toolkit/control_array.h"
#include "window/toolkit/form_layout.h"
#include "window/toolkit/frame.h"
#include "window/toolkit/hidden_list.h"
#include "window/toolkit/label.h"
#include "window/toolkit/menu.h"
#include "window/toolkit/platform.h"
#include "window/toolkit/timer.h"

#include <functional>
#include <map>
#include <string>

namespace bingo {

// One window's controls, built from its layout, and the window itself:
// position, load and close. A control is found by its name (and index).
class Form {
public:
    Form(const FormLayout& layout, Platform& platform);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormLayout& layout() const { return layout_; }
    Platform& platform() const { return platform_; }
    const std::string& name() const { return layout_.name; }

    Label& label(const std::string& name);
    ControlArray<Label>& labels(const std::string& name);
    Frame& frame(const std::string& name);
    Button& button(const std::string& name);
    Menu& menu(const std::string& name);
    Timer& timer(const std::string& name);
    HiddenList& list(const std::string& name);

    // Runs onLoad the first time the window is shown or measured.
    void show();
    // Runs onLoad, if it has not run, and leaves the window hidden.
    void load();
    // Closes the window; it can be shown again only by a new Form.
    void unload();

    double outerWidth();
    double outerHeight();
    double left() const { return left_; }
    double top() const { return top_; }
    // A place set by hand: the window is no longer kept centred.
    void setLeft(double left);
    void setTop(double top);
    // Centres the window on the screen by its outer size, top first; the
    // halves are not rounded. It stays centred when its frame turns out to
    // be another than the one it was measured by.
    void centreOnScreen();
    // The window system has learnt the window's frame only now, once the
    // window is shown, and it differs from the one the window was measured
    // by (a window manager that does not say beforehand).
    void frameChanged();
    // Whether the window was placed by its load step; the binding leaves
    // an unplaced window where the window system puts it.
    bool isPlaced() const { return placed_; }
    // An unloaded window gets no native window again.
    bool isClosed() const { return closed_; }

    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    // News for screen readers that no one control's text carries, in the
    // game's words ("N 35"), spoken whatever has the focus. The binding
    // passes each on as it comes; with no binding it goes nowhere.
    void announce(const std::string& news) const
    {
        if (announcer_)
            announcer_(news);
    }
    void setAnnouncer(std::function<void(const std::string&)> announcer)
    {
        announcer_ = std::move(announcer);
    }

    std::function<void()> onLoad;
    // The window system's close command (the title bar's close box).
    std::function<void()> onClose;
    // A close from the window system, reaching the game's handler.
    void closeRequested();

private:
    void ensureLoaded();
    void notify() const
    {
        if (observer_)
            observer_();
    }

    const FormLayout& layout_;
    Platform& platform_;
    std::map<std::string, Frame> frames_;
    std::map<std::string, ControlArray<Label>> labels_;
    std::map<std::string, Button> buttons_;
    std::map<std::string, Menu> menus_;
    std::map<std::string, Timer> timers_;
    std::map<std::string, HiddenList> lists_;
    std::function<void()> observer_;
    std::function<void(const std::string&)> announcer_;
    double left_ = 0;
    double top_ = 0;
    bool loaded_ = false;
    bool shown_ = false;
    bool closed_ = false;
    bool placed_ = false;
    bool centred_ = false;
};

} // namespace bingo

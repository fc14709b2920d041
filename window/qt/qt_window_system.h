// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/qt/form_window.h"
#include "window/toolkit/platform.h"

#include <QMargins>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace bingo {

// Windows, screen and frame as Qt sees them. A form's window is built from
// its layout when the form is first shown or measured and destroyed when
// it closes.
class QtWindowSystem final : public WindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    void show(Form& form) override;
    void close(Form& form) override;
    void endProgram() override;
    TwipSize screenSize() override;
    FrameExtents frameOf(const Form& form) override;

    // What waits for the first window shown to be drawn: runs once it is
    // (at once if it already was), from the event loop.
    void afterFirstDrawing(std::function<void()> then);
    // Once the first window is drawn, in idle time, the window that
    // windowToCome names (asked then, once) is built and drawn off screen,
    // so that it is ready when it is shown.
    void prepareInIdleTime(std::function<Form*()> windowToCome);

    // The form's window while it is open, else nothing.
    FormWindow* windowOf(const Form& form) const;

private:
    // The bare window, its frame asked of the window manager at once.
    FormWindow& bareWindowFor(Form& form);
    // The window with its controls.
    FormWindow& windowFor(Form& form);
    void watchFirstDrawing(FormWindow& window);
    void firstDrawingDone();
    void prepareWindowToCome();
    QMargins ownFrame(const Form& form);
    QMargins knownWindowFrame();
    int menuBarHeightOf(const FormLayout& layout);

    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    // Closed windows wait for the event loop: one may be closing from
    // inside its own event handler.
    std::vector<std::unique_ptr<FormWindow>> closed_;
    QObject closer_;
    QMargins lastWindowFrame_;
    std::map<const FormWindow*, QMargins> askedFrames_;
    std::set<const FormWindow*> unanswered_; // asked, the answer not read yet
    // The first window shown, until it is drawn.
    const FormWindow* firstUndrawn_ = nullptr;
    bool firstDrawn_ = false;
    std::vector<std::function<void()>> afterFirstDrawing_;
    std::function<Form*()> windowToCome_;
    std::map<const FormLayout*, int> menuBarHeights_;
    std::thread fontDatabase_;
};

} // namespace bingo

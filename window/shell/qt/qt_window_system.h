// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/qt/font_database_ahead.h"
#include "window/shell/qt/form_window.h"
#include "window/shell/qt/start_up_order.h"
#include "window/toolkit/platform.h"

#include <QMargins>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <set>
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

    // What the start puts off until the first window is drawn; a form it
    // prepares gets its window built and drawn off screen.
    StartUpOrder& startUp() { return startUp_; }

    // The form's window while it is open, else nothing.
    FormWindow* windowOf(const Form& form) const;

private:
    // The bare window, its frame asked of the window manager at once.
    FormWindow& bareWindowFor(Form& form);
    // The window with its controls.
    FormWindow& windowFor(Form& form);
    QMargins ownFrame(const Form& form);
    QMargins knownWindowFrame();
    // Until the window manager has set the shown window's frame.
    void watchFrame(FormWindow& window);
    void frameSet(FormWindow& window);
    int menuBarHeightOf(const FormLayout& layout);

    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    // Closed windows wait for the event loop: one may be closing from
    // inside its own event handler.
    std::vector<std::unique_ptr<FormWindow>> closed_;
    QObject closer_;
    QMargins lastWindowFrame_;
    std::map<const FormWindow*, QMargins> askedFrames_;
    std::set<const FormWindow*> unanswered_; // asked, the answer not read yet
    std::map<const FormLayout*, int> menuBarHeights_;
    StartUpOrder startUp_;
    // Last, so that its reading is over before anything else goes.
    FontDatabaseAhead fontDatabase_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/qt/form_window.h"
#include "window/toolkit/platform.h"

#include <QMargins>
#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace bingo {

// Windows, screen and frame as Qt sees them. A form's window is built from
// its layout when the form is first shown and destroyed when it closes.
class QtWindowSystem final : public WindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    void show(Form& form) override;
    void close(Form& form) override;
    void endProgram() override;
    TwipSize screenSize() override;
    FrameExtents frameOf(const Form& form) override;
    void prepare(Form& form) override;
    void prepareLater(Form& form, std::function<bool()> wanted) override;

    // The form's window while it is open, else nothing.
    FormWindow* windowOf(const Form& form) const;

private:
    class FontLookAhead;
    // The bare window, its frame asked of the window manager at once.
    FormWindow& bareWindowFor(Form& form);
    // The window with its controls.
    FormWindow& windowFor(Form& form);
    void watchFirstDrawing(FormWindow& window);
    void drawn(const FormWindow* window);
    void prepareNext();
    QMargins ownFrame(FormWindow& window);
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
    // Shown and not yet drawn: windows prepared for later wait for these.
    std::set<const FormWindow*> undrawn_;
    struct Preparation {
        Form* form;
        std::function<bool()> wanted;
    };
    std::deque<Preparation> preparations_;
    std::unique_ptr<FontLookAhead> fontLookAhead_;
    std::map<const FormLayout*, int> menuBarHeights_;
};

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace bingo {

// The order of the program's start, in one place: the first window shown
// is drawn with nothing else beside it, as a bare Qt window would be; what
// that drawing does not need waits for it. Once it is drawn, the work
// handed to afterFirstDrawing runs (the sound player is made then), and
// after that, in idle time, the window to come is prepared, so that it is
// ready when it is shown. Each step follows an event: nothing here sleeps
// or polls.
// Bench: "splash tick to Form1 painted" and "splash tick to frmBingo800
// painted" in bench/RESULTS.md.
class StartUpOrder final : public QObject {
public:
    // prepare builds a form's window ahead of its showing.
    explicit StartUpOrder(std::function<void(Form&)> prepare);

    // A window was shown; the first one's drawing is watched.
    void shown(QWidget& window);
    // A window closes: the first one, closed before it was drawn, holds
    // nothing back.
    void closing(const QWidget& window);

    // Runs once the first window shown is drawn (at once if it already
    // was), from the event loop.
    void afterFirstDrawing(std::function<void()> then);
    // Once the first window is drawn, in idle time, the form windowToCome
    // names (asked then, once) is prepared; nothing for no form.
    void prepareInIdleTime(std::function<Form*()> windowToCome);

private:
    void firstDrawingDone();
    void prepareWindowToCome();

    std::function<void(Form&)> prepare_;
    const QWidget* firstUndrawn_ = nullptr;
    bool firstDrawn_ = false;
    std::vector<std::function<void()>> afterFirstDrawing_;
    std::function<Form*()> windowToCome_;
};

} // namespace bingo

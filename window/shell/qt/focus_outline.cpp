// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/focus_outline.h"

#include <QApplication>
#include <QEvent>

namespace bingo {

namespace {

void showWindowFocus(QWidget& window, bool shown)
{
    if (window.testAttribute(Qt::WA_KeyboardFocusChange) == shown)
        return;
    window.setAttribute(Qt::WA_KeyboardFocusChange, shown);
    // The focus may stay where it is, so it is drawn again here.
    if (QWidget* focus = window.focusWidget())
        focus->update();
}

// Sees every press before the widget under the pointer does, whichever
// widget that is (a cell, a button, a frame, the menu bar).
class MousePressWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            watched->isWidgetType())
            showWindowFocus(*static_cast<QWidget*>(watched)->window(), false);
        return false;
    }
};

} // namespace

bool showsFocus(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void showFocusFromKeys(QWidget& widget) { showWindowFocus(*widget.window(), true); }

void hideFocusOnMousePresses()
{
    static const bool installed = [] {
        qApp->installEventFilter(new MousePressWatch(qApp));
        return true;
    }();
    (void)installed;
}

} // namespace bingo

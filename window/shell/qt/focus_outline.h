// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The focus is drawn only for a player who moves it with keys, as desktops
// draw it on buttons. A window shows it from the first key that moves the
// focus there until a mouse button is pressed in it; the focus itself moves
// as ever, so Tab after a click goes on from the clicked cell.
//
// Whether a window shows it is Qt's own WA_KeyboardFocusChange, which Qt
// sets when Tab, Shift+Tab or an arrow between buttons moves the focus, and
// which styles read as State_KeyboardFocusChange.
namespace bingo {

// Whether the widget has the focus and its window shows it.
bool showsFocus(const QWidget& widget);

// A key moved the focus, or tried to, in the widget's window: from now on
// the window shows it.
void showFocusFromKeys(QWidget& widget);

// From now on a press of a mouse button hides the focus of the window it is
// pressed in. Once for the whole program; the first window calls it.
void hideFocusOnMousePresses();

} // namespace bingo

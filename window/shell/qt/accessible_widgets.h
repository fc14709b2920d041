// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/qt/control_widgets.h"

#include <QLabel>

// What screen readers are given beyond Qt's own view of the widgets. Each
// is called on a widget before anything asks it for its accessible
// interface.
namespace bingo {

// The labels whose texts are news to the player, laid out as notifications
// (the message line), and the form's own news, which no control shows (a
// call: "N 35"). Screen readers speak a notification when it is shown,
// whatever has the focus (Orca speaks no name change of a label, focused or
// not), so each of these labels is a notification named by its text, shown
// anew with each text set.
void makeAnnouncing(QLabel& label);

// Tells screen readers the label's text: a name change when the text is the
// same as before (Qt tells a new text itself), and the notification shown.
void announce(QLabel& label, bool sameText);

// A notification for the form's own news, hidden, so that it is only heard.
QLabel* makeNewsReader(QWidget& parent);
// Names it by the news and tells screen readers.
void announceNews(QLabel& news, const QString& text);

// A label laid out as a check box (a player's cell) is named by its
// accessible name, checked while the game's description says so, and its
// Press action clicks it.
// Readers tell a state change of the focused check box ("checked"), so a mark
// made from the keyboard is heard; they cannot tell a new name (Qt 6.4 sends
// a name change without the name, which Orca cannot speak).
void makePressable(ClickableLabel& cell);
void showMarked(ClickableLabel& cell, bool marked);

} // namespace bingo

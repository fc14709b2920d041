// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/button.h"
#include "window/toolkit/form_layout.h"
#include "window/toolkit/frame.h"
#include "window/toolkit/label.h"
#include "window/toolkit/menu.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>

// The widgets that draw the controls, and how each follows its control.
namespace bingo {

// A label that clicks as desktop controls do: a press and a release of the
// left button on the label. The second press of a double click is a
// double-click, which the game does not handle, and a press dragged off the
// label before its release is no click. A label that takes the focus also
// clicks on Space or Enter, and draws the focus as a dotted outline in its
// text colour where its window shows the focus (focus_outline.h), leaving its
// own colours as its control holds them.
class ClickableLabel final : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    // An arrow key pressed while the label has the focus.
    std::function<void(Qt::Key)> onArrow;
    std::function<void()> onFocusIn;
    // The checked state a screen reader is told of, where the label is a cell.
    bool marked = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool pressed_ = false;
};

// A button that Enter presses as well as Space, wherever it stands, and that
// draws the style's focus rectangle only where its window shows the focus.
class CommandButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

ClickableLabel* makeLabelWidget(const LabelSpec& design, QWidget& parent);
QGroupBox* makeFrameWidget(const FrameSpec& design, QWidget& parent);
QPushButton* makeButtonWidget(const ButtonSpec& design, QWidget& parent);

// Each copies what the control holds now onto its widget.
void showLabel(const Label& label, QLabel& widget);
void showFrame(const Frame& frame, QGroupBox& widget);
void showButton(const Button& button, QPushButton& widget);
void showMenu(const Menu& menu, QMenu& widget);
// An item is checkable only while checked, so an unchecked item shows no box.
void showMenuItem(const MenuItem& item, QAction& action);

} // namespace bingo

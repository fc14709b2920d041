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

// A label that reports a press of the left mouse button. Each press counts,
// the second of a double click too.
class ClickableLabel final : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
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

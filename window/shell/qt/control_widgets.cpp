// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/control_widgets.h"

#include "window/shell/qt/focus_outline.h"
#include "window/shell/qt/players_language.h"
#include "window/shell/qt/qt_look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace bingo {

namespace {

QString widgetName(const std::string& name, int index)
{
    return QString::fromStdString(index < 0 ? name : name + "(" + std::to_string(index) + ")");
}

} // namespace

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    pressed_ = true;
    event->accept(); // so the release comes here, wherever the pointer goes
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    const bool clicked = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked && onClick)
        onClick();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not a press: the release that follows it clicks nothing.
    pressed_ = false;
    event->accept();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const auto key = static_cast<Qt::Key>(event->key());
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Holding the key down is one click, as holding the button down is.
        if (!event->isAutoRepeat() && onClick)
            onClick();
        return event->accept();
    }
    if (plain && onArrow &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        onArrow(key);
        return event->accept();
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!showsFocus(*this))
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
    if (onFocusIn)
        onFocusIn();
}

void ClickableLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            click();
        return event->accept();
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    // As QPushButton paints itself, with the style's focus rectangle only
    // where the focus is shown.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!showsFocus(*this))
        option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
}

ClickableLabel* makeLabelWidget(const LabelSpec& design, QWidget& parent)
{
    auto* widget = new ClickableLabel(&parent);
    widget->setObjectName(widgetName(design.name, design.index));
    widget->setGeometry(pixelRect(design.rect));
    widget->setFont(qtFont(design.font));
    widget->setTextFormat(Qt::PlainText);
    // The box is fixed; a text too wide for it breaks at word boundaries.
    widget->setWordWrap(true);
    widget->setAlignment(Qt::AlignVCenter |
                         (design.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    widget->setAutoFillBackground(true);
    return widget;
}

QGroupBox* makeFrameWidget(const FrameSpec& design, QWidget& parent)
{
    auto* widget = new QGroupBox(inPlayersLanguage(design.caption), &parent);
    widget->setObjectName(widgetName(design.name, -1));
    widget->setGeometry(pixelRect(design.rect));
    // Styles draw the caption in one role or the other; the labels inside
    // set both their roles themselves, so the caption colour stays here.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, qtColour(design.captionColour));
    palette.setColor(QPalette::Text, qtColour(design.captionColour));
    widget->setPalette(palette);
    return widget;
}

QPushButton* makeButtonWidget(const ButtonSpec& design, QWidget& parent)
{
    auto* widget = new CommandButton(&parent);
    widget->setObjectName(widgetName(design.name, -1));
    widget->setGeometry(pixelRect(design.rect));
    widget->setFont(qtFont(design.font));
    widget->setAutoDefault(false);
    return widget;
}

void showLabel(const Label& label, QLabel& widget)
{
    // This runs after every set of every property, so only what changed is
    // handed to Qt: a new text costs a relayout, a new palette a resolve and
    // a change event, and New sets four properties on each of 120 cells.
    const QString text = inPlayersLanguage(label.text());
    if (widget.text() != text)
        widget.setText(text);
    const QColor back = qtColour(label.backColour());
    const QColor fore = qtColour(label.foreColour());
    const QPalette& drawn = widget.palette();
    if (drawn.color(QPalette::Window) != back || drawn.color(QPalette::WindowText) != fore) {
        QPalette palette = drawn;
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, fore);
        widget.setPalette(palette);
    }
    // Until it is first shown or hidden, a child follows its parent.
    if (widget.isHidden() == label.visible() ||
        !widget.testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget.setVisible(label.visible());
}

void showFrame(const Frame& frame, QGroupBox& widget) { widget.setVisible(frame.visible()); }

void showButton(const Button& button, QPushButton& widget)
{
    widget.setText(inPlayersLanguage(button.text()));
    widget.setEnabled(button.enabled());
}

void showMenu(const Menu& menu, QMenu& widget)
{
    // A greyed title on the bar cannot be opened.
    widget.menuAction()->setEnabled(menu.enabled());
    widget.setEnabled(menu.enabled());
}

void showMenuItem(const MenuItem& item, QAction& action)
{
    if (item.isSeparator())
        return;
    if (item.checked()) {
        action.setCheckable(true);
        action.setChecked(true);
    } else {
        action.setChecked(false);
        action.setCheckable(false);
    }
}

} // namespace bingo

#include "window/qt/control_widgets.h"

#include "window/qt/qt_look.h"

#include <QMouseEvent>

namespace bingo {

namespace {

QString widgetName(const std::string& name, int index)
{
    return QString::fromStdString(index < 0 ? name : name + "(" + std::to_string(index) + ")");
}

} // namespace

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onPress)
        onPress();
    QLabel::mousePressEvent(event);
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
    auto* widget = new QGroupBox(QString::fromStdString(design.caption), &parent);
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
    auto* widget = new QPushButton(&parent);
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
    const QString text = QString::fromStdString(label.text());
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
    widget.setText(QString::fromStdString(button.text()));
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
    action.setEnabled(item.enabled());
}

} // namespace bingo

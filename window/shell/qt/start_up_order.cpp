// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/start_up_order.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace bingo {

namespace {

// Tells once when a window is first drawn, after its drawing is done: Qt
// draws a window as soon as it is exposed, and the call queued then comes
// after that.
class FirstDrawing final : public QObject {
public:
    FirstDrawing(QWindow& window, QObject& context, std::function<void()> drawn)
        : QObject(&window), context_(context), drawn_(std::move(drawn))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && drawn_ &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QMetaObject::invokeMethod(&context_, std::exchange(drawn_, {}), Qt::QueuedConnection);
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    QObject& context_;
    std::function<void()> drawn_;
};

} // namespace

StartUpOrder::StartUpOrder(std::function<void(Form&)> prepare) : prepare_(std::move(prepare)) {}

void StartUpOrder::shown(QWidget& window)
{
    if (firstDrawn_ || firstUndrawn_ != nullptr)
        return;
    QWindow* native = window.windowHandle();
    firstUndrawn_ = &window;
    if (native == nullptr || native->isExposed()) {
        QMetaObject::invokeMethod(this, [this] { firstDrawingDone(); }, Qt::QueuedConnection);
        return;
    }
    new FirstDrawing(*native, *this, [this] { firstDrawingDone(); });
}

void StartUpOrder::closing(const QWidget& window)
{
    if (firstUndrawn_ == &window)
        QMetaObject::invokeMethod(this, [this] { firstDrawingDone(); }, Qt::QueuedConnection);
}

void StartUpOrder::afterFirstDrawing(std::function<void()> then)
{
    if (firstDrawn_)
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
    else
        afterFirstDrawing_.push_back(std::move(then));
}

void StartUpOrder::prepareInIdleTime(std::function<Form*()> windowToCome)
{
    windowToCome_ = std::move(windowToCome);
    if (firstDrawn_)
        QTimer::singleShot(0, this, [this] { prepareWindowToCome(); });
}

void StartUpOrder::firstDrawingDone()
{
    if (firstDrawn_)
        return;
    firstDrawn_ = true;
    firstUndrawn_ = nullptr;
    for (auto& then : std::exchange(afterFirstDrawing_, {}))
        then();
    // A zero timer runs once the events waiting are handled: in idle time.
    if (windowToCome_)
        QTimer::singleShot(0, this, [this] { prepareWindowToCome(); });
}

void StartUpOrder::prepareWindowToCome()
{
    if (!windowToCome_)
        return;
    // Measuring it may wait for the window manager, on the event loop.
    Form* form = std::exchange(windowToCome_, {})();
    if (form != nullptr && !form->isClosed())
        prepare_(*form);
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/qt_window_system.h"

#include "window/shell/qt/drawn_ahead.h"
#include "window/shell/qt/menu_bar.h"
#include "window/shell/qt/qt_look.h"
#include "window/shell/qt/start_up_order.h"
#include "window/shell/qt/x11_window_manager.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace bingo {

QtWindowSystem::QtWindowSystem()
    : startUp_([this](Form& form) {
          FormWindow& window = windowFor(form);
          if (!window.isVisible())
              drawAheadInStrips(window);
      })
{
    // The layouts' fixed colours stand on the game's own palette, whatever
    // the desktop's theme.
    QApplication::setPalette(classicPalette());
    // Menus, frame captions and the rest without a font of their own.
    QApplication::setFont(qtFont(defaultFont));
    askForWindowManagerAtoms();
    // While the first window is built and the window manager answers.
    fontDatabase_.start();
}

QtWindowSystem::~QtWindowSystem() = default;

FormWindow& QtWindowSystem::bareWindowFor(Form& form)
{
    auto& window = windows_[&form];
    if (!window) {
        window = std::make_unique<FormWindow>(form);
        if (!form.layout().showInTaskbar)
            keepOffTaskbar(*window);
        if (askFrameExtents(*window))
            unanswered_.insert(window.get());
    }
    return *window;
}

FormWindow& QtWindowSystem::windowFor(Form& form)
{
    FormWindow& window = bareWindowFor(form);
    window.buildControls();
    return window;
}

void QtWindowSystem::show(Form& form)
{
    FormWindow& window = windowFor(form);
    watchFrame(window);
    window.show();
    startUp_.shown(window);
    // The window manager maps the window meanwhile.
    flushRequests();
}

void QtWindowSystem::close(Form& form)
{
    auto it = windows_.find(&form);
    if (it == windows_.end())
        return;
    askedFrames_.erase(it->second.get());
    unanswered_.erase(it->second.get());
    startUp_.closing(*it->second);
    it->second->detach();
    it->second->hide();
    closed_.push_back(std::move(it->second));
    windows_.erase(it);
    QMetaObject::invokeMethod(&closer_, [this] { closed_.clear(); }, Qt::QueuedConnection);
}

void QtWindowSystem::endProgram() { QCoreApplication::exit(0); }

TwipSize QtWindowSystem::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect full = screen->geometry();
    return {double(full.width()) * twipsPerPixel, double(full.height()) * twipsPerPixel};
}

FrameExtents QtWindowSystem::frameOf(const Form& form)
{
    // Asking for a frame is what a form does while it loads, before it is
    // shown: its bare window is built then, not mapped, and the window
    // manager asked what frame it will give it. A closed form gets no
    // window again.
    QMargins frame;
    if (!form.isClosed()) {
        FormWindow& window = bareWindowFor(const_cast<Form&>(form));
        if (window.foundFrame())
            frame = *window.foundFrame();
        else if (window.isVisible())
            frame = window.windowFrame();
        if (frame.isNull())
            frame = ownFrame(form);
    }
    if (frame.isNull())
        frame = knownWindowFrame();
    // The window is placed by the frame it was measured by.
    FormWindow* window = windowOf(form);
    if (window != nullptr)
        window->expectFrame(frame);
    // The menu bar belongs to the outer window: the layout's size is below it.
    const int menuBar =
        window != nullptr ? window->menuBarHeight() : menuBarHeightOf(form.layout());
    return {double(frame.left()) * twipsPerPixel, double(frame.top() + menuBar) * twipsPerPixel,
            double(frame.right()) * twipsPerPixel, double(frame.bottom()) * twipsPerPixel};
}

FormWindow* QtWindowSystem::windowOf(const Form& form) const
{
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

QMargins QtWindowSystem::ownFrame(const Form& form)
{
    FormWindow* window = windowOf(form);
    if (window == nullptr)
        return {};
    auto it = askedFrames_.find(window);
    if (it != askedFrames_.end())
        return it->second;
    std::optional<QMargins> answer;
    if (unanswered_.erase(window) != 0)
        answer = frameExtentsAnswer(*window);
    // The wait ran the event loop, which may have closed the window.
    window = windowOf(form);
    if (window == nullptr)
        return {};
    const QMargins frame = answer.value_or(QMargins());
    askedFrames_.emplace(window, frame);
    return frame;
}

QMargins QtWindowSystem::knownWindowFrame()
{
    // A window not shown yet has no frame of its own: it is taken to get the
    // one the window manager gave a window already shown, zero before any.
    for (const auto& [form, window] : windows_) {
        if (!window->isVisible())
            continue;
        // Read from the window manager itself: Qt takes a frame in only
        // when the window next moves or changes size.
        QMargins frame;
        if (window->foundFrame())
            frame = *window->foundFrame();
        else if (const std::optional<QMargins> set = frameExtentsOf(*window))
            frame = *set;
        if (frame.isNull())
            frame = window->windowFrame();
        if (!frame.isNull()) {
            lastWindowFrame_ = frame;
            break;
        }
    }
    return lastWindowFrame_;
}

void QtWindowSystem::watchFrame(FormWindow& window)
{
    // The frame the window manager puts around the window as it takes it
    // on; one that does not answer frame requests says it only then.
    onNextFrameExtents(window, [this, &window] { frameSet(window); });
}

void QtWindowSystem::frameSet(FormWindow& window)
{
    // Closed meanwhile: the form is no longer the window's.
    const bool open = std::ranges::any_of(windows_, [&window](const auto& entry) {
        return entry.second.get() == &window;
    });
    if (!open)
        return;
    // A window manager may set no frame, or zero, before the one it draws
    // (mutter 48 until its frames' helper has made the frame).
    const std::optional<QMargins> frame = frameExtentsOf(window);
    if (!frame || frame->isNull()) {
        watchFrame(window);
        return;
    }
    lastWindowFrame_ = *frame;
    window.frameFound(*frame);
}

int QtWindowSystem::menuBarHeightOf(const FormLayout& layout)
{
    if (layout.menus.empty())
        return 0;
    auto it = menuBarHeights_.find(&layout);
    if (it == menuBarHeights_.end()) {
        // Measured on a bar like the one the window will get.
        QMenuBar probe;
        buildMenus(probe, layout.menus);
        const int height = menuBarHeight(probe, pixels(layout.clientWidth));
        it = menuBarHeights_.emplace(&layout, height).first;
    }
    return it->second;
}

} // namespace bingo

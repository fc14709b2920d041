// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/qt_window_system.h"

#include "window/qt/menu_bar.h"
#include "window/qt/qt_look.h"
#include "window/qt/x11_window_manager.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace bingo {

QtWindowSystem::QtWindowSystem()
{
    // The layouts' fixed colours stand on the game's own palette, whatever
    // the desktop's theme.
    QApplication::setPalette(classicPalette());
    installFontSubstitutes();
    // Menus, frame captions and the rest without a font of their own.
    QApplication::setFont(qtFont(defaultFont));
    askForWindowManagerAtoms();
}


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

// Looks up a layout's fonts on a thread of its own while the window is
// built. What Qt learns of a font there (the font database, the fallback
// families fontconfig sorts for it) serves every thread, so the window's
// first drawing finds most of the work done.
class QtWindowSystem::FontLookAhead {
public:
    explicit FontLookAhead(const FormLayout& layout)
    {
        std::vector<QFont> fonts{QApplication::font()};
        std::vector<FontSpec> seen;
        auto add = [&](const FontSpec& design) {
            if (std::find(seen.begin(), seen.end(), design) != seen.end())
                return;
            seen.push_back(design);
            fonts.push_back(qtFont(design));
        };
        for (const LabelSpec& label : layout.labels)
            add(label.font);
        for (const ButtonSpec& button : layout.buttons)
            add(button.font);
        thread_ = std::thread([fonts = std::move(fonts)] {
            for (const QFont& font : fonts)
                QFontMetricsF(font).height();
        });
    }
    FontLookAhead(const FontLookAhead&) = delete;
    FontLookAhead& operator=(const FontLookAhead&) = delete;
    ~FontLookAhead() { thread_.join(); }

private:
    std::thread thread_;
};

QtWindowSystem::~QtWindowSystem() = default;

FormWindow& QtWindowSystem::bareWindowFor(Form& form)
{
    auto& window = windows_[&form];
    if (!window) {
        window = std::make_unique<FormWindow>(form);
        if (!form.layout().showInTaskbar)
            keepOffTaskbar(*window);
        // Asked before the controls are built: the window manager answers
        // meanwhile.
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
    window.show();
    watchFirstDrawing(window);
    // The window manager maps the window meanwhile.
    flushRequests();
    window.drawAhead();
    fontLookAhead_.reset();
}

void QtWindowSystem::prepare(Form& form)
{
    if (form.isClosed() || (windows_.contains(&form) && windows_.at(&form)->hasControls()))
        return;
    // Left running until the window is shown: its first drawing needs the
    // fonts, its mapping does not.
    fontLookAhead_ = std::make_unique<FontLookAhead>(form.layout());
    windowFor(form);
}

void QtWindowSystem::prepareLater(Form& form, std::function<bool()> wanted)
{
    preparations_.push_back({&form, std::move(wanted)});
    if (undrawn_.empty())
        QMetaObject::invokeMethod(&closer_, [this] { prepareNext(); }, Qt::QueuedConnection);
}

void QtWindowSystem::watchFirstDrawing(FormWindow& window)
{
    QWindow* native = window.windowHandle();
    if (native == nullptr || native->isExposed() || !undrawn_.insert(&window).second)
        return;
    new FirstDrawing(*native, closer_, [this, &window] { drawn(&window); });
}

void QtWindowSystem::drawn(const FormWindow* window)
{
    if (undrawn_.erase(window) != 0 && undrawn_.empty())
        prepareNext();
}

void QtWindowSystem::prepareNext()
{
    // One window at a time, each from the event loop, so that input and
    // drawing go on between them.
    if (preparations_.empty() || !undrawn_.empty())
        return;
    Preparation next = std::move(preparations_.front());
    preparations_.pop_front();
    if (!next.form->isClosed()) {
        FormWindow& window = bareWindowFor(*next.form);
        ownFrame(window);
        if (next.wanted && next.wanted() && !next.form->isClosed()) {
            window.buildControls();
            window.drawAhead();
        }
    }
    if (!preparations_.empty())
        QMetaObject::invokeMethod(&closer_, [this] { prepareNext(); }, Qt::QueuedConnection);
}

void QtWindowSystem::close(Form& form)
{
    auto it = windows_.find(&form);
    std::erase_if(preparations_, [&form](const Preparation& p) { return p.form == &form; });
    if (it == windows_.end())
        return;
    askedFrames_.erase(it->second.get());
    unanswered_.erase(it->second.get());
    const bool wasUndrawn = undrawn_.erase(it->second.get()) != 0;
    it->second->detach();
    it->second->hide();
    closed_.push_back(std::move(it->second));
    windows_.erase(it);
    QMetaObject::invokeMethod(&closer_, [this] { closed_.clear(); }, Qt::QueuedConnection);
    if (wasUndrawn && undrawn_.empty() && !preparations_.empty())
        QMetaObject::invokeMethod(&closer_, [this] { prepareNext(); }, Qt::QueuedConnection);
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
    FormWindow* window = form.isClosed() ? nullptr : &bareWindowFor(const_cast<Form&>(form));
    QMargins frame = window != nullptr && window->isVisible() ? window->windowFrame() : QMargins();
    if (frame.isNull() && window != nullptr)
        frame = ownFrame(*window);
    if (frame.isNull())
        frame = knownWindowFrame();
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

QMargins QtWindowSystem::ownFrame(FormWindow& window)
{
    auto it = askedFrames_.find(&window);
    if (it == askedFrames_.end()) {
        const QMargins frame =
            unanswered_.erase(&window) != 0 ? frameExtentsAnswer(window).value_or(QMargins()) : QMargins();
        it = askedFrames_.emplace(&window, frame).first;
        window.expectFrame(frame);
    }
    return it->second;
}

QMargins QtWindowSystem::knownWindowFrame()
{
    // A window not shown yet has no frame of its own: it is taken to get the
    // one the window manager gave a window already shown, zero before any.
    for (const auto& [form, window] : windows_) {
        if (!window->isVisible())
            continue;
        const QMargins frame = window->windowFrame();
        if (!frame.isNull()) {
            lastWindowFrame_ = frame;
            break;
        }
    }
    return lastWindowFrame_;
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

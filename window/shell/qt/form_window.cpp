// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/form_window.h"

#include "window/shell/qt/accessible_widgets.h"
#include "window/shell/qt/control_widgets.h"
#include "window/shell/qt/focus_outline.h"
#include "window/shell/qt/game_pictures.h"
#include "window/shell/qt/menu_bar.h"
#include "window/shell/qt/no_text_document.h"
#include "window/shell/qt/players_language.h"
#include "window/shell/qt/qt_look.h"

#include <QCloseEvent>
#include <QGuiApplication>

#include <map>

namespace bingo {

namespace {

// What brings widget up to date with what control holds.
template <typename C, typename W, typename Show>
std::function<void()> showing(C& control, W& widget, Show show)
{
    return [&control, &widget, show] { show(control, widget); };
}

Label& labelOf(Form& form, const LabelSpec& design)
{
    return design.index < 0 ? form.label(design.name) : form.labels(design.name)[design.index];
}

// What the game says of a control, in the player's language, handed to
// screen readers. Qt tells them of every name set, also of the same name, so
// only a change is set; an empty name leaves Qt's own (the text, the caption).
void describe(QWidget& widget, const ReaderView& view)
{
    const QString name = inPlayersLanguage(view.name);
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
    const QString description = inPlayersLanguage(view.description);
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

} // namespace

FormWindow::FormWindow(Form& form)
    : form_(&form), clientWidth_(pixels(form.layout().clientWidth))
{
    const FormLayout& layout = form.layout();
    setObjectName(QString::fromStdString(layout.name));
    setWindowKind(layout);
    buildMenus(layout);
    hideFocusOnMousePresses();

    // The layout's size is the client area, below the menu bar.
    const QSize outer(clientWidth_, pixels(layout.clientHeight) + menuBarHeight());
    if (layout.border == Border::Sizeable)
        resize(outer);
    else
        setFixedSize(outer);

    form.setObserver([this] { placeOnScreen(); });
    placeOnScreen();
}

FormWindow::~FormWindow() = default;

void FormWindow::buildControls()
{
    if (client_ != nullptr || !attached())
        return;
    buildClientArea(form_->layout());
}

void FormWindow::setWindowKind(const FormLayout& layout)
{
    // A window without a task-bar entry is a tool window to an X window
    // manager. Wayland has neither window types nor a way to stay off the
    // task bar; there it is a splash screen, which Qt shows bare, with no
    // title bar and buttons of its own drawing.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    Qt::WindowFlags flags = layout.showInTaskbar ? Qt::Window : wayland ? Qt::SplashScreen : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (layout.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (layout.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // Qt puts the program's name on a window with an empty title; a blank
    // keeps the title bar bare.
    setWindowTitle(layout.title.empty() ? QStringLiteral(" ") : inPlayersLanguage(layout.title));
    if (layout.hasIcon)
        setWindowIcon(gameWindowIcon());
}

void FormWindow::buildClientArea(const FormLayout& layout)
{
    // Controls stand at fixed places: a larger window shows more background,
    // a smaller one cuts off the right and the bottom.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, qtColour(layout.background));
    client_->setPalette(background);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    if (layout.picture == Picture::Splash) {
        auto* picture = new QLabel(client_);
        picture->setObjectName(QStringLiteral("picture"));
        const QPixmap image = splashPixmap(devicePixelRatioF());
        picture->setPixmap(image);
        // Unscaled at the top left; what the client area cannot hold is cut off.
        picture->setGeometry(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()));
    }

    std::map<std::string, QGroupBox*> frames;
    for (const FrameSpec& design : layout.frames) {
        QGroupBox* widget = makeFrameWidget(design, *client_);
        frames[design.name] = widget;
        Frame& frame = form_->frame(design.name);
        follow(frame, showing(frame, *widget, [](const Frame& control, QGroupBox& shown) {
                   showFrame(control, shown);
                   describe(shown, control.readerView());
               }));
    }
    // The check boxes of each array, in layout order: one card each.
    std::map<std::string, std::vector<ClickableLabel*>> checkBoxes;
    std::vector<std::string> checkBoxArrays;
    for (const LabelSpec& design : layout.labels) {
        QGroupBox* frameWidget = design.container.empty() ? nullptr : frames.at(design.container);
        ClickableLabel* widget = makeLabelWidget(design, frameWidget ? *frameWidget : *client_);
        Label& label = labelOf(*form_, design);
        const ReaderRole role = design.reader;
        if (role == ReaderRole::CheckBox) {
            makePressable(*widget);
            if (!checkBoxes.contains(design.name))
                checkBoxArrays.push_back(design.name);
            checkBoxes[design.name].push_back(widget);
        } else if (role == ReaderRole::Notification) {
            // Each text set is told to screen readers, the same text again
            // too, at once: a handler that writes two texts has both spoken.
            makeAnnouncing(*widget);
            label.setTextObserver([widget, &label] {
                const bool sameText = widget->text() == inPlayersLanguage(label.text());
                showLabel(label, *widget);
                announce(*widget, sameText);
            });
            announcing_.push_back(&label);
        }
        // The frame's description may speak of the label, so it follows too.
        const Frame* frame = frameWidget ? &form_->frame(design.container) : nullptr;
        follow(label, [&label, widget, role, frame, frameWidget] {
            if (role == ReaderRole::CheckBox)
                showWithoutTextDocument(*widget, [&] { showLabel(label, *widget); });
            else
                showLabel(label, *widget);
            const ReaderView view = label.readerView();
            describe(*widget, view);
            if (role == ReaderRole::CheckBox)
                showMarked(*widget, view.checked);
            if (frame != nullptr)
                describe(*frameWidget, frame->readerView());
        });
        widget->onClick = [this, &label] {
            if (attached())
                input_.handle([&label] { label.click(); });
        };
    }
    QLabel* news = makeNewsReader(*client_);
    form_->setAnnouncer([news](const std::string& text) {
        announceNews(*news, QString::fromStdString(text));
    });
    std::vector<QWidget*> buttons;
    for (const ButtonSpec& design : layout.buttons) {
        QPushButton* widget = makeButtonWidget(design, *client_);
        Button& button = form_->button(design.name);
        follow(button, showing(button, *widget, [](const Button& control, QPushButton& shown) {
                   showButton(control, shown);
                   describe(shown, control.readerView());
               }));
        connect(widget, &QPushButton::clicked, this, [this, &button] {
            if (attached())
                input_.handle([&button] { button.click(); });
        });
        buttons.push_back(widget);
    }
    for (const std::string& array : checkBoxArrays)
        cardKeys_.addCard(checkBoxes[array]);
    cardKeys_.chainAfter(buttons);
}

void FormWindow::buildMenus(const FormLayout& layout)
{
    if (layout.menus.empty())
        return;
    auto* bar = new QMenuBar(this);
    setMenuBar(bar);
    const std::vector<BuiltMenu> built = bingo::buildMenus(*bar, layout.menus);
    for (std::size_t m = 0; m < built.size(); ++m) {
        Menu& menu = form_->menu(layout.menus[m].name);
        follow(menu, showing(menu, *built[m].menu, showMenu));
        for (int i = 0; i < menu.items().count(); ++i) {
            MenuItem& item = menu.items()[i];
            QAction* action = built[m].items[static_cast<std::size_t>(i)];
            if (item.isSeparator())
                continue;
            follow(item, showing(item, *action, showMenuItem));
            // Qt flips a checkable action's mark before it reports the
            // trigger; the mark is the control's to set, so it is put back
            // to what the control holds once the click has been handled.
            connect(action, &QAction::triggered, this, [this, &item, action] {
                if (attached())
                    input_.handle([&item] { item.click(); });
                if (attached())
                    showMenuItem(item, *action);
            });
        }
    }
}

int FormWindow::menuBarHeight()
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    return bar == nullptr ? 0 : bingo::menuBarHeight(*bar, clientWidth_);
}

QMargins FormWindow::windowFrame() const
{
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void FormWindow::placeOnScreen()
{
    // The form's position is that of the outer window, frame included.
    if (form_ == nullptr || !form_->isPlaced())
        return;
    const QPoint outer(pixels(form_->left()), pixels(form_->top()));
    // A window built but not yet mapped is placed by its client area, inside
    // the frame it is to get, and so is a shown one whose frame has been
    // read: Qt's own idea of that frame may be stale.
    if (testAttribute(Qt::WA_WState_Created) && (!isVisible() || foundFrame_)) {
        const QMargins frame = foundFrame_.value_or(expectedFrame_);
        setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
    } else {
        move(outer);
    }
}

void FormWindow::frameFound(QMargins frame)
{
    const bool expected = frame == expectedFrame_;
    foundFrame_ = frame;
    expectedFrame_ = frame;
    if (!expected && attached())
        form_->frameChanged();
}

void FormWindow::detach()
{
    if (form_ == nullptr)
        return;
    input_.stopFollowing();
    for (Label* label : announcing_)
        label->setTextObserver({});
    announcing_.clear();
    form_->setAnnouncer({});
    form_->setObserver({});
    form_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks the game; only the game's unload closes the window.
    event->ignore();
    if (attached())
        input_.handle([this] { form_->closeRequested(); });
}

void FormWindow::follow(Control& control, std::function<void()> show)
{
    input_.follow(control, std::move(show));
}

} // namespace bingo

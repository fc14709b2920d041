#include "window/qt/form_window.h"

#include "window/qt/control_widgets.h"
#include "window/qt/game_pictures.h"
#include "window/qt/menu_bar.h"
#include "window/qt/qt_look.h"

#include <QCloseEvent>

#include <map>
#include <utility>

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

} // namespace

FormWindow::FormWindow(Form& form)
    : form_(&form), clientWidth_(pixels(form.layout().clientWidth))
{
    const FormLayout& layout = form.layout();
    setObjectName(QString::fromStdString(layout.name));
    setWindowKind(layout);
    buildClientArea(layout);
    buildMenus(layout);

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

void FormWindow::setWindowKind(const FormLayout& layout)
{
    // A window without a task-bar entry is a tool window to the window manager.
    Qt::WindowFlags flags = layout.showInTaskbar ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (layout.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (layout.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // Qt puts the program's name on a window with an empty title; a blank
    // keeps the title bar bare.
    setWindowTitle(layout.title.empty() ? QStringLiteral(" ")
                                        : QString::fromStdString(layout.title));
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
        const QImage image = splashPicture();
        picture->setPixmap(QPixmap::fromImage(image));
        // Unscaled at the top left; what the client area cannot hold is cut off.
        picture->setGeometry(QRect(QPoint(0, 0), image.size()));
    }

    std::map<std::string, QWidget*> frames;
    for (const FrameSpec& design : layout.frames) {
        QGroupBox* widget = makeFrameWidget(design, *client_);
        frames[design.name] = widget;
        follow(form_->frame(design.name), showing(form_->frame(design.name), *widget, showFrame));
    }
    for (const LabelSpec& design : layout.labels) {
        QWidget* parent = design.container.empty() ? client_ : frames.at(design.container);
        ClickableLabel* widget = makeLabelWidget(design, *parent);
        Label& label = labelOf(*form_, design);
        follow(label, showing(label, *widget, showLabel));
        widget->onPress = [this, &label] {
            if (attached())
                handleInput([&label] { label.click(); });
        };
    }
    for (const ButtonSpec& design : layout.buttons) {
        QPushButton* widget = makeButtonWidget(design, *client_);
        Button& button = form_->button(design.name);
        follow(button, showing(button, *widget, showButton));
        connect(widget, &QPushButton::clicked, this, [this, &button] {
            if (attached())
                handleInput([&button] { button.click(); });
        });
    }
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
                    handleInput([&item] { item.click(); });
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
    if (form_ != nullptr && form_->isPlaced())
        move(pixels(form_->left()), pixels(form_->top()));
}

void FormWindow::detach()
{
    if (form_ == nullptr)
        return;
    for (const auto& follower : followers_)
        follower->control->setObserver({});
    followers_.clear();
    stale_.clear();
    form_->setObserver({});
    form_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks the game; only the game's unload closes the window.
    event->ignore();
    if (attached())
        handleInput([this] { form_->closeRequested(); });
}

void FormWindow::follow(Control& control, std::function<void()> show)
{
    Follower& follower = *followers_.emplace_back(
        std::make_unique<Follower>(Follower{&control, std::move(show), false}));
    control.setObserver([this, &follower] {
        if (handling_ == 0) {
            follower.show();
        } else if (!follower.stale) {
            follower.stale = true;
            stale_.push_back(&follower);
        }
    });
    follower.show();
}

template <typename Handler>
void FormWindow::handleInput(Handler handler)
{
    ++handling_;
    handler();
    if (--handling_ > 0)
        return;
    // Drawing runs no game code, so nothing turns stale meanwhile.
    for (Follower* follower : std::exchange(stale_, {})) {
        follower->stale = false;
        follower->show();
    }
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Floor (b): the game windows' widgets as plain Qt, built once from the same
// layout tables, with no game behind them and no sound. Like the game it
// shows a splash-sized window first and, 2500 ms later, the large or the
// compact window by the screen's width; and like the game it builds that
// window once the splash is drawn, in idle time, and draws it off screen
// once, so that the tick only shows it.
//
//   floor_game_window [CALL_MS]
// With CALL_MS, a timer changes what a call changes (number, letter, one
// board label, one computer cell) every CALL_MS; a press on a player cell
// toggles its colour, as marking does. Ticks are announced for the probe.
#include "bench/floors/tick_note.h"
#include "window/designs/layout/game_window_layout.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace bingo;

namespace {

// The floor draws as the game's binding does (window/shell/qt/qt_look.cpp) but
// shares none of its code: linking the binding would make it no floor.
int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
// Position and size are rounded separately, so a right edge can differ by a pixel from the rounded
// sum. With x 20 and width 20 twips each becomes 1 px and the edge falls at 2, though 40 twips
// alone would round to 3.
QRect pxRect(const Rect& r) { return {px(r.x), px(r.y), px(r.width), px(r.height)}; }

QFont fontOf(const FontSpec& design)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // The size is set in pixels at a fixed 96 dpi, so the screen's own resolution does not change
    // it: 8.25 points give 8.25 * 96 / 72 = 11 px.
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QColor colourOf(Colour c)
{
    if (!c.isSystem())
        return QColor(c.red(), c.green(), c.blue());
    // System colours are looked up in the application's palette at the time of the call, so the
    // style must be set before any window is built.
    const QPalette theme = QApplication::palette();
    switch (c.role()) {
    case SystemColour::WindowBackground: return theme.color(QPalette::Base);
    case SystemColour::WindowText: return theme.color(QPalette::Text);
    case SystemColour::ButtonFace: return theme.color(QPalette::Window);
    }
    return theme.color(QPalette::Window);
}

// Starts from the widget's present palette, so its other roles survive. The back colour is painted
// only where the widget fills its own background, as the labels are told to.
void setColours(QWidget& widget, const QColor& back, const QColor& fore)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, fore);
    widget.setPalette(palette);
}

class CellLabel final : public QLabel {
public:
    using QLabel::QLabel;
    bool takesClicks = false;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (takesClicks && event->button() == Qt::LeftButton) {
            // The first press gives white on blue and the next black on white, whatever colours
            // the layout gave the cell.
            marked_ = !marked_;
            setColours(*this, marked_ ? QColor(0, 0, 255) : QColor(255, 255, 255),
                       marked_ ? QColor(255, 255, 255) : QColor(0, 0, 0));
        }
        QLabel::mousePressEvent(event);
    }

private:
    bool marked_ = false;
};

// The window owns every widget through Qt's parent links. The pointers in labels own nothing and
// hold only as long as the window does.
struct GameWindowFloor {
    QMainWindow window;
    std::map<std::string, std::vector<CellLabel*>> labels;

    // Frames must be built before labels, because a label with a container is parented to a frame
    // found by name. A container name with no frame makes at() throw.
    explicit GameWindowFloor(const FormLayout& layout)
    {
        window.setWindowTitle(QString::fromStdString(layout.title));
        auto* client = new QWidget(&window);
        QPalette background = client->palette();
        background.setColor(QPalette::Window, colourOf(layout.background));
        client->setPalette(background);
        client->setAutoFillBackground(true);
        window.setCentralWidget(client);

        std::map<std::string, QWidget*> frames;
        for (const FrameSpec& f : layout.frames) {
            auto* frame = new QGroupBox(QString::fromStdString(f.caption), client);
            frame->setGeometry(pxRect(f.rect));
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, colourOf(f.captionColour));
            frame->setPalette(palette);
            frame->setVisible(f.visible);
            frames[f.name] = frame;
        }
        for (const LabelSpec& l : layout.labels) {
            // The parent also sets the origin: the label's rectangle counts from its frame's
            // corner, or from the client area's when it has no container.
            auto* label = new CellLabel(l.container.empty() ? client : frames.at(l.container));
            label->setGeometry(pxRect(l.rect));
            label->setFont(fontOf(l.font));
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignVCenter |
                                (l.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
            label->setAutoFillBackground(true);
            label->setText(QString::fromStdString(l.text));
            setColours(*label, colourOf(l.back), colourOf(l.fore));
            // A label hidden here stays hidden when the window is shown, until call() shows it.
            label->setVisible(l.visible);
            // rfind from position 0 can match only at the start, so this is a prefix test.
            label->takesClicks = l.name.rfind("lblCard", 0) == 0;
            // Labels sharing a name are kept in table order, and call() picks them by that index.
            labels[l.name].push_back(label);
        }
        for (const ButtonSpec& b : layout.buttons) {
            auto* button = new QPushButton(QString::fromStdString(b.text), client);
            button->setGeometry(pxRect(b.rect));
            button->setFont(fontOf(b.font));
            button->setAutoDefault(false);
            button->setEnabled(b.enabled);
        }
        auto* bar = new QMenuBar(&window);
        for (const MenuSpec& m : layout.menus) {
            QMenu* menu = bar->addMenu(QString::fromStdString(m.caption));
            for (const MenuItemSpec& item : m.items) {
                if (item.caption == "-") {
                    menu->addSeparator();
                    continue;
                }
                QAction* action = menu->addAction(QString::fromStdString(item.caption));
                // Only items that start checked are made checkable; the others stay plain
                // commands.
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                if (!item.shortcut.empty())
                    action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            }
        }
        window.setMenuBar(bar);
        // The layout's height is the client area's alone, so the menu bar's is added. The menus
        // must be filled by now, since the bar's size hint depends on them.
        const QSize outer(px(layout.clientWidth), px(layout.clientHeight) + bar->sizeHint().height());
        if (layout.border == Border::Sizeable)
            window.resize(outer);
        else
            window.setFixedSize(outer);
    }

    // What one call changes on the screen.
    void call(int k)
    {
        // The number runs from 1 to 75 and starts again: k = 74 shows 75, k = 75 shows 1.
        labels.at("lblDrawnN")[0]->setText(QString::number(k % 75 + 1));
        // Fifteen numbers go to each letter: k = 14 (number 15) gives index 0, B; k = 15 (number
        // 16) gives 1, I; k = 74 gives 4, O.
        labels.at("Label3")[0]->setText(QString(QChar("BINGO"[k % 75 / 15])));
        // The index is not checked, so the layout must hold 75 of these labels, and 25 of the
        // computer's cells below. Nothing is hidden again, so from the 76th call on this label is
        // already showing.
        labels.at("lblDrawnNos")[static_cast<std::size_t>(k % 75)]->show();
        setColours(*labels.at("lblComp")[static_cast<std::size_t>(k % 25)], QColor(0, 0, 255),
                   QColor(255, 255, 255));
    }
};

// Once the window is first exposed, and what its exposure sets off is done.
class OnceDrawn final : public QObject {
public:
    OnceDrawn(QWindow& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && then_ && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, std::exchange(then_, {}));
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Off screen in strips of 32 rows, as the game draws its window ahead.
void drawOffScreen(QWidget& window)
{
    constexpr int stripHeight = 32;
    const qreal ratio = window.devicePixelRatioF();
    QImage strip(QSize(window.width(), stripHeight) * ratio, QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < window.height(); top += stripHeight)
        window.render(&strip, QPoint(), QRegion(0, top, window.width(), stripHeight));
}

void centre(QWidget& window, const QRect& screen)
{
    window.move((screen.width() - window.frameGeometry().width()) / 2,
                (screen.height() - window.frameGeometry().height()) / 2);
}

} // namespace

int main(int argc, char** argv)
{
    const int callMs = argc > 1 ? std::atoi(argv[1]) : 0;
    QApplication app(argc, argv);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    QApplication::setFont(fontOf(defaultFont));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    auto* splash = new QWidget(nullptr, Qt::Tool);
    splash->setWindowTitle(QStringLiteral(" "));
    splash->setFixedSize(446, 273);
    new QLabel(QStringLiteral("Tarnwick"), splash);
    centre(*splash, screen);
    splash->show();

    std::unique_ptr<GameWindowFloor> game;
    const auto prepare = [&] {
        if (game)
            return;
        const int frame = splash->frameGeometry().width() - splash->width();
        const bool large = px(12915) + frame <= screen.width();
        game = std::make_unique<GameWindowFloor>(large ? form1Layout().form : frmBingo800Layout().form);
        drawOffScreen(game->window);
    };
    new OnceDrawn(*splash->windowHandle(), prepare);
    QTimer calls;
    int called = 0;
    QObject::connect(&calls, &QTimer::timeout, [&] {
        announceTick("call");
        game->call(called++);
    });
    QTimer::singleShot(2500, [&] {
        announceTick("logo");
        prepare(); // the splash was never drawn
        centre(game->window, screen);
        game->window.show();
        splash->close();
        splash->deleteLater();
        if (callMs > 0)
            calls.start(callMs);
    });
    return QApplication::exec();
}

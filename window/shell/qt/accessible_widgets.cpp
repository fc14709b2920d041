// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace bingo {

namespace {

// Gives marked labels their own accessible interfaces and tells screen readers of changes.
// makeAnnouncing and makePressable set a dynamic property on the widget, and gameFactory reads it
// when Qt first asks for that widget's interface. Qt keeps the interface it gets, so a mark set
// after that first query changes nothing. The interfaces hold no copies: they read the label's
// text or marked when asked, so both are set before an event goes out.
constexpr const char* announcingProperty = "bingoAnnounces";
constexpr const char* pressableProperty = "bingoPressable";

class AnnouncingLabel final : public QAccessibleWidget {
public:
    explicit AnnouncingLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

// A check box rather than a button: Orca speaks a button's state change only
// for a toggle button, which Qt 6.4 never reports.
class PressableCell final : public QAccessibleWidget {
public:
    explicit PressableCell(ClickableLabel* cell) : QAccessibleWidget(cell, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const ClickableLabel*>(object())->marked;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        auto* cell = static_cast<ClickableLabel*>(object());
        if (action == pressAction() && cell->onClick)
            cell->onClick();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* gameFactory(const QString&, QObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->property(announcingProperty).toBool())
        return new AnnouncingLabel(static_cast<QLabel*>(object));
    // The cast is unchecked and rests on the property: makePressable sets it, and takes nothing
    // but a ClickableLabel. A widget without the property yields an invalid QVariant, which reads
    // as false.
    if (object->property(pressableProperty).toBool())
        return new PressableCell(static_cast<ClickableLabel*>(object));
    // Null leaves the object to Qt's other factories, so unmarked widgets keep their usual
    // interfaces.
    return nullptr;
}

void installGameFactory()
{
    // A static local is initialised once, so marking many widgets registers the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(gameFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void makeAnnouncing(QLabel& label)
{
    installGameFactory();
    label.setProperty(announcingProperty, true);
}

void makePressable(ClickableLabel& cell)
{
    installGameFactory();
    cell.setProperty(pressableProperty, true);
}

void showMarked(ClickableLabel& cell, bool marked)
{
    if (cell.marked == marked)
        return;
    cell.marked = marked;
    if (!QAccessible::isActive())
        return;
    // This names the states that changed, not their new values, so checked is true here for an
    // unmarking too. The reader gets the new value from PressableCell::state(), which is why
    // marked is stored first.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&cell, changed);
    QAccessible::updateAccessibility(&event);
}

QLabel* makeNewsReader(QWidget& parent)
{
    auto* news = new QLabel(&parent);
    news->setObjectName(QStringLiteral("news"));
    news->setTextFormat(Qt::PlainText);
    news->hide();
    makeAnnouncing(*news);
    return news;
}

void announceNews(QLabel& news, const QString& text)
{
    // Compared before setText, which overwrites the old text.
    const bool sameText = news.text() == text;
    news.setText(text);
    announce(news, sameText);
}

void announce(QLabel& label, bool sameText)
{
    if (!QAccessible::isActive())
        return;
    if (sameText) {
        QAccessibleEvent named(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    // An emptied line is no news.
    if (!label.text().isEmpty()) {
        QAccessibleEvent shown(&label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace bingo

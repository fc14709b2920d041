// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/card_keys.h"

#include "window/shell/qt/focus_outline.h"

namespace bingo {

namespace {

// The cell an arrow key leads to: the nearest one that way in the same row
// or column on screen, or from itself at the card's edge.
ClickableLabel* neighbour(const std::vector<ClickableLabel*>& cells, ClickableLabel* from, Qt::Key key)
{
    const QPoint at = from->geometry().topLeft();
    ClickableLabel* nearest = from;
    int nearestDistance = 0;
    for (ClickableLabel* cell : cells) {
        const QPoint to = cell->geometry().topLeft();
        const bool sameRow = to.y() == at.y();
        const bool sameColumn = to.x() == at.x();
        int distance = 0;
        if (key == Qt::Key_Left && sameRow)
            distance = at.x() - to.x();
        else if (key == Qt::Key_Right && sameRow)
            distance = to.x() - at.x();
        else if (key == Qt::Key_Up && sameColumn)
            distance = at.y() - to.y();
        else if (key == Qt::Key_Down && sameColumn)
            distance = to.y() - at.y();
        if (distance > 0 && (nearest == from || distance < nearestDistance)) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

void CardKeys::makeStop(Card& card, ClickableLabel* cell)
{
    if (card.stop == cell)
        return;
    // Only the stop takes Tab; the others take the focus by arrow or click.
    if (card.stop != nullptr)
        card.stop->setFocusPolicy(Qt::ClickFocus);
    cell->setFocusPolicy(Qt::StrongFocus);
    card.stop = cell;
}

void CardKeys::addCard(std::vector<ClickableLabel*> cells)
{
    auto card = std::make_unique<Card>();
    card->cells = std::move(cells);
    Card& self = *card;
    for (ClickableLabel* cell : self.cells) {
        cell->setFocusPolicy(Qt::ClickFocus);
        cell->onFocusIn = [&self, cell] { makeStop(self, cell); };
        cell->onArrow = [&self, cell](Qt::Key key) {
            showFocusFromKeys(*cell);
            neighbour(self.cells, cell, key)->setFocus(Qt::OtherFocusReason);
        };
    }
    if (!self.cells.empty())
        makeStop(self, self.cells.front());
    cards_.push_back(std::move(card));
}

void CardKeys::chainAfter(const std::vector<QWidget*>& buttons)
{
    std::vector<QWidget*> chain = buttons;
    for (const auto& card : cards_)
        chain.insert(chain.end(), card->cells.begin(), card->cells.end());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace bingo

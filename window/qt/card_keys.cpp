// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/card_keys.h"

namespace bingo {

namespace {

// The cell an arrow key leads to from cell i, or i itself at the card's edge.
int neighbour(int i, Qt::Key key)
{
    const int column = i / 5;
    const int row = i % 5;
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? i - 5 : i;
    case Qt::Key_Right:
        return column < 4 ? i + 5 : i;
    case Qt::Key_Up:
        return row > 0 ? i - 1 : i;
    case Qt::Key_Down:
        return row < 4 ? i + 1 : i;
    default:
        return i;
    }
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
    for (std::size_t i = 0; i < self.cells.size(); ++i) {
        ClickableLabel* cell = self.cells[i];
        cell->setFocusPolicy(Qt::ClickFocus);
        cell->onFocusIn = [&self, cell] { makeStop(self, cell); };
        cell->onArrow = [&self, i](Qt::Key key) {
            self.cells[static_cast<std::size_t>(neighbour(static_cast<int>(i), key))]->setFocus(
                Qt::OtherFocusReason);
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

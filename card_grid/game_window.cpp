// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid/game_window.h"

namespace bingo {

// Looks up the window's controls by name in its form once, and keeps references and pointers to
// them for the procedures that take a GameWindow. Members initialise in the order the class
// declares them, so form must stay declared ahead of every control, and mnuOptions ahead of
// mnuOptionsItem, which is read from it.
GameWindow::GameWindow(const GameWindowLayout& layout, Platform& platform, RandomSource& random)
    : form(layout.form, platform), platform(platform), random(random),
      lblComp(form.labels("lblComp")), lblDrawnNos(form.labels("lblDrawnNos")),
      lstTemp(form.list("lstTemp")), lblDrawnN(form.label("lblDrawnN")),
      Label3(form.label("Label3")), lblMessages(form.label("lblMessages")),
      lblDemo(form.labels("lblDemo")), Frame1(form.frame("Frame1")), Timer1(form.timer("Timer1")), Timer2(form.timer("Timer2")),
      cmdPauseResume(form.button("cmdPauseResume")), cmdBingo(form.button("cmdBingo")),
      mnuOptions(form.menu("mnuOptions")), mnuOptionsItem(mnuOptions.items()),
      mnuGameItem(form.menu("mnuGame").items()), mnuSpeedItem(form.menu("mnuSpeed").items()),
      mnuCards(layout.hasCardsMenu ? &form.menu("mnuCards") : nullptr)
{
    // Names count cards from 1 but the vectors from 0, so card 2 is playerCards[1] and
    // cardFrames[1].
    for (int card = 1; card <= layout.playerCards; ++card) {
        playerCards.push_back(&form.labels(playerCardCells(card)));
        cardFrames.push_back(&form.frame(playerCardFrame(card)));
    }
}

std::vector<ControlArray<Label>*> GameWindow::allCards()
{
    std::vector<ControlArray<Label>*> cards{&lblComp};
    cards.insert(cards.end(), playerCards.begin(), playerCards.end());
    return cards;
}

} // namespace bingo

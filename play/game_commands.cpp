// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/game_commands.h"

#include "card_grid/game_window.h"
#include "play/dealing.h"

#include <cassert>

namespace bingo {

void newGame(GameWindow& window)
{
    // The pattern stays fixed until the game is won.
    window.mnuOptions.setEnabled(false);
    window.lblDrawnN.setText("");
    window.Label3.setText("");
    window.lblMessages.setText("");
    window.cmdPauseResume.setEnabled(true);
    window.cmdPauseResume.setText(pauseCaption);
    window.cmdBingo.setEnabled(true);

    for (auto* card : window.allCards())
        DealCard(window, *card);
    BuildDrawOrder(window);

    // The interval is the speed last chosen; a timer already running keeps
    // its count.
    window.Timer1.setEnabled(true);
}

void pauseOrResume(GameWindow& window)
{
    if (window.cmdPauseResume.text() == pauseCaption) {
        window.cmdPauseResume.setText(resumeCaption);
        window.Timer1.setEnabled(false);
    } else {
        window.cmdPauseResume.setText(pauseCaption);
        window.Timer1.setEnabled(true);
    }
}

void describePauseButton(GameWindow& window)
{
    Button& button = window.cmdPauseResume;
    button.describeBy([&button] {
        return ReaderView{.name = button.text().empty() ? pauseCaption : button.text()};
    });
}

void chooseSpeed(GameWindow& window, int item)
{
    assert(item == slowerItem || item == fasterItem);
    MenuItem& chosen = window.mnuSpeedItem[item];
    MenuItem& other = window.mnuSpeedItem[item == slowerItem ? fasterItem : slowerItem];
    chosen.setChecked(!chosen.checked());
    if (chosen.checked())
        other.setChecked(false);
    // Removing a mark does not bring the earlier interval back.
    window.Timer1.setInterval(item == slowerItem ? slowerCallIntervalMs : fasterCallIntervalMs);
}

void showCards(GameWindow& window, int item)
{
    const int frames = static_cast<int>(window.cardFrames.size());
    for (int card = 0; card < frames; ++card)
        window.cardFrames[static_cast<std::size_t>(card)]->setVisible(card <= item);
}

void exitProgram(GameWindow& window, const std::function<void()>& closeOtherWindows)
{
    closeOtherWindows();
    window.form.unload();
    window.platform.windows.endProgram();
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/game_handlers.h"

#include "card_grid/game_window.h"
#include "card_grid/spoken_names.h"
#include "patterns/pattern_demo.h"
#include "patterns/win_checks.h"
#include "play/game_commands.h"
#include "play/marking.h"
#include "play/number_call.h"
#include "play/window_load.h"
#include "window/designs/messages/message_line.h"

namespace bingo {

void connectGameHandlers(GameWindow& window, std::function<void()> closeOtherWindows)
{
    window.form.onLoad = [&window] { loadGameWindow(window); };
    connectMessageLine(window.lblMessages, window.mnuOptions, window.Timer1, window.Timer2,
                       window.platform.sound);

    window.mnuGameItem[newItem].onClick = [&window] { newGame(window); };
    window.Timer1.onTick = [&window] { callNumber(window); };
    window.cmdPauseResume.onClick = [&window] { pauseOrResume(window); };
    for (int item : {slowerItem, fasterItem})
        window.mnuSpeedItem[item].onClick = [&window, item] { chooseSpeed(window, item); };
    if (window.mnuCards != nullptr) {
        auto& items = window.mnuCards->items();
        for (int item = 0; item < items.count(); ++item)
            items[item].onClick = [&window, item] { showCards(window, item); };
    }

    for (int item = 0; item < window.mnuOptionsItem.count(); ++item)
        window.mnuOptionsItem[item].onClick = [&window, item] { choosePattern(window, item); };
    // Only the player's cards take clicks; the number call marks the computer's.
    for (auto* card : window.playerCards)
        for (int cell = 0; cell < card->count(); ++cell)
            (*card)[cell].onClick = [&window, card, cell] { clickPlayerCell(window, *card, cell); };
    window.cmdBingo.onClick = [&window] { pressBingo(window); };

    // Exit and the window's own close command both end the program.
    auto exit = [&window, closeOtherWindows] { exitProgram(window, closeOtherWindows); };
    window.mnuGameItem[exitItem].onClick = exit;
    window.form.onClose = exit;

    // What screen readers are told of the cards, the demo and the Pause button.
    describeCards(window);
    describePatternDemo(window);
    describePauseButton(window);
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/number_call.h"

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"
#include "card_grid/spoken_names.h"
#include "patterns/win_checks.h"
#include "patterns/pattern_catalogue.h"
#include "window/toolkit/conversions.h"

#include <cassert>

namespace bingo {

void callNumber(GameWindow& window)
{
    // Resume or the end of a claim message can restart the timer after the
    // last call; such a tick only stops it again.
    if (window.lstTemp.listCount() == 0) {
        window.Timer1.setEnabled(false);
        return;
    }

    window.lblDrawnN.setText(window.lstTemp.item(0));
    const std::optional<int> number = textNumber(window.lblDrawnN.text());
    assert(number.has_value()); // the queue holds only number texts
    window.lblDrawnNos[*number - 1].setVisible(true);

    // Texts are compared, so the free centre's empty caption never matches.
    for (int cell = 0; cell < window.lblComp.count(); ++cell) {
        Label& square = window.lblComp[cell];
        if (square.text() == window.lblDrawnN.text())
            giveLook(square, markedLook);
    }

    window.Label3.setText(columnLetter(columnOfNumber(*number)));
    // Heard as one call, as a caller says it, before any win it brings.
    window.form.announce(callName(window.Label3.text(), window.lblDrawnN.text()));
    window.lstTemp.removeItem(0);
    if (window.lstTemp.listCount() == 0)
        window.Timer1.setEnabled(false);

    CheckComputerWin(window, patternIndex(window.mnuOptionsItem));
}

} // namespace bingo

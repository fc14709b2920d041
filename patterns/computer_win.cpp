#include "patterns/computer_win.h"

#include "patterns/card_test.h"
#include "play/game_window.h"

namespace bingo {

void CheckComputerWin(GameWindow& window, int patternIndex)
{
    auto& card = window.lblComp;
    if (!showsPattern(patternIndex, [&card](int cell) { return isMarked(card[cell]); }))
        return;
    window.lblMessages.setText("Computer Wins!");
    window.Timer1.setEnabled(false);
}

} // namespace bingo

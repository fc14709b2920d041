#include "play/window_load.h"

#include "play/game_window.h"
#include "window/toolkit/colour.h"

namespace bingo {

void loadGameWindow(GameWindow& window)
{
    centreOnScreen(window.form);
    for (auto* card : window.allCards())
        (*card)[12].setBackColour(palette(9));
    window.lblMessages.setText("Welcome to BINGO!");
    for (int square = 5; square <= 9; ++square)
        window.lblDemo[square].setBackColour(palette(9));
}

} // namespace bingo

#include "patterns/pattern_demo.h"

#include "patterns/pattern_catalogue.h"
#include "play/game_window.h"
#include "window/toolkit/colour.h"

namespace bingo {

void ShowPatternDemo(GameWindow& window)
{
    window.lblDemo.forEach([](Label& square) { square.setBackColour(palette(15)); });
    for (int square : demoSquares(patternIndex(window.mnuOptionsItem)))
        window.lblDemo[square].setBackColour(palette(9));
}

} // namespace bingo

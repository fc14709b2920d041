#include "patterns/pattern_demo.h"

#include "card_grid/game_window.h"
#include "patterns/pattern_catalogue.h"

namespace bingo {

void ShowPatternDemo(GameWindow& window)
{
    window.lblDemo.forEach([](Label& square) { square.setBackColour(demoOtherSquare); });
    for (int square : demoSquares(patternIndex(window.mnuOptionsItem)))
        window.lblDemo[square].setBackColour(demoPatternSquare);
}

} // namespace bingo

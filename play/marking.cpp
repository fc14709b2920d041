#include "play/marking.h"

#include "patterns/pattern_catalogue.h"
#include "play/game_window.h"
#include "window/toolkit/colour.h"

namespace bingo {

void clickPlayerCell(GameWindow& window, ControlArray<Label>& card, int cell)
{
    window.platform.sound.play("click.wav");
    if (cell == freeCentre)
        return;
    // The text colour alone tells: black text is an unmarked cell. A cell
    // still in its design colours is not black, so it only gets the
    // unmarked look.
    Label& label = card[cell];
    if (label.foreColour() == palette(0)) {
        label.setBackColour(palette(9));
        label.setForeColour(palette(15));
    } else {
        label.setBackColour(palette(15));
        label.setForeColour(palette(0));
    }
}

} // namespace bingo

#include "play/deal_card.h"

#include "patterns/pattern_catalogue.h"
#include "play/game_window.h"
#include "play/rounded_draw.h"
#include "window/toolkit/colour.h"

namespace bingo {

namespace {

constexpr int columns = 5;
constexpr int rows = 5;
constexpr float columnSpan = 14; // a column runs from its base to base + 14

bool filledEarlierInColumn(const ControlArray<Label>& card, int column, int row, int value)
{
    // The free centre's empty caption never equals a number's text.
    const std::string text = integerText(value);
    for (int earlier = 0; earlier < row; ++earlier)
        if (card[column * rows + earlier].text() == text)
            return true;
    return false;
}

} // namespace

void DealCard(GameWindow& window, ControlArray<Label>& card)
{
    for (int cell = 0; cell < columns * rows; ++cell) {
        if (cell == freeCentre)
            continue;
        card[cell].setText("");
        card[cell].setForeColour(palette(0));
        card[cell].setBackColour(palette(15));
    }

    for (int column = 0; column < columns; ++column) {
        const float base = static_cast<float>(column * 15 + 1);
        for (int row = 0; row < rows; ++row) {
            const int cell = column * rows + row;
            if (cell == freeCentre)
                continue;
            window.random.seedFromClock();
            int value = drawRounded(window.random, columnSpan, base);
            while (filledEarlierInColumn(card, column, row, value))
                value = drawRounded(window.random, columnSpan, base);
            card[cell].setText(integerText(value));
        }
    }
}

} // namespace bingo

#include "window/qt/game_pictures.h"

#include "window/qt/qt_look.h"
#include "window/toolkit/colour.h"

#include <QPixmap>

#include <cmath>

namespace bingo {

namespace {

constexpr int iconSize = 32;
constexpr int transparentIndex = 3; // dark cyan: never part of the ball
constexpr int black = 0;
constexpr int darkRed = 4;
constexpr int lightGrey = 7;
constexpr int red = 12;
constexpr int white = 15;

// "B" in a 5 x 7 cell, drawn twice the size on the ball's white face.
constexpr const char* letterB[] = {
    "####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.",
};

bool inLetter(int x, int y)
{
    const int column = (x - 11) / 2;
    const int row = (y - 9) / 2;
    if (x < 11 || y < 9 || column >= 5 || row >= 7)
        return false;
    return letterB[row][column] == '#';
}

int ballColour(int x, int y)
{
    const double dx = x + 0.5 - iconSize / 2.0;
    const double dy = y + 0.5 - iconSize / 2.0;
    const double r = std::hypot(dx, dy);
    if (r > 15.5)
        return transparentIndex;
    if (r > 14.5)
        return black;
    if (r <= 8)
        return inLetter(x, y) ? black : white;
    if (r <= 9)
        return lightGrey;
    if (std::hypot(x + 0.5 - 8, y + 0.5 - 8) < 2.2)
        return white; // the shine
    // Lit from the upper left: the lower right turns dark.
    return dx + dy > 12 ? darkRed : red;
}

} // namespace

QImage gameIcon()
{
    QImage image(iconSize, iconSize, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int index = 0; index < 16; ++index)
        colours.append(qtColour(palette(index)).rgb());
    colours[transparentIndex] &= 0x00FFFFFF;
    image.setColorTable(colours);
    for (int y = 0; y < iconSize; ++y)
        for (int x = 0; x < iconSize; ++x)
            image.setPixel(x, y, static_cast<uint>(ballColour(x, y)));
    return image;
}

QIcon gameWindowIcon() { return QIcon(QPixmap::fromImage(gameIcon())); }

} // namespace bingo

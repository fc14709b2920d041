// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/pictures/icon_pictures.h"

#include "window/shell/pictures/icon_design.h"
#include "window/toolkit/colour.h"

namespace bingo {

namespace {

// Free to stand for transparency because iconColourAt() returns only 0, 4, 7, 12 and 15.
constexpr int transparentIndex = 3; // dark cyan: never part of the ball

QRgb standardRgb(int index)
{
    const Colour colour = palette(index);
    return qRgb(colour.red(), colour.green(), colour.blue());
}

} // namespace

// Takes one sample per pixel, so edges are hard and each pixel is either opaque or fully
// transparent.
QImage classicIcon(int size)
{
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int index = 0; index < 16; ++index)
        colours.append(standardRgb(index));
    // Clears the alpha byte that qRgb() set to 255. The colour table must be changed before it is
    // handed to the image.
    colours[transparentIndex] &= 0x00FFFFFF;
    image.setColorTable(colours);
    const double unit = iconDesignSize / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampled at the pixel's centre: at size 16 a pixel is 2 units wide, so the first one
            // looks at (1, 1).
            const auto colour = iconColourAt((x + 0.5) * unit, (y + 0.5) * unit);
            image.setPixel(x, y, static_cast<uint>(colour.value_or(transparentIndex)));
        }
    return image;
}

// Takes 16 samples per pixel and turns the share that falls on the icon into alpha, which gives
// soft edges at whatever size is asked for.
QImage smoothIcon(int size)
{
    constexpr int samples = 4; // along each side of a pixel
    QImage image(size, size, QImage::Format_ARGB32);
    const double unit = iconDesignSize / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int red = 0, green = 0, blue = 0, covered = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // The samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction,
                    // evenly spaced across neighbouring pixels too.
                    const auto colour = iconColourAt((x + (sx + 0.5) / samples) * unit,
                                                     (y + (sy + 0.5) / samples) * unit);
                    if (!colour)
                        continue;
                    const QRgb rgb = standardRgb(*colour);
                    red += qRed(rgb);
                    green += qGreen(rgb);
                    blue += qBlue(rgb);
                    ++covered;
                }
            // Colours are averaged over the covered points only, so the
            // edge fades in alpha without darkening.
            const int alpha = covered * 255 / (samples * samples);
            // With 8 of the 16 points covered, alpha is 8 * 255 / 16 = 127. The test for zero also
            // keeps the averages from dividing by zero. The format stores colours not multiplied
            // by alpha, so the plain averages go in as they are.
            image.setPixel(x, y, covered == 0 ? qRgba(0, 0, 0, 0)
                                              : qRgba(red / covered, green / covered,
                                                      blue / covered, alpha));
        }
    return image;
}

} // namespace bingo

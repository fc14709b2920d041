// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/pictures/icon_design.h"
#include "window/shell/pictures/splash_painting.h"
#include "window/shell/qt/game_pictures.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdlib>

namespace bingo {
namespace {

// A picture merely scaled up from 1x has every 2 x 2 block in one colour.
int mixedBlocks(const QImage& picture)
{
    int mixed = 0;
    // Steps of two keep the blocks on even coordinates, where a doubled 1x pixel would lie. An odd
    // last row or column has no full block and is left out.
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb first = picture.pixel(x, y);
            if (picture.pixel(x + 1, y) != first || picture.pixel(x, y + 1) != first ||
                picture.pixel(x + 1, y + 1) != first)
                ++mixed;
        }
    return mixed;
}

TEST(GamePictures, SplashForAFinerScreenIsTheSamePictureDrawnFiner)
{
    const QImage coarse = splashPicture();
    const QPixmap fine = splashPixmap(2);
    EXPECT_EQ(fine.devicePixelRatio(), 2);
    // The size in screen units stays 165 x 278, so at ratio 2 the image itself holds 330 x 556
    // pixels.
    EXPECT_EQ(fine.deviceIndependentSize().toSize(), QSize(165, 278));
    const QImage finePicture = fine.toImage();
    // A picture that was only doubled would score 0 here.
    EXPECT_GT(mixedBlocks(finePicture), 1000);
    // Seen from afar it is the 1x picture: nearly every 1x pixel is close in
    // colour to the fine pixel at its lower right quarter.
    const auto close = [](QRgb a, QRgb b) {
        // The three channel differences are added up, so a shift of 8 in each of red, green and
        // blue, 24 in all, still passes.
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) <= 24;
    };
    int alike = 0;
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            alike += close(finePicture.pixel(2 * x + 1, 2 * y + 1), coarse.pixel(x, y));
    // With 165 x 278 = 45870 pixels, more than 41283 must be alike. Multiplying by 9 before
    // dividing by 10 keeps the integer bound exact.
    EXPECT_GT(alike, coarse.width() * coarse.height() * 9 / 10);
    EXPECT_EQ(splashPixmap(1).devicePixelRatio(), 1);
    EXPECT_EQ(splashPixmap(1).size(), QSize(165, 278));
}

TEST(GamePictures, WindowIconHasA64PixelBallForAScreenTwiceAsFine)
{
    const QIcon icon = gameWindowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
    // Asks for 32 x 32 units at ratio 2, which only a 64 x 64 image fills without scaling.
    const QImage fine = icon.pixmap(QSize(32, 32), 2.0).toImage();
    EXPECT_EQ(fine.size(), QSize(64, 64));
    EXPECT_GT(mixedBlocks(fine), 20);
}

TEST(GamePictures, WindowIconIsTheDesignSampledAtEachPixelCentre)
{
    const QImage icon = gameIcon();
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto colour = iconColourAt(x + 0.5, y + 0.5);
            // An empty colour means that the design leaves the point transparent, so the pixel's
            // alpha must be 0. Otherwise the value is an index into the icon's colour table and is
            // compared with pixelIndex().
            differing += colour ? icon.pixelIndex(x, y) != *colour : qAlpha(icon.pixel(x, y)) != 0;
        }
    EXPECT_EQ(differing, 0);
}

TEST(GamePictures, ScalableIconDrawsTheSameShapesInTheSameColours)
{
    // The SVG is searched as text, not rendered. Its view box must keep the bitmap's 32 x 32 grid,
    // and the colour codes must be spelt in lower case as listed.
    const std::string svg = iconSvg();
    EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
    for (const char* colour : {"#000000", "#ff0000", "#800000", "#c0c0c0", "#ffffff"})
        EXPECT_NE(svg.find(colour), std::string::npos) << colour;
}

TEST(GamePictures, LoadedPicturesAreThePaintedOnes)
{
    // QImage compares contents, so the loaded picture must match the painted one pixel for pixel;
    // the "@2x" name has to give the one painted at scale 2.
    EXPECT_EQ(splashPicture(), paintSplashPicture(1));
    EXPECT_EQ(gamePicture(QStringLiteral("splash@2x")), paintSplashPicture(2));
}

TEST(GamePictures, APictureTheGameDoesNotHaveIsNoPicture)
{
    EXPECT_TRUE(gamePicture(QStringLiteral("no-such-picture")).isNull());
}

} // namespace
} // namespace bingo

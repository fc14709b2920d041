// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/pictures/splash_painting.h"

#include "window/toolkit/colour.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bingo {

namespace {

// The 256 colours: a sky ramp, three ball colours and the balls' white
// faces in 48 or 32 shades each, and the standard 16 for the card.
constexpr int skyFirst = 0, skyShades = 64;
constexpr int ballShades = 48;
constexpr int redBallFirst = 64, greenBallFirst = 112, yellowBallFirst = 160;
constexpr int faceFirst = 208, faceShades = 32;
constexpr int standardFirst = 240;

struct Rgb {
    double red, green, blue;
};

QRgb mix(Rgb from, Rgb to, double t)
{
    return qRgb(static_cast<int>(std::lround(from.red + (to.red - from.red) * t)),
                static_cast<int>(std::lround(from.green + (to.green - from.green) * t)),
                static_cast<int>(std::lround(from.blue + (to.blue - from.blue) * t)));
}

// Light s from 0 (in shadow) to 1 (the shine): darker below, whiter on top.
QRgb shaded(Rgb colour, double s)
{
    constexpr Rgb white{255, 255, 255};
    if (s < 0.8)
        return mix({0, 0, 0}, colour, 0.3 + 0.7 * s / 0.8);
    return mix(colour, white, (s - 0.8) / 0.2 * 0.75);
}

QColor standard(int index)
{
    const Colour colour = palette(index);
    return QColor(colour.red(), colour.green(), colour.blue());
}

QList<QRgb> pictureColours()
{
    QList<QRgb> colours(256);
    for (int i = 0; i < skyShades; ++i)
        colours[skyFirst + i] = mix({0, 0, 96}, {110, 170, 255}, i / double(skyShades - 1));
    const std::pair<int, Rgb> balls[] = {
        {redBallFirst, {220, 30, 30}}, {greenBallFirst, {20, 170, 60}},
        {yellowBallFirst, {240, 200, 0}}};
    for (const auto& [first, colour] : balls)
        for (int i = 0; i < ballShades; ++i)
            colours[first + i] = shaded(colour, i / double(ballShades - 1));
    for (int i = 0; i < faceShades; ++i)
        colours[faceFirst + i] = mix({140, 140, 140}, {255, 255, 255}, i / double(faceShades - 1));
    for (int i = 0; i < 16; ++i)
        colours[standardFirst + i] = standard(i).rgb();
    return colours;
}

// How much a point of a sphere faces a light from the upper left, 0 to 1.
double lightAt(double dx, double dy, double radius)
{
    const double x = dx / radius, y = dy / radius;
    const double z = std::sqrt(std::max(0.0, 1 - x * x - y * y));
    constexpr double lightX = -0.45, lightY = -0.55, lightZ = 0.70;
    const double length = std::sqrt(lightX * lightX + lightY * lightY + lightZ * lightZ);
    return std::clamp((lightX * x + lightY * y + lightZ * z) / length, 0.0, 1.0);
}

QFont pictureFont(int pixelSize)
{
    // Hard edges keep every pixel one of the picture's own colours.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The point of the 1x picture that pixel p of a picture at scale shows.
double designAt(int p, int scale) { return (p + 0.5) / scale - 0.5; }

void paintSky(QImage& image, const QList<QRgb>& colours, int scale)
{
    for (int y = 0; y < image.height(); ++y) {
        const double row = std::max(0.0, designAt(y, scale));
        const int shade = static_cast<int>(row * (skyShades - 1) / (splashPictureHeight - 1));
        const QRgb colour = colours[skyFirst + std::min(shade, skyShades - 1)];
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colour);
    }
}

// A card of 20-pixel cells under a "BINGO" band, daubed along a diagonal.
void paintCard(QImage& image, int scale)
{
    constexpr int cell = 20;
    const QRect card(28, 6, 5 * cell + 9, 5 * cell + 30);
    const QPoint grid(card.left() + 5, card.top() + 25);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.fillRect(card, standard(15));
    painter.setPen(standard(0));
    painter.drawRect(card.adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(card.left() + 3, card.top() + 3, card.width() - 6, 19), standard(9));
    painter.setFont(pictureFont(15));
    painter.setPen(standard(15));
    const char* letters = "BINGO";
    for (int column = 0; column < 5; ++column)
        painter.drawText(QRect(grid.x() + column * cell, card.top() + 3, cell, 19), Qt::AlignCenter,
                         QString(QChar::fromLatin1(letters[column])));
    painter.setPen(standard(1));
    for (int line = 0; line <= 5; ++line) {
        const int across = line * cell;
        painter.drawLine(grid.x() + across, grid.y(), grid.x() + across, grid.y() + 5 * cell);
        painter.drawLine(grid.x(), grid.y() + across, grid.x() + 5 * cell, grid.y() + across);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(standard(12));
    const auto daub = [&](int column, int row) {
        painter.drawEllipse(QRect(grid.x() + column * cell + 4, grid.y() + row * cell + 4, cell - 7,
                                  cell - 7));
    };
    for (int i = 0; i < 5; ++i)
        daub(i, i);
    daub(3, 1); // and one off it, as on a card in play
}

struct Ball {
    int centreX;
    int centreY;
    int firstShade;
    const char* number;
};

void paintBall(QImage& image, const QList<QRgb>& colours, const Ball& ball, int scale)
{
    constexpr double radius = 25;
    constexpr double faceRadius = 12;
    for (int y = (ball.centreY - 26) * scale; y <= (ball.centreY + 26) * scale + scale - 1; ++y)
        for (int x = (ball.centreX - 26) * scale; x <= (ball.centreX + 26) * scale + scale - 1;
             ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                continue;
            const double dx = designAt(x, scale) + 0.5 - ball.centreX;
            const double dy = designAt(y, scale) + 0.5 - ball.centreY;
            const double r = std::hypot(dx, dy);
            if (r > radius)
                continue;
            const double light = lightAt(dx, dy, radius);
            const bool onFace = r <= faceRadius;
            const int shades = onFace ? faceShades : ballShades;
            const int first = onFace ? faceFirst : ball.firstShade;
            image.setPixel(x, y, colours[first + std::lround(light * (shades - 1))]);
        }
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setFont(pictureFont(13));
    painter.setPen(standard(0));
    painter.drawText(QRect(ball.centreX - 12, ball.centreY - 12, 24, 24), Qt::AlignCenter,
                     QString::fromLatin1(ball.number));
}

} // namespace

QImage paintSplashPicture(int scale)
{
    const QList<QRgb> colours = pictureColours();
    QImage canvas(splashPictureWidth * scale, splashPictureHeight * scale, QImage::Format_RGB32);
    paintSky(canvas, colours, scale);
    paintCard(canvas, scale);
    // A pyramid of touching balls; the bottom row runs past the window's edge.
    const Ball balls[] = {
        {82, 165, yellowBallFirst, "42"}, {56, 210, greenBallFirst, "17"},
        {108, 210, redBallFirst, "63"},   {30, 255, redBallFirst, "5"},
        {82, 255, yellowBallFirst, "31"}, {134, 255, greenBallFirst, "75"},
    };
    for (const Ball& ball : balls)
        paintBall(canvas, colours, ball, scale);
    // Everything above is painted in the table's own colours, so each pixel
    // finds its exact entry.
    return canvas.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}

} // namespace bingo

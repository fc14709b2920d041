// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The game's own pictures, painted when the game is built (window/shell/pictures/)
// and loaded from its resources.
namespace bingo {

// One of the pictures painted at build time, by its name
// (window/shell/pictures/CMakeLists.txt lists them).
QImage gamePicture(const QString& name);

// A 32 x 32 bingo ball in the standard 16 colours; the one entry of its
// colour table that the ball does not use is transparent.
QImage gameIcon();
// The same ball at 16, 32, 48 and 64 pixels, so that a finer screen gets a
// sharp one.
QIcon gameWindowIcon();

// The splash's 165 x 278 picture in 256 colours: a daubed card above a
// pyramid of balls, on a blue sky.
QImage splashPicture();
// The picture for a screen with devicePixelRatio pixels to a point: twice
// as fine, and marked so, where that ratio is above 1.
QPixmap splashPixmap(qreal devicePixelRatio);

} // namespace bingo

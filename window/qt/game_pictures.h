#pragma once

#include <QIcon>
#include <QImage>

// The game's own pictures, drawn by code when they are first needed.
namespace bingo {

// A 32 x 32 bingo ball in the standard 16 colours; the one entry of its
// colour table that the ball does not use is transparent.
QImage gameIcon();
QIcon gameWindowIcon();

// The splash's 165 x 278 picture in 256 colours: a daubed card above a
// pyramid of balls, on a blue sky.
QImage splashPicture();

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// Pictures of the icon's design (icon_design.h) at any size in pixels.
namespace bingo {

// In the standard 16 colours, each pixel the colour at its centre: crisp
// like the 32 x 32 window icon, which this is at size 32. The one entry of
// the colour table that the ball does not use is transparent.
QImage classicIcon(int size);

// In full colour with soft edges, each pixel the mean of 16 points in it:
// for a desktop that draws the icon on any background.
QImage smoothIcon(int size);

} // namespace bingo

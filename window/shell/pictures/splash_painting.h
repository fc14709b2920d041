// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace bingo {

inline constexpr int splashPictureWidth = 165;
inline constexpr int splashPictureHeight = 278;

// The splash's picture in its 256 colours, a daubed card above a pyramid of
// balls on a blue sky, painted at scale times its 165 x 278 pixels: scale 2
// is the same picture, sharp on a screen with two pixels to a point.
QImage paintSplashPicture(int scale);

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/drawn_ahead.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace bingo {

void drawAheadInStrips(QWidget& window)
{
    // In strips, so that the scratch image stays small and adds nothing to
    // the program's peak memory.
    constexpr int stripHeight = 32;
    const qreal ratio = window.devicePixelRatioF();
    QImage strip(QSize(window.width(), stripHeight) * ratio, QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < window.height(); top += stripHeight)
        window.render(&strip, QPoint(), QRegion(0, top, window.width(), stripHeight));
}

} // namespace bingo

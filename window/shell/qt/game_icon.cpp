// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/game_pictures.h"

namespace bingo {

QImage gameIcon() { return gamePicture(QStringLiteral("window-icon-32")); }

QIcon gameWindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(gamePicture(QStringLiteral("window-icon-%1").arg(size))));
    return icon;
}

} // namespace bingo

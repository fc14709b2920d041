// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/game_pictures.h"

#include <QImageReader>

namespace bingo {

QImage gamePicture(const QString& name)
{
    // Told the format, and to guess none, Qt decodes the PNG itself without
    // loading each of its image plugins first to ask whether it reads one.
    QImageReader reader(QStringLiteral(":/pictures/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage splashPicture() { return gamePicture(QStringLiteral("splash")); }

QPixmap splashPixmap(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(splashPicture());
    QPixmap fine = QPixmap::fromImage(gamePicture(QStringLiteral("splash@2x")));
    fine.setDevicePixelRatio(2);
    return fine;
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints the game's pictures once, when the game is built, so that starting
// the game only loads them: the window icons and the splash picture (at 1x
// and 2x, for the game's resources) and the desktop's icons (installed).
//
// Usage: make_pictures OUTPUT_FOLDER APP_ID
#include "window/shell/pictures/icon_design.h"
#include "window/shell/pictures/icon_pictures.h"
#include "window/shell/pictures/splash_painting.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

// For the game's resources.
bool saveForGame(const QImage& image, const QString& folder, const QString& name)
{
    return save(image, QStringLiteral("%1/%2.png").arg(folder, name));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER APP_ID\n");
        return 2;
    }
    // The splash's text needs the font system, which needs an application.
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString appId = QString::fromLocal8Bit(argv[2]);

    bool written = true;
    // The window icon in the layout's 16 colours, at 1x and for finer screens.
    QDir().mkpath(folder);
    for (int size : {16, 32, 48, 64})
        written &= saveForGame(bingo::classicIcon(size), folder,
                               QStringLiteral("window-icon-%1").arg(size));
    written &= saveForGame(bingo::paintSplashPicture(1), folder, QStringLiteral("splash"));
    written &= saveForGame(bingo::paintSplashPicture(2), folder, QStringLiteral("splash@2x"));

    for (int size : {16, 22, 32, 48, 64, 128, 256})
        written &= save(bingo::smoothIcon(size), QStringLiteral("%1/hicolor/%2x%2/apps/%3.png")
                                                     .arg(folder).arg(size).arg(appId));
    const QString svgPath = QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(folder, appId);
    QDir().mkpath(QFileInfo(svgPath).path());
    QFile svg(svgPath);
    const std::string text = bingo::iconSvg();
    if (!svg.open(QIODevice::WriteOnly) ||
        svg.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(svgPath));
        written = false;
    }
    return written ? 0 : 1;
}

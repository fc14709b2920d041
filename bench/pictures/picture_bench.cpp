// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the splash's picture, the window icon and the first text cost on the
// start path, each measured on its first use in a fresh process (a second
// use is nearly free, and the start path uses each once).
//
// Usage: picture_bench [RUNS]   (default 30; Qt's platform as QT_QPA_PLATFORM says)
#include "window/shell/qt/game_pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double millisecondsFor(auto&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One run: the three first uses, in the start path's order.
int measureOnce(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double picture = millisecondsFor([] {
        const QPixmap pixmap = QPixmap::fromImage(bingo::splashPicture());
        (void)pixmap;
    });
    const double icon = millisecondsFor([] { (void)bingo::gameWindowIcon(); });
    // The splash's labels need a font whatever the picture does.
    const double text = millisecondsFor([] {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(32);
        (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("Tarnwick"));
    });
    std::printf("%.3f %.3f %.3f\n", picture, icon, text);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "--once")
        return measureOnce(1, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    std::vector<double> picture, icon, text, total;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--once")});
        child.waitForFinished();
        double p = 0, i = 0, t = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf", &p, &i, &t) != 3) {
            std::fprintf(stderr, "run %d printed nothing readable\n", run);
            return 1;
        }
        picture.push_back(p);
        icon.push_back(i);
        text.push_back(t);
        total.push_back(p + i + t);
    }
    std::printf("medians of %d fresh processes, first use each (ms):\n", runs);
    std::printf("  splash picture %.2f  window icon %.2f  first text %.2f  together %.2f\n",
                median(picture), median(icon), median(text), median(total));
    return 0;
}

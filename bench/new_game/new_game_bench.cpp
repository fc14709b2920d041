// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one New costs in the large window, widgets and painting included: a
// held Ctrl+N sends one every few milliseconds, and every other event waits
// behind them. The game window is the real one over the Qt binding, on Qt's
// offscreen platform (a 1024 x 768 screen), with the sound left silent.
//
//   build-bench/bench/new_game_bench [--benchmark_repetitions=5]
#include "startup/game_handlers.h"
#include "card_grid/game_window.h"
#include "window/layout/game_window_layout.h"
#include "window/qt/qt_platform.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The resident set in KiB, from the kernel's own count.
long residentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

struct OpenForm1 {
    bingo::RecordingSoundPlayer sound;
    bingo::QtPlatform qt{sound};
    bingo::ClockSeededRandom random{qt.platform().clock};
    bingo::GameWindow window{bingo::form1Layout(), qt.platform(), random};

    QAction* newItem = nullptr;

    OpenForm1()
    {
        bingo::connectGameHandlers(window, [] {});
        window.form.show();
        QWidget* shown = qt.windows().windowOf(window.form);
        newItem = shown->findChild<QAction*>(QStringLiteral("mnuGameItem(0)"));
        if (!QTest::qWaitForWindowExposed(shown) || newItem == nullptr)
            std::abort();
    }
    ~OpenForm1() { window.form.unload(); }

    // As Ctrl+N and the Game menu choose it.
    void chooseNew()
    {
        newItem->trigger();
        sound.played.clear();
    }
};

// New alone, as the handler of one key press runs it.
void NewGame(benchmark::State& state)
{
    OpenForm1 game;
    for (auto _ : state)
        game.chooseNew();
}
BENCHMARK(NewGame)->Unit(benchmark::kMicrosecond);

// New and then what the event loop does for it before the next event:
// layout requests, repaints of the cards and the board.
void NewGameDrawn(benchmark::State& state)
{
    OpenForm1 game;
    QApplication::processEvents();
    const long before = residentKib();
    for (auto _ : state) {
        game.chooseNew();
        QApplication::processEvents();
    }
    state.counters["rss_growth_kib"] = static_cast<double>(residentKib() - before);
}
BENCHMARK(NewGameDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

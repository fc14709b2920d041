// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one New costs in the large window, widgets and painting included: a
// held Ctrl+N sends one every few milliseconds, and every other event waits
// behind them. The game window is the real one over the Qt binding, on Qt's
// offscreen platform (a 1024 x 768 screen), with the sound left silent.
// And what the player's language costs against the game's own English (the
// C locale, where no catalogue is loaded): choosing and loading the
// catalogue at start, the window built and drawn with every text looked up,
// and a New drawn.
//
//   build-bench/bench/new_game_bench [--benchmark_repetitions=5]
#include "startup/game_handlers.h"
#include "card_grid/game_window.h"
#include "window/designs/layout/game_window_layout.h"
#include "window/shell/qt/players_language.h"
#include "window/shell/qt/qt_platform.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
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
    bingo::RecordingBellPlayer bell;
    bingo::QtPlatform qt{sound, bell};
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

// The catalogue the player's language chooses, installed as at start.
struct Spoken {
    explicit Spoken(const char* language)
    {
        const QString catalogue = bingo::catalogueFor({QString::fromLatin1(language)});
        if (catalogue.isEmpty())
            return;
        translator = std::make_unique<QTranslator>();
        if (!translator->load(catalogue))
            std::abort();
        QCoreApplication::installTranslator(translator.get());
    }
    ~Spoken()
    {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
    std::unique_ptr<QTranslator> translator;
};

void ChooseAndLoadCatalogue(benchmark::State& state, const char* language)
{
    for (auto _ : state)
        Spoken spoken(language);
}
BENCHMARK_CAPTURE(ChooseAndLoadCatalogue, C, "C")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChooseAndLoadCatalogue, es, "es")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChooseAndLoadCatalogue, de, "de")->Unit(benchmark::kMicrosecond);

// The large window built, shown and drawn, every text through the catalogue.
void OpenLargeWindow(benchmark::State& state, const char* language)
{
    Spoken spoken(language);
    for (auto _ : state) {
        OpenForm1 game;
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(OpenLargeWindow, C, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLargeWindow, es, "es")->Unit(benchmark::kMillisecond);

void NewGameDrawnIn(benchmark::State& state, const char* language)
{
    Spoken spoken(language);
    OpenForm1 game;
    QApplication::processEvents();
    for (auto _ : state) {
        game.chooseNew();
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(NewGameDrawnIn, C, "C")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewGameDrawnIn, es, "es")->Unit(benchmark::kMicrosecond);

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

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Google Benchmark timings of the game's hot procedures on a large game
// window over the fake platform (no Qt, no sound device).
#include "bench/micro/game_procedures.h"

#include <benchmark/benchmark.h>

namespace {

void DealCard(benchmark::State& state)
{
    bench::GameProcedures game;
    for (auto _ : state)
        game.dealCard();
}
BENCHMARK(DealCard);

void BuildDrawOrder(benchmark::State& state)
{
    bench::GameProcedures game;
    for (auto _ : state)
        game.buildDrawOrder();
}
BENCHMARK(BuildDrawOrder);

void OneCall(benchmark::State& state)
{
    bench::GameProcedures game;
    for (auto _ : state) {
        if (!game.callOne()) {
            state.PauseTiming();
            game.refill();
            state.ResumeTiming();
            game.callOne();
        }
    }
}
BENCHMARK(OneCall);

void OneClaim(benchmark::State& state)
{
    bench::GameProcedures game;
    for (auto _ : state)
        game.claim();
}
BENCHMARK(OneClaim);

} // namespace

BENCHMARK_MAIN();

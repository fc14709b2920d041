// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Instructions per procedure, counted by callgrind (stable where wall time
// is not): run under
//   valgrind --tool=callgrind --collect-atstart=no micro_count NAME N
// and divide the collected instructions by N. Only the N runs of NAME are
// collected; setting up the window and refilling the queue are not.
#include "bench/micro/game_procedures.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: micro_count DealCard|BuildDrawOrder|OneCall|OneClaim N\n");
        return 2;
    }
    const char* name = argv[1];
    const int runs = std::atoi(argv[2]);
    bench::GameProcedures game;
    for (int i = 0; i < runs; ++i) {
        if (std::strcmp(name, "OneCall") == 0) {
            if (game.queueEmpty())
                game.refill();
            CALLGRIND_TOGGLE_COLLECT;
            game.callOne();
            CALLGRIND_TOGGLE_COLLECT;
            continue;
        }
        CALLGRIND_TOGGLE_COLLECT;
        if (std::strcmp(name, "DealCard") == 0)
            game.dealCard();
        else if (std::strcmp(name, "BuildDrawOrder") == 0)
            game.buildDrawOrder();
        else if (std::strcmp(name, "OneClaim") == 0)
            game.claim();
        CALLGRIND_TOGGLE_COLLECT;
    }
    return 0;
}

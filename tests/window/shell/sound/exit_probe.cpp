// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game's sound player, plays a clip and ends while it plays:
//   exit_probe DATA_FOLDER CLIP MICROSECONDS [return|exit]
// "return" ends by leaving main, "exit" by std::exit() with the player in
// static storage, as a program that ends from deep inside would.
// CLIP "bell" rings the desktop's bell instead; where it cannot be played,
// the probe prints "the bell was not played" and ends at once.
#include "window/shell/sound/sound_player.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

std::unique_ptr<bingo::CanberraPlayer> staticPlayer;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const bool viaExit = argc > 4 && std::string(argv[4]) == "exit";
    // Made before the player, which may call back until it has ended.
    std::mutex mutex;
    std::condition_variable told;
    bool notPlayed = false;
    auto player = bingo::makeSoundPlayer(argv[1]);
    if (std::string(argv[2]) == "bell") {
        player->ringBell([&] {
            std::lock_guard lock(mutex);
            notPlayed = true;
            told.notify_all();
        });
    } else {
        player->playClip(argv[2]);
    }
    {
        std::unique_lock lock(mutex);
        const std::chrono::microseconds limit(std::stol(argv[3]));
        told.wait_for(lock, limit, [&] { return notPlayed; });
        if (notPlayed)
            std::puts("the bell was not played");
    }
    if (viaExit) {
        staticPlayer = std::move(player);
        std::exit(0);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game's sound player, plays a clip and ends while it plays:
//   exit_probe DATA_FOLDER CLIP MICROSECONDS [return|exit]
// "return" ends by leaving main, "exit" by std::exit() with the player in
// static storage, as a program that ends from deep inside would.
#include "window/sound/sound_player.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::unique_ptr<bingo::SoundPlayer> staticPlayer;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const bool viaExit = argc > 4 && std::string(argv[4]) == "exit";
    auto player = bingo::makeSoundPlayer(argv[1]);
    player->play(argv[2]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::stol(argv[3])));
    if (viaExit) {
        staticPlayer = std::move(player);
        std::exit(0);
    }
    return 0;
}

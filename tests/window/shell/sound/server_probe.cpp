// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A test program's stand-in: starts a sound server of the tests' own, says
// so, and waits to be killed:
//   server_probe CONFIGURATION
// CONFIGURATION as tests/support/sound_server.sh names it. Prints "running"
// once the server takes sound, else why not.
#include "tests/support/sound_server.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

using namespace bingo::testing;

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    for (const auto configuration : everyServerConfiguration) {
        if (scriptNameOf(configuration) != argv[1])
            continue;
        SoundServer server(configuration);
        if (!server.running()) {
            std::cout << server.diagnosis() << std::endl;
            return 1;
        }
        std::cout << "running" << std::endl;
        // Far longer than the test waits before it kills this.
        std::this_thread::sleep_for(std::chrono::minutes(2));
        return 3;
    }
    return 2;
}

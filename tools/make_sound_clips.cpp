// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's four sound clips into the folder named on the command line.
#include "tools/clip_synthesis.h"
#include "window/shell/sound/wav_writer.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sound_clips FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const auto& [name, clip] : bingo::gameClips()) {
        if (!bingo::writeWavFile(folder / name, clip)) {
            std::fprintf(stderr, "make_sound_clips: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

// Everything one game window holds and has asked of the world, in plain
// values, so the model and the game can be compared holder by holder.
namespace bingo::model {

// A colour as the rules see it: the three palette colours the game sets,
// the two system colours of the design, or anything else.
enum class Tone { WindowBackground, WindowText, Black, Blue, White, Other };

struct CellLook {
    std::string caption;
    Tone back = Tone::WindowBackground;
    Tone text = Tone::WindowText;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

using CardLooks = std::array<CellLook, 25>;

struct TimerState {
    bool enabled = false;
    int intervalMs = 0;
    long remainingMs = 0; // until the next tick; 0 while disabled
    friend bool operator==(const TimerState&, const TimerState&) = default;
};

struct WindowSnapshot {
    std::vector<CardLooks> cards;        // the computer's first, then cards 1, 2, ...
    std::vector<bool> cardFramesVisible; // fraCard1, fraCard2, ...
    std::array<bool, 75> board{};        // lblDrawnNos(k) visible
    std::vector<std::string> queue;      // lstTemp, item 0 first
    std::string currentNumber;
    std::string currentLetter;
    std::string message;
    std::array<bool, 10> patternChecked{};
    bool patternMenuEnabled = true;
    std::array<bool, 2> speedChecked{}; // Slower, Faster
    std::array<Tone, 25> demo{};
    TimerState callTimer;
    TimerState messageTimer;
    std::string pauseCaption;
    bool pauseEnabled = false;
    std::string bingoCaption;
    bool bingoEnabled = false;
    std::vector<std::string> soundsPlayed; // in the order asked for
    int beeps = 0;
    bool windowClosed = false;
    int otherWindowsClosed = 0;
    int programEnds = 0;

    friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};

// One line for each holder that differs, naming the control.
std::vector<std::string> differences(const WindowSnapshot& game, const WindowSnapshot& model);

const char* toneName(Tone tone);

} // namespace bingo::model

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/cues.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// The world outside the controls, handed in at start. Production wires these
// to Qt and the sound device; tests hand in a fake with virtual time.
namespace bingo {

class Form;

using Milliseconds = std::chrono::milliseconds;

// One repeating timer of the platform. start() begins counting from now
// (restarting a running count); stop() cancels any tick still to come.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    virtual void start(Milliseconds interval) = 0;
    virtual void stop() = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // onTick runs on the event loop, never inside another handler.
    virtual std::unique_ptr<TimerDriver> makeTimer(std::function<void()> onTick) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the cue's clip and returns at once; a new clip stops the one
    // still playing. A clip that cannot be played is silently skipped.
    virtual void play(Cue cue) = 0;
};

// The system beep, started and forgotten.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The desktop's own bell sound, which the window system's beeper rings.
// It plays beside the cues: neither cuts the other. Where no bell sound can
// be played, notPlayed runs, on whichever thread found out; it must return
// at once.
class BellPlayer {
public:
    virtual ~BellPlayer() = default;
    virtual void ringBell(std::function<void()> notPlayed) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Any reading that changes over time; only used to re-seed the generator.
    virtual std::uint64_t now() = 0;
};

struct TwipSize {
    double width = 0;
    double height = 0;
};

// What a window's frame adds around its client area, in twips.
struct FrameExtents {
    double left = 0;
    double top = 0; // title bar and menu bar included
    double right = 0;
    double bottom = 0;

    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual void show(Form& form) = 0;
    virtual void close(Form& form) = 0;
    virtual void endProgram() = 0;
    virtual TwipSize screenSize() = 0;
    // The frame the window system puts around the form's window, whether
    // it is shown yet or not.
    virtual FrameExtents frameOf(const Form& form) = 0;
};

struct Platform {
    Scheduler& scheduler;
    SoundPlayer& sound;
    Beeper& beeper;
    Clock& clock;
    WindowSystem& windows;
};

} // namespace bingo

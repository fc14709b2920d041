// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form.h"
#include "window/toolkit/platform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The platform as tests see it: virtual time, recorded sounds and beeps, a
// settable screen and frame, and a clock that reads what the test says.
namespace bingo {

class VirtualScheduler final : public Scheduler {
public:
    std::unique_ptr<TimerDriver> makeTimer(std::function<void()> onTick) override;

    // Runs every tick due up to now + span, in time order (ties in the order
    // the timers were started), each to its end before the next.
    void advance(Milliseconds span);
    Milliseconds now() const { return now_; }

private:
    friend class VirtualTimer;
    struct Entry;
    std::vector<Entry*> entries_;
    Milliseconds now_{0};
    std::uint64_t nextSequence_ = 0;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(Cue cue) override { played.emplace_back(clipName(cue)); }
    std::vector<std::string> played; // the clips' names
};

// Keeps what to do where the bell is not played, for the test to call.
class RecordingBellPlayer final : public BellPlayer {
public:
    void ringBell(std::function<void()> whenNotPlayed) override
    {
        ++rings;
        notPlayed = std::move(whenNotPlayed);
    }
    int rings = 0;
    std::function<void()> notPlayed; // of the last ring
};

class CountingBeeper final : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class SettableClock final : public Clock {
public:
    std::uint64_t now() override { return reading; }
    std::uint64_t reading = 0;
};

class FakeWindowSystem final : public WindowSystem {
public:
    void show(Form& form) override;
    void close(Form& form) override;
    void endProgram() override { ++programEnds; }
    TwipSize screenSize() override { return screen; }
    FrameExtents frameOf(const Form& form) override;

    // A window the program has shown or measured and not closed, by name;
    // nothing for any other.
    Form* openForm(const std::string& name) const;

    // 1024 x 768 pixels at 15 twips to a pixel, no window manager.
    TwipSize screen{1024 * 15, 768 * 15};
    FrameExtents frame{};
    std::vector<std::string> shown;  // form names, in the order shown
    std::vector<std::string> closed; // form names, in the order closed
    int programEnds = 0;

private:
    void noteOpen(const Form& form);
    std::vector<const Form*> open_;
};

struct FakePlatform {
    VirtualScheduler scheduler;
    RecordingSoundPlayer sound;
    CountingBeeper beeper;
    SettableClock clock;
    FakeWindowSystem windows;
    Platform platform{scheduler, sound, beeper, clock, windows};

    void setScreenPixels(int width, int height)
    {
        windows.screen = {width * 15.0, height * 15.0};
    }
};

} // namespace bingo

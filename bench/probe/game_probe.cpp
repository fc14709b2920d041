// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as it ships (the same entry, platform and start window), with a
// probe that announces the ticks the bench times: the splash timer's tick
// ("logo") and each call ("call"). The shipped program has no such probe.
//
//   game_probe [CALL_MS]
// With CALL_MS, once the game window is up, "Cover All" is chosen (so the
// computer does not win early), a new game is started with New and the
// calls come every CALL_MS.
#include "bench/floors/tick_note.h"
#include "startup/launcher.h"
#include "window/shell/qt/qt_look.h"
#include "window/shell/qt/qt_platform.h"
#include "window/shell/sound/sound_player.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <functional>
#include <utility>

namespace {

void announceBefore(std::function<void()>& handler, const char* name)
{
    handler = [name, original = std::move(handler)] {
        announceTick(name);
        if (original)
            original();
    };
}

constexpr int coverAll = 9;
constexpr int newItem = 0;

void playAlong(bingo::Form& window, int callMs)
{
    bingo::Timer& calls = window.timer("Timer1");
    announceBefore(calls.onTick, "call");
    if (callMs <= 0)
        return;
    window.menu("mnuOptions").items()[coverAll].click();
    window.menu("mnuGame").items()[newItem].click();
    calls.setInterval(callMs);
}

// The real window system, with a look at the game window once it is shown.
class ProbingWindows final : public bingo::WindowSystem {
public:
    ProbingWindows(bingo::WindowSystem& real, int callMs) : real_(real), callMs_(callMs) {}

    void show(bingo::Form& form) override
    {
        real_.show(form);
        if (form.name() == "Form1" || form.name() == "frmBingo800")
            // Once the splash timer's tick is over, as a player's New would be.
            QMetaObject::invokeMethod(
                qApp, [&form, this] { playAlong(form, callMs_); }, Qt::QueuedConnection);
    }
    void close(bingo::Form& form) override { real_.close(form); }
    void endProgram() override { real_.endProgram(); }
    bingo::TwipSize screenSize() override { return real_.screenSize(); }
    bingo::FrameExtents frameOf(const bingo::Form& form) override { return real_.frameOf(form); }

private:
    bingo::WindowSystem& real_;
    int callMs_;
};

// The real scheduler; the first timer made, the start window's splash
// timer (the launcher makes it first), announces its tick.
class ProbingScheduler final : public bingo::Scheduler {
public:
    explicit ProbingScheduler(bingo::Scheduler& real) : real_(real) {}

    std::unique_ptr<bingo::TimerDriver> makeTimer(std::function<void()> onTick) override
    {
        if (!logoHooked_) {
            logoHooked_ = true;
            announceBefore(onTick, "logo");
        }
        return real_.makeTimer(std::move(onTick));
    }

private:
    bingo::Scheduler& real_;
    bool logoHooked_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const int callMs = argc > 1 ? std::atoi(argv[1]) : 0;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // Drawn as the shipped program draws.
    bingo::chooseClassicStyle();
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);

    // Made once the splash is drawn; it goes after the platform.
    std::unique_ptr<bingo::CanberraPlayer> sound;
    bingo::QtPlatform platform([&sound] {
        sound = bingo::makeSoundPlayer(BINGO_CLIP_FOLDER);
        return bingo::SoundOutput{*sound, *sound};
    });
    bingo::Platform& real = platform.platform();
    ProbingWindows windows(real.windows, callMs);
    ProbingScheduler scheduler(real.scheduler);
    bingo::Platform probed{scheduler, real.sound, real.beeper, real.clock, windows};
    bingo::ClockSeededRandom random(real.clock);
    bingo::Launcher launcher(probed, random);
    platform.startUp().prepareInIdleTime([&launcher] { return launcher.gameWindowToCome(); });
    launcher.start();
    return QApplication::exec();
}

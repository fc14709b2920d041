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
#include "window/qt/qt_platform.h"
#include "window/sound/sound_player.h"

#include <QApplication>

#include <cstdlib>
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

void playAlong(bingo::GameWindow& window, int callMs)
{
    announceBefore(window.Timer1.onTick, "call");
    if (callMs <= 0)
        return;
    window.mnuOptionsItem[coverAll].click();
    window.mnuGameItem[newItem].click();
    window.Timer1.setInterval(callMs);
}

} // namespace

int main(int argc, char** argv)
{
    const int callMs = argc > 1 ? std::atoi(argv[1]) : 0;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);

    const auto sound = bingo::makeSoundPlayer(BINGO_CLIP_FOLDER);
    bingo::QtPlatform platform(*sound);
    bingo::ClockSeededRandom random(platform.platform().clock);
    bingo::Launcher launcher(platform.platform(), random);

    auto& logoTimer = launcher.frmMain().timer("tmrLogoTimer");
    announceBefore(logoTimer.onTick, "logo");
    logoTimer.onTick = [&launcher, callMs, tick = std::move(logoTimer.onTick)] {
        tick();
        for (bingo::GameWindow* window : {launcher.form1(), launcher.frmBingo800()})
            if (window != nullptr && window->form.isShown())
                playAlong(*window, callMs);
    };
    launcher.start();
    return QApplication::exec();
}

#include "startup/launcher.h"
#include "window/qt/qt_look.h"
#include "window/qt/qt_platform.h"
#include "window/sound/sound_player.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options (-platform, -style, -reverse...) out of the
    // command line; the game reads none of its own, so the rest is ignored.
    bingo::chooseClassicStyle();
    QApplication app(argc, argv);
    // The game ends the program itself when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);

    // Destroyed in reverse: the windows and their forms first, then the
    // platform under them, the sound player last before Qt itself.
    const auto sound = bingo::makeSoundPlayer(bingo::programDataFolder());
    bingo::QtPlatform platform(*sound);
    bingo::ClockSeededRandom random(platform.platform().clock);
    bingo::Launcher launcher(platform.platform(), random);
    launcher.start();
    return QApplication::exec();
}

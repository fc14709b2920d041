#include "startup/launcher.h"
#include "window/qt/qt_platform.h"
#include "window/qt/quit_signals.h"
#include "window/sound/sound_player.h"

#include <QApplication>

namespace {

// Every window closes, as Exit closes them, and the event loop ends.
void closeEveryWindow(bingo::Launcher& launcher, bingo::Platform& platform)
{
    for (bingo::GameWindow* window : {launcher.form1(), launcher.frmBingo800()})
        if (window != nullptr)
            window->form.unload();
    if (bingo::Form* splash = launcher.frmLogo())
        splash->unload();
    launcher.frmMain().unload();
    platform.windows.endProgram();
}

} // namespace

int main(int, char** argv)
{
    int status = 0;
    int caughtSignal = 0;
    {
        // The game takes no command line: Qt sees the program's name alone.
        int qtArgc = 1;
        char programName[] = "bingo";
        char* qtArgv[] = {argv[0] != nullptr ? argv[0] : programName, nullptr};
        QApplication app(qtArgc, qtArgv);
        // The game ends the program itself when its last window goes.
        QApplication::setQuitOnLastWindowClosed(false);

        // Destroyed in reverse: the windows and their forms first, then the
        // platform under them, the sound player last before Qt itself.
        const auto sound = bingo::makeSoundPlayer(bingo::programDataFolder());
        bingo::QtPlatform platform(*sound);
        bingo::ClockSeededRandom random(platform.platform().clock);
        bingo::Launcher launcher(platform.platform(), random);
        // Asked to end by SIGTERM or SIGINT, the game ends as by Exit.
        bingo::QuitSignals quitSignals(
            [&launcher, &platform] { closeEveryWindow(launcher, platform.platform()); });
        launcher.start();
        status = QApplication::exec();
        caughtSignal = quitSignals.caught();
    }
    // Everything is closed and released; a program asked to end by a signal
    // then ends by it, so whoever started it sees why it ended.
    if (caughtSignal != 0)
        bingo::QuitSignals::endBy(caughtSignal);
    return status;
}

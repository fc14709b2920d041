// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/display_verdict.h"
#include "startup/launcher.h"
#include "startup/standard_streams.h"
#include "window/shell/qt/players_language.h"
#include "window/shell/qt/qt_look.h"
#include "window/shell/qt/qt_platform.h"
#include "window/shell/qt/quit_signals.h"
#include "window/shell/sound/sound_player.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    bingo::prepareStandardStreams();
    // Where Qt can open no display, the game says which in one line and ends.
    bingo::DisplayVerdict displayVerdict(BINGO_PROGRAM_NAME);

    int status = 0;
    int caughtSignal = 0;
    {
        // Qt takes its own options (-platform, -style, -reverse...) out of
        // the command line; the game reads none of its own, so the rest is
        // ignored.
        bingo::chooseClassicStyle();
        QApplication app(argc, argv);
        displayVerdict.applicationStands();
        // X's window class and Wayland's app id name the installed desktop entry.
        QApplication::setApplicationName(QStringLiteral(BINGO_PROGRAM_NAME));
        QApplication::setApplicationVersion(QStringLiteral(BINGO_VERSION));
        QApplication::setOrganizationDomain(QStringLiteral(BINGO_ORGANISATION_DOMAIN));
        QApplication::setDesktopFileName(QStringLiteral(BINGO_APP_ID));
        // The game ends the program itself when its last window goes.
        QApplication::setQuitOnLastWindowClosed(false);
        // The texts in the language the player's locale asks for.
        bingo::speakPlayersLanguage(app);

        {
            // Destroyed in reverse: the windows and their forms first, then
            // the platform under them, its sound player last, before Qt
            // itself. The player is made once the splash is drawn.
            std::unique_ptr<bingo::CanberraPlayer> sound;
            bingo::QtPlatform platform([&sound] {
                sound = bingo::makeSoundPlayer(bingo::programDataFolder());
                return bingo::SoundOutput{*sound, *sound};
            });
            bingo::ClockSeededRandom random(platform.platform().clock);
            bingo::Launcher launcher(platform.platform(), random);
            // Once the splash is drawn, Qt builds the game window its tick shows.
            platform.startUp().prepareInIdleTime([&launcher] { return launcher.gameWindowToCome(); });
            // Asked to end by SIGTERM or SIGINT, the game ends as by Exit.
            bingo::QuitSignals quitSignals([&launcher] { launcher.endProgram(); });
            launcher.start();
            status = QApplication::exec();
            caughtSignal = quitSignals.caught();
        }
        // Qt 6.4's Wayland client can wait for good in its own teardown, its
        // two event threads each waiting for the other (seen on a busy
        // machine); the game's own state is released, so the program ends
        // before it.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            std::fflush(nullptr);
            if (caughtSignal != 0)
                bingo::QuitSignals::endBy(caughtSignal);
            std::_Exit(status);
        }
    }
    // Everything is closed and released; a program asked to end by a signal
    // then ends by it, so whoever started it sees why it ended.
    if (caughtSignal != 0)
        bingo::QuitSignals::endBy(caughtSignal);
    return status;
}

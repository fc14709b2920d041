// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/designs/messages/message_line.h"

namespace bingo {

// The handlers capture all five arguments by reference, so each must outlive the handlers that use
// it.
void connectMessageLine(Label& lblMessages, Menu& mnuOptions, Timer& Timer1, Timer& Timer2,
                        SoundPlayer& sound)
{
    // Texts are compared by content; any other, such as "No Bingo", leaves the menu as it is and
    // plays nothing.
    lblMessages.onChange = [&lblMessages, &mnuOptions, &sound] {
        if (lblMessages.text() == computerWinsMessage) {
            mnuOptions.setEnabled(true);
            sound.play(Cue::Haha);
        } else if (lblMessages.text() == youWinMessage) {
            mnuOptions.setEnabled(true);
            sound.play(Cue::Applause);
        }
    };
    Timer2.onTick = [&lblMessages, &Timer1, &Timer2] {
        lblMessages.setText("");
        Timer1.setEnabled(true);
        // Timer2 stops itself, so each start gives one tick.
        Timer2.setEnabled(false);
    };
}

} // namespace bingo

// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/pause_resume.h"

#include "card_grid/game_window.h"

namespace bingo {

void pauseOrResume(GameWindow& window)
{
    // The caption serves as the state, so each branch changes it together with the timer.
    if (window.cmdPauseResume.text() == pauseCaption) {
        window.cmdPauseResume.setText(resumeCaption);
        window.Timer1.setEnabled(false);
    } else {
        window.cmdPauseResume.setText(pauseCaption);
        window.Timer1.setEnabled(true);
    }
}

void describePauseButton(GameWindow& window)
{
    Button& button = window.cmdPauseResume;
    // The capture refers to the button itself, not the local name, so it outlasts this function
    // and reads the caption afresh.
    button.describeBy([&button] {
        return ReaderView{.name = button.text().empty() ? pauseCaption : button.text()};
    });
}

} // namespace bingo

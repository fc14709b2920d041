// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bingo {

class GameWindow;

// The button's two captions: it shows what a press will do.
inline constexpr const char* pauseCaption = "Pause";
inline constexpr const char* resumeCaption = "Resume";

// The Pause/Resume button: "Pause" stops the calls, any other caption starts
// them. It looks at nothing else, so Resume after a won game calls on.
void pauseOrResume(GameWindow& window);

// A screen reader hears the button by its caption; before the first game,
// when it may have none yet, by what it will do: "Pause".
void describePauseButton(GameWindow& window);

} // namespace bingo

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private 1024 x 768 Xvfb screen, played through its
# menus and keys, read off the screen: New from the Game menu deals the cards
# and clears the board; a number is called every 5000 ms (the current number
# and its board label appear, none before its time and at most a second
# late); Ctrl+N starts afresh, the calls going on; Pause stops them.
#
# Usage: game_play_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=game-play
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

start_screen 1024 768
start_game "$bingo"
game=$(wait_for_game_window 6000)
read_geometry "$game"
menu_bar=$(( h - 564 ))

expect "board labels shown before any game" "$(board_shown)" "== 0"
expect "digits on the computer's card before any game" "$(cell_ink 0 $computer_frame)" "== 0"

choose_menu_item $game_menu_x 0 3 # Game › New
t0=$chosen_at
by 2000 "digits in the computer's first cell after New" "> 10" cell_ink 0 $computer_frame
expect "digits in card 1's first cell after New" "$(cell_ink 0 $card1_frame)" "> 10"
expect "board labels shown right after New" "$(board_shown)" "== 0"
at 4800
expect "board labels shown 4.8 s after New" "$(board_shown)" "== 0"
expect "current number ink 4.8 s after New" "$(current_number_ink)" "== 0"
by 6000 "board labels shown after the first call" "== 1" board_shown
first_call=$came
expect "current number ink after the first call" "$(current_number_ink)" "> 20"
at 9800
expect "board labels shown 9.8 s after New" "$(board_shown)" "== 1"
by 11000 "board labels shown after the second call" "== 2" board_shown
second_call=$came
screenshot game-play-two-calls

# Shortcuts need an active window; with no window manager, give it the focus.
focus_window "$game"
t0=$(now_ms)
xdotool mousemove --window "$game" 430 $(( menu_bar + 500 )) key ctrl+n
by 2000 "board labels shown after Ctrl+N" "== 0" board_shown
expect "current number ink right after Ctrl+N" "$(current_number_ink)" "== 0"
# The call timer runs on from the last game, so the next call comes within
# an interval.
by 6000 "board labels shown a call after Ctrl+N" "== 1" board_shown
after_ctrl_n=$came

click_client $pause_button
at 11000
expect "board labels shown while paused, past the next call's time" "$(board_shown)" "== 1"
screenshot game-play-paused

end_game
echo "PASS ($tag): New by menu and by Ctrl+N, calls every 5000 ms (seen at $first_call and" \
     "$second_call ms after New, $after_ctrl_n ms after Ctrl+N), Pause stops them"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private 1024 x 768 Xvfb screen, played through its
# menus and keys, read off the screen: New from the Game menu deals the cards
# and clears the board; a number is called every 5000 ms (the current number
# and its board label appear); Ctrl+N starts afresh; Pause stops the calls.
#
# Usage: game_play_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=1024x768
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

start_screen 1024 768
start_game "$bingo"
game=$(wait_for_window "$title" 6000 "the game window")
read_geometry "$game"
menu_bar=$(( h - 564 ))
sleep 0.3

expect "board labels shown before any game" "$(board_shown)" "== 0"
expect "digits on the computer's card before any game" "$(cell_ink 0 $computer_frame)" "== 0"

choose_menu_item $game_menu_x 0 3 # Game › New
t0=$(now_ms)
expect "digits in the computer's first cell after New" "$(cell_ink 0 $computer_frame)" "> 10"
expect "digits in card 1's first cell after New" "$(cell_ink 0 $card1_frame)" "> 10"
expect "board labels shown right after New" "$(board_shown)" "== 0"
at 4000
expect "board labels shown 4 s after New" "$(board_shown)" "== 0"
expect "current number ink 4 s after New" "$(current_number_ink)" "== 0"
at 5700
expect "board labels shown after the first call" "$(board_shown)" "== 1"
expect "current number ink after the first call" "$(current_number_ink)" "> 20"
at 10700
expect "board labels shown after the second call" "$(board_shown)" "== 2"
screenshot game-play-two-calls

# Shortcuts need an active window; with no window manager, give it the focus.
xdotool windowfocus --sync "$game"
xdotool mousemove --window "$game" 430 $(( menu_bar + 500 )) key ctrl+n
t0=$(now_ms)
sleep 0.3
expect "board labels shown right after Ctrl+N" "$(board_shown)" "== 0"
expect "current number ink right after Ctrl+N" "$(current_number_ink)" "== 0"
at 5700
expect "board labels shown a call after Ctrl+N" "$(board_shown)" "== 1"

click_client $pause_button
at 10700
expect "board labels shown while paused, past the next call's time" "$(board_shown)" "== 1"
screenshot game-play-paused

end_game
echo "PASS ($tag): New by menu and by Ctrl+N, calls every 5000 ms, Pause stops them"

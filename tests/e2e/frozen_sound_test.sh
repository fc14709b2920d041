#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sound server freezes (SIGSTOP) in the middle of a game and thaws
# later, under a window manager: the game never waits on it. Clicks on the
# cells are answered at once while it is frozen and after, the numbers are
# called every 5000 ms throughout, and closing the window while the server
# is frozen again still ends the program.
#
# Usage: frozen_sound_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=frozen-sound
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

open_form1_on_a_desktop start_game
activate_window "$game"

# click_answered CELL: clicks the cell of card 1 and prints how long it took
# to turn blue; fails after a second.
click_answered() {
  read -r cx cy _ _ <<<"$(cell_box "$1" $card1_frame)"
  xdotool mousemove --window "$game" $(( cx + 12 )) $(( cy + 12 + menu_bar )) click 1
  cell_blue_now() { (( $(cell_blue "$1" $card1_frame) > 300 )); }
  wait_until 1000 "the click on cell $1 answered" cell_blue_now "$1"
}

choose_menu_item $game_menu_x 0 3 # Game › New
t0=$chosen_at
expect_soon 2000 "digits in card 1's first cell after New" "> 10" cell_ink 0 $card1_frame
click_answered 0 >/dev/null # the sound server is at work now
at 1000
kill -STOP "$pulse_pid"
frozen=()
for cell in 1 2 3; do frozen+=("$(click_answered $cell)"); done
by 6000 "board labels shown after the first call, the server frozen" "== 1" board_shown
calls=("$came")
for cell in 5 6; do frozen+=("$(click_answered $cell)"); done
at 9800
expect "board labels shown before the second call" "$(board_shown)" "== 1"
by 11000 "board labels shown after the second call, the server frozen" "== 2" board_shown
calls+=("$came")
screenshot frozen-sound
kill -CONT "$pulse_pid"
thawed=()
for cell in 7 8 9; do thawed+=("$(click_answered $cell)"); done
at 14800
expect "board labels shown before the third call" "$(board_shown)" "== 2"
by 16000 "board labels shown after the third call, the server thawed" "== 3" board_shown
calls+=("$came")
running || fail "the program ended"

kill -STOP "$pulse_pid"
end_game
kill -CONT "$pulse_pid"
echo "PASS ($tag): clicks answered in ${frozen[*]} ms while the server was frozen and" \
     "${thawed[*]} ms after it thawed; calls at ${calls[*]} ms"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A monkey plays the large window for two minutes under a window manager
# and with a sound server: random menu commands (New, patterns, Cards,
# Speed), Ctrl+N and other keys, clicks on cells, the board and the
# buttons, and pauses, drawn from a fixed seed so that a run can be
# replayed. Exit and the close box are never chosen. The program must
# still run at the end, and what the screen shows must hold together (see
# form1_invariants): one pattern on the demo grid, every cell wholly
# drawn, the computer's marks exactly its numbers on the board, every
# number in its column and none twice in a column. The same is looked at
# every 25 actions on the way.
#
# Usage: monkey_test.sh BINGO WINDOW_TOOL INVARIANTS ARTIFACTS [SEED]
set -euo pipefail
bingo=$1 window_tool=$2 invariants=$3 artifacts=$4 seed=${5:-20261220}
tag=monkey
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"
readonly cards_menu_x=112 speed_menu_x=156 play_ms=120000

invariants() { bounded 60 "$invariants" "$@"; }

open_form1_on_a_desktop start_game
activate_window "$game"

# pick MENU_X INDEX COUNT: as choose_menu_item; a disabled menu (the pattern
# menu during a game) is clicked too, and opens nothing.
pick() {
  if menu_enabled "$1"; then
    choose_menu_item "$@"
  else
    xdotool mousemove --window "$game" "$1" $(( menu_bar / 2 )) click 1
  fi
}
click_at() { xdotool mousemove --window "$game" "$1" $(( $2 + menu_bar )) click 1; }
readonly frames=("16 64" "240 64" "464 64" "240 304" "464 304")
readonly keys=(Tab shift+Tab Escape Up Down Left Right n b 1 F1 ctrl+n)

RANDOM=$seed
actions=0 looks=()
t0=$(now_ms)
while (( $(now_ms) - t0 < play_ms )); do
  running || fail "the program ended after $actions actions (seed $seed)"
  roll=$(( RANDOM % 100 ))
  if (( roll < 20 )); then   # a cell of any card, shown or not
    read -r fx fy <<<"${frames[RANDOM % 5]}"
    read -r cx cy _ _ <<<"$(cell_box $(( RANDOM % 25 )) "$fx" "$fy")"
    click_at $(( cx + 12 )) $(( cy + 12 ))
  elif (( roll < 25 )); then # the board
    click_at $(( 700 + RANDOM % 140 )) $(( 60 + RANDOM % 480 ))
  elif (( roll < 28 )); then
    click_at 160 344         # Pause/Resume
  elif (( roll < 30 )); then
    click_at 160 400         # Bingo: a failed claim holds the calls for 3 s
  elif (( roll < 32 )); then
    pick $game_menu_x 0 3    # Game › New: seldom, so that games run a while
  elif (( roll < 42 )); then
    pick $options_menu_x $(( RANDOM % 10 )) 10
  elif (( roll < 48 )); then
    pick $cards_menu_x $(( RANDOM % 4 )) 4
  elif (( roll < 53 )); then
    pick $speed_menu_x $(( RANDOM % 2 )) 2
  elif (( roll < 65 )); then
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
  else                       # the player waits, and numbers are called
    sleep "0.$(( RANDOM % 9 + 1 ))"
  fi
  actions=$(( actions + 1 ))
  # Every so often, the same look as at the end, once the screen has caught
  # up with the actions.
  if (( actions % 25 == 0 )); then
    wait_drawn "$game" "the game window after $actions actions"
    found=$(invariants "$game" "$menu_bar") || fail "after $actions actions (seed $seed):"$'\n'"$found"
    looks+=("${found#pattern * }")
  fi
done
running || fail "the program ended after $actions actions (seed $seed)"
xdotool key Escape # whatever the last keys opened
wait_drawn "$game" "the game window after the last action"
screenshot monkey-end
found=$(invariants "$game" "$menu_bar") || fail "after $actions actions (seed $seed):"$'\n'"$found"

end_game
echo "PASS ($tag): $actions actions in $(( play_ms / 1000 )) s from seed $seed; on the way:"
printf '  %s\n' "${looks[@]}"
echo "  at the end: $found"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A held Ctrl+N under a window manager: 2,000 New commands sent 1 ms apart
# to the large window, then a click on a cell of card 1. The program keeps
# up with the keys, so the click is answered (the cell turns blue) within a
# second of the last key; the CPU time and memory the burst cost are printed.
#
# Usage: held_new_test.sh BINGO WINDOW_TOOL INPUT_BURST ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 input_burst=$3 artifacts=$4
tag=held-ctrl-n
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

input_burst() { bounded 120 "$input_burst" "$@"; }

start_screen 1024 768
start_window_manager
start_game "$bingo"
game=$(wait_for_game_window 6000)
read_geometry "$game"
menu_bar=$(( h - 564 ))
activate_window "$game"

choose_menu_item $game_menu_x 0 3 # Game › New, so card 1 holds numbers
expect_soon 2000 "digits in card 1's first cell after New" "> 10" cell_ink 0 $card1_frame
read -r cx cy _ _ <<<"$(cell_box 0 $card1_frame)"
cpu_before=$(game_cpu_ms) rss_before=$(game_rss_kib)

# The key goes down with Ctrl held, as the key repeat sends it.
burst=$(input_burst keys 2000 1 n Control_L)
t0=$(now_ms)
input_burst clicks 1 1 "$(( x + cx + 12 )),$(( y + menu_bar + cy + 12 ))" >/dev/null
by 20000 "blue in card 1's first cell after a click that followed the keys" "> 300" cell_blue 0 $card1_frame
answered=$came
running || fail "the program ended during the burst"
expect "milliseconds from the last key to the answered click" "$answered" "< 1000"
# What the burst cost, once the game has caught up: its CPU time stands
# still for a moment.
idle() {
  local cpu; cpu=$(game_cpu_ms)
  [[ $cpu == "${last_cpu:-}" ]] && return 0
  last_cpu=$cpu
  sleep 0.2
  return 1
}
wait_until 20000 "the game idle after the burst" idle >/dev/null
cpu=$(( $(game_cpu_ms) - cpu_before )) rss=$(game_rss_kib)
screenshot held-ctrl-n

end_game
echo "PASS ($tag): 2000 Ctrl+N sent in $burst ms; the click answered" \
     "$answered ms after the last; CPU $cpu ms; resident $rss_before -> $rss KiB"

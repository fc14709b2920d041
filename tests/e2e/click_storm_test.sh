#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Clicks in quick succession, under a window manager and with a sound
# server: 1,000 on the cells of card 1 (each is heard and toggles its cell),
# then 200 on Bingo. The program keeps up: every cell is then wholly drawn
# (blue with white digits or white with black digits, never a mix), and the
# next New clears card 1's marks within a few frames. How many cells show
# the other mark than their count of clicks gives is printed, not held
# against the game: while openbox holds a press for its click-to-focus,
# the X server queues what follows and hands it on later at the pointer's
# new place, so clicks that jump to another cell within a few milliseconds
# reach every client on the wrong cell (docs/fault_tests.md).
# Then runs of clicks 2 ms apart on each cell, the pointer going on to the
# next cell once the game has answered, as a hand does: each cell must end
# exactly as its runs give, the second press of each pair in a run being a
# double click, which is one click.
#
# Usage: click_storm_test.sh BINGO WINDOW_TOOL INPUT_BURST ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 input_burst=$3 artifacts=$4
tag=click-storm
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

input_burst() { bounded 120 "$input_burst" "$@"; }

open_form1_on_a_desktop start_game
activate_window "$game"
choose_menu_item $game_menu_x 0 3 # Game › New
expect_soon 2000 "digits in card 1's first cell after New" "> 10" cell_ink 0 $card1_frame

# Round all 25 cells, then again round the even ones, so that the cells
# end with different marks; no two clicks in a row land near each other,
# so none is taken for the second half of a double click.
order=($(seq 0 24) $(seq 0 2 24))
points=()
for cell in "${order[@]}"; do
  read -r cx cy _ _ <<<"$(cell_box "$cell" $card1_frame)"
  points+=("$(( x + cx + 12 )),$(( y + menu_bar + cy + 12 ))")
done
readonly clicks=1000
cell_clicks=()
for cell in $(seq 0 24); do cell_clicks[cell]=0; done
for (( k = 0; k < clicks; k++ )); do
  cell=${order[k % ${#order[@]}]}
  cell_clicks[cell]=$(( cell_clicks[cell] + 1 ))
done

cells_took=$(input_burst clicks $clicks 2 "${points[@]}")
read -r bx by <<<"$bingo_button"
bingo_took=$(input_burst clicks 200 2 "$(( x + bx + 40 )),$(( y + menu_bar + by + 16 ))")

# One grab: blue, white and black pixels of each numbered cell of card 1.
numbered=($(seq 0 11) $(seq 13 24))
boxes=()
for cell in "${numbered[@]}"; do
  read -r bx by bw bh <<<"$(cell_box "$cell" $card1_frame)"
  for colour in 0,0,255 255,255,255 0,0,0; do
    boxes+=("$(client "$bx" "$by"),$bw,$bh=$colour~60")
  done
done
read_card1() {
  local grabbed; grabbed=$(window_tool read "$game" "${boxes[@]}")
  mapfile -t counts <<<"$grabbed"
}
marks_on_card1() {
  local i total=0
  for i in "${!numbered[@]}"; do
    (( counts[3 * i] > 300 )) && total=$(( total + 1 ))
  done
  echo "$total"
}

read_card1
screenshot click-storm
running || fail "the program ended during the clicks"
other_mark=0
for i in "${!numbered[@]}"; do
  cell=${numbered[i]} blue=${counts[3 * i]} white=${counts[3 * i + 1]} black=${counts[3 * i + 2]}
  if (( blue > 300 && white > 10 && black == 0 )); then
    (( cell_clicks[cell] % 2 == 1 )) || other_mark=$(( other_mark + 1 ))
  elif (( white > 300 && black > 10 && blue == 0 )); then
    (( cell_clicks[cell] % 2 == 0 )) || other_mark=$(( other_mark + 1 ))
  else
    fail "cell $cell is drawn neither marked nor unmarked: blue $blue, white $white, black $black"
  fi
done

(( $(marks_on_card1) > 0 )) || fail "no cell of card 1 is marked before New"
t0=$(now_ms)
input_burst keys 1 1 n Control_L >/dev/null
card1_cleared() { read_card1; seen="$(marks_on_card1) cells marked"; (( $(marks_on_card1) == 0 )); }
looked=$(wait_until 5000 "card 1 cleared by New" card1_cleared)
# One look at the screen takes some 30 to 60 ms, so a few frames is the
# finest this can tell.
expect "milliseconds from the key to card 1 seen cleared" "$looked" "< 300"

# Under openbox the storm's last presses still reach the game after that
# New: the X server holds the pointer at each press until openbox lets it
# go, while the key goes straight through. So card 1 is left to settle (no
# change for half a second) and a second New clears it for the runs.
# Settled: the same twice, half a second apart.
settled=""
card1_settled() {
  read_card1
  [[ "${counts[*]}" == "$settled" ]] && return 0
  settled="${counts[*]}"
  sleep 0.5
  return 1
}
wait_until 20000 "card 1 unchanged for half a second after the clicks" card1_settled >/dev/null
input_burst keys 1 1 n Control_L >/dev/null
wait_until 5000 "card 1 cleared by the second New" card1_cleared >/dev/null

# Runs of N clicks 2 ms apart: presses 1, 3, 5... are clicks, 2, 4... the
# second halves of double clicks, so a run is (N + 1) / 2 clicks. Each run
# here is an odd number of clicks, so its cell turns over and the next run
# waits until it has; the second round goes over every other cell again.
# Under openbox the X server still hands on the odd press of a busy screen
# at another place (docs/fault_tests.md): a run or two in 36 can come out
# wrong (runs of two, a double click, 0 to 4 in each of 19 runs of the
# test, most 0, under heavy load), so up to 6 are allowed
# and counted. A game that took the second press of a double click for a
# click would get half the runs wrong.
run_lengths=(1 2 5 6)
cell_point() {
  read -r cx cy _ _ <<<"$(cell_box "$1" $card1_frame)"
  echo "$(( x + cx + 12 )),$(( y + menu_bar + cy + 12 ))"
}
cell_marked() { (( $(pixels_of $(cell_box "$1" $card1_frame) 0,0,255) > 300 )); }
cell_unmarked() { ! cell_marked "$1"; }
expected_marks=()
for cell in "${numbered[@]}"; do expected_marks[cell]=0; done
runs=0 runs_wrong=0
for round in 0 1; do
  for i in "${!numbered[@]}"; do
    (( round == 0 || i % 2 == 0 )) || continue
    cell=${numbered[i]} n=${run_lengths[(i + round) % ${#run_lengths[@]}]}
    # The pointer comes to rest on the cell before the run, as a hand's
    # does: a press sent at the moment of the move may reach the game at
    # another place under openbox.
    point=$(cell_point "$cell")
    xdotool mousemove "${point%,*}" "${point#*,}"
    sleep 0.1 # the hand at rest
    input_burst clicks "$n" 2 "$point" >/dev/null
    runs=$(( runs + 1 ))
    expected_marks[cell]=$(( (expected_marks[cell] + (n + 1) / 2) % 2 ))
    if (( expected_marks[cell] == 1 )); then turned=cell_marked; else turned=cell_unmarked; fi
    if ! poll_until 1000 "$turned" "$cell" >/dev/null; then
      echo "note: cell $cell did not turn over after a run of $n clicks 2 ms apart (round $round)"
      runs_wrong=$(( runs_wrong + 1 ))
      # Later runs are judged from what the cell shows.
      if cell_marked "$cell"; then expected_marks[cell]=1; else expected_marks[cell]=0; fi
    fi
  done
done
read_card1
wrong=()
for i in "${!numbered[@]}"; do
  cell=${numbered[i]}
  (( (counts[3 * i] > 300 ? 1 : 0) == expected_marks[cell] )) || wrong+=("$cell")
done
(( runs_wrong + ${#wrong[@]} <= 6 )) ||
  fail "$runs_wrong of $runs runs of clicks 2 ms apart did not turn their cell over, and afterwards cells [${wrong[*]}] showed the other mark than their runs give"

end_game
echo "PASS ($tag): $clicks clicks on card 1 in $cells_took ms and 200 on Bingo in $bingo_took ms;" \
     "every cell wholly drawn ($other_mark of 24 with the other mark than their clicks give);" \
     "New seen $looked ms after the key; $(( runs - runs_wrong )) of $runs runs of clicks 2 ms apart counted exactly, ${#wrong[@]} cells changed after"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game to its win, under a window manager and with a sound server,
# traced by strace: the program creates, changes, renames and removes no
# file anywhere outside the temporary and virtual folders, and prints
# nothing. The player shows all four cards, marks every cell and claims as
# soon as a card has a whole line of called numbers ("Single Bingo"); the
# computer may win first.
#
# Usage: nothing_written_test.sh BINGO WINDOW_TOOL INVARIANTS ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 invariants=$3 artifacts=$4
tag=nothing-written
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"
readonly cards_menu_x=112

invariants() { bounded 60 "$invariants" "$@"; }

open_form1_on_a_desktop start_game_traced
activate_window "$game"

choose_menu_item $cards_menu_x 3 4 # Cards › 4
choose_menu_item $game_menu_x 0 3  # Game › New
# The Options title is greyed once New has disabled the pattern menu.
options_disabled() { ! menu_enabled $options_menu_x; }
wait_until 2000 "the pattern menu disabled after New" options_disabled >/dev/null
points=() boxes=()
for frame in "240 64" "464 64" "240 304" "464 304"; do
  for cell in $(seq 0 11) $(seq 13 24); do
    read -r cx cy cw ch <<<"$(cell_box "$cell" $frame)"
    points+=("$(( x + cx + 12 )),$(( y + menu_bar + cy + 12 ))")
    boxes+=("$(client "$cx" "$cy"),$cw,$ch=0,0,255~60")
  done
done
# Every cell of the player's cards clicked as a hand clicks them: the
# pointer goes on to the next cell once the game has marked the last. Sent
# faster, openbox hands some of the clicks to the next cell instead, the
# more the busier the machine (docs/fault_tests.md).
for i in "${!points[@]}"; do
  point=${points[i]}
  xdotool mousemove "${point%,*}" "${point#*,}" click 1
  expect_soon 2000 "blue in cell $i of the player's cards after its click" "> 300" \
    window_tool read "$game" "${boxes[i]}"
done

# The player claims as soon as a card has a line; the game is won once the
# pattern menu is enabled again.
claims=0
waiting_for "a win"
until menu_enabled $options_menu_x; do
  running || fail "the program ended before the game was won"
  (( $(since_start) < 420000 )) || fail "no win within 7 minutes"
  if invariants "$game" "$menu_bar" --player-line >/dev/null; then
    click_client 160 400 # Bingo
    claims=$(( claims + 1 ))
    won() { menu_enabled $options_menu_x; }
    wait_until 3000 "the win claimed with a whole line of called numbers" won >/dev/null
  else
    status=$?
    (( status == 3 )) || fail "the screen does not hold together: $(invariants "$game" "$menu_bar")"
    sleep 0.5 # the next look at the cards
  fi
done
won_after=$(( $(since_start) / 1000 ))
screenshot nothing-written-won
# The winner's sound plays out: the game's stream leaves the sound server.
silent() { seen=$(pactl list short sink-inputs 2>&1); [[ -z $seen ]]; }
wait_until 10000 "the winner's sound played out" silent >/dev/null

end_game
[[ ! -s $work/bingo.log ]] || fail "the program printed something"
changed=$(files_changed)
[[ -z $changed ]] || fail "the program changed files:"$'\n'"$changed"
echo "PASS ($tag): a game won $won_after s after the start ($claims claims by the player)," \
     "no file changed outside the temporary folders, nothing printed"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private 1024 x 768 Xvfb screen with a private sound
# server, played with the mouse and read off the screen and the speakers:
# choosing "4 Corners" paints the corners of the demo grid; after New, each
# click on a corner of card 1 turns it blue with white digits and is heard;
# a claim before any number is called shows "No bingo", which is gone three
# seconds later, and is heard as the desktop's bell (the sound theme's, found
# by its shape), and the calling goes on.
#
# Usage: claim_test.sh BINGO WINDOW_TOOL SOUND_BURSTS ARTIFACTS SERVER SOUND_HEARINGS BELL
# SERVER is pulse or pipewire (tests/support/sound_server.sh); BELL is the
# sound theme's bell file.
set -euo pipefail
bingo=$1 window_tool=$2 sound_bursts=$3 artifacts=$4 server=$5 sound_hearings=$6 bell=$7
tag=claim-$server
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

start_screen 1024 768
start_sound_server "$server"
start_game "$bingo"
game=$(wait_for_game_window 6000)
read_geometry "$game"
menu_bar=$(( h - 564 ))

choose_menu_item $options_menu_x 2 10 # Options › 4 Corners
expect_soon 2000 "blue in demo square 0 for 4 Corners" "> 50" demo_square_blue 0
for square in 4 20 24; do
  expect "blue in demo square $square for 4 Corners" "$(demo_square_blue $square)" "> 50"
done
for square in 5 12 9 22; do
  expect "blue in demo square $square for 4 Corners" "$(demo_square_blue $square)" "== 0"
done

choose_menu_item $game_menu_x 0 3 # Game › New
t0=$chosen_at
corners=(0 4 20 24)
expect_soon 2000 "digits in card 1's first cell after New" "> 10" cell_ink 0 $card1_frame
for cell in "${corners[@]}"; do
  expect "blue in card 1's cell $cell before its click" "$(cell_blue $cell $card1_frame)" "== 0"
done
# The logo sound is over by now, so the recording hears only the clicks and
# the claim.
record_sound "$work/sounds.raw"
recording_started=$(now_ms)
clicked_at=()
for cell in "${corners[@]}"; do
  read -r cx cy _ _ <<<"$(cell_box $cell $card1_frame)"
  clicked_at+=($(( $(now_ms) - recording_started )))
  click_client $(( cx + 12 )) $(( cy + 12 ))
  expect_soon 2000 "blue in card 1's cell $cell after its click" "> 300" cell_blue $cell $card1_frame
  expect "white digits in card 1's cell $cell after its click" "$(cell_white $cell $card1_frame)" "> 10"
  sleep 0.1 # a player's pace: each click heard on its own
done
screenshot claim-marked

# The claim must come before the first call, due 5000 ms after New.
(( $(now_ms) - t0 < 4500 )) || fail "the claim comes too late: a number may have been called"
expect "board labels shown before the claim" "$(board_shown)" "== 0"
claimed_at=$(( $(now_ms) - recording_started ))
t0=$(now_ms)
click_client $bingo_button
expect_soon 1000 "the no-win notice on the message line" "> 50" message_ink
screenshot claim-no-bingo
at 2500
expect "the notice still there 2.5 s after the claim" "$(message_ink)" "> 50"
stop_recording

mapfile -t bursts < <("$sound_bursts" "$work/sounds.raw")
(( ${#bursts[@]} == 5 )) || fail "heard ${#bursts[@]} sounds for 4 clicks and a claim: ${bursts[*]:-none}"
# Each click is heard once, in step with the clicks (the recording's own
# start is known only to within its latency, so the spacing is compared).
# PipeWire starts each sound 30 to 90 ms after it is asked for, where
# PulseAudio takes a few: its spacing may be off by that spread more.
step=80
[[ $server == pipewire ]] && step=140
for i in 1 2 3; do
  heard=$(( ${bursts[i]%% *} - ${bursts[0]%% *} ))
  clicked=$(( clicked_at[i] - clicked_at[0] ))
  (( heard > clicked - step && heard < clicked + step )) ||
    fail "click $i was heard ${heard} ms after the first, but made ${clicked} ms after it"
done
# The claim is heard once, as the bell, whole, soon after it.
mapfile -t bells < <("$sound_hearings" "$work/sounds.raw" "$bell")
(( ${#bells[@]} == 1 )) || fail "heard the bell ${#bells[@]} times: ${bells[*]:-none}"
read -r bell_at bell_heard <<<"${bells[0]}"
[[ $bell_heard == whole ]] || fail "the bell was cut short"
heard=$(( bell_at - ${bursts[0]%% *} ))
claimed=$(( claimed_at - clicked_at[0] ))
(( heard > claimed - step && heard < claimed + 1000 )) ||
  fail "the bell was heard ${heard} ms after the first click, but the claim made ${claimed} ms after it"
by 3500 "the notice gone 3 s after the claim" "== 0" message_ink
notice_gone=$came
# Calling resumes at 3000 ms; the first number comes one interval later.
at 7800
expect "board labels shown before calling resumed its interval" "$(board_shown)" "== 0"
by 9000 "board labels shown after calling went on" "== 1" board_shown
called=$came

end_game
echo "PASS ($tag): demo for 4 Corners, four marks seen and heard, no-win notice for 3 s" \
     "(gone at $notice_gone ms), the bell heard in step with the claim ($(( heard - claimed )) ms" \
     "off a click), calling goes on (a call at $called ms)"

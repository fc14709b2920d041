#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game started as a launcher may start it: with standard input,
# output or error closed (each alone and all three), or with standard error
# on a full device, both with no sound server at all and with a clip
# missing. Each time the game window comes up and New deals a game.
#
# Usage: closed_streams_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=closed-streams
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

# A copy of the game beside all its clips but the splash's, which it looks
# for first.
mkdir "$work/missing-clip"
cp "$bingo" "$work/missing-clip/"
for clip in click applause haha; do
  cp "$(dirname "$bingo")/$clip.wav" "$work/missing-clip/"
done

# start_with REDIRECTIONS GAME: starts GAME with the shell's redirections.
start_with() {
  started=$(now_ms)
  setpriv --pdeathsig TERM /usr/bin/time -v -o "$work/time.txt" bash -c "exec \"\$0\" $1" "$2" \
    </dev/null >"$work/bingo.log" 2>&1 &
  game_runner_pid=$!
}

# plays_a_game WHAT: the window comes up, Ctrl+N deals the computer's card,
# and the close box ends the program with status 0.
plays_a_game() {
  game=$(wait_for_window "$title" 6000 "the game window ($1)")
  wait_drawn "$game" "the game window ($1)"
  read_geometry "$game"
  menu_bar=$(( h - 564 ))
  focus_window "$game"
  xdotool key --window "$game" ctrl+n
  expect_soon 3000 "digits in the computer's first cell after Ctrl+N ($1)" "> 10" cell_ink 0 $computer_frame
  end_game
}

start_screen 1024 768
unset PULSE_SERVER # no sound server on this screen's private runtime folder
for game_copy in "$bingo" "$work/missing-clip/bingo"; do
  sound="no sound server"
  [[ $game_copy == "$bingo" ]] || sound="logo.wav missing"
  for streams in "<&-" ">&-" "2>&-" "<&- >&- 2>&-" "2>/dev/full"; do
    start_with "$streams" "$game_copy"
    plays_a_game "$streams, $sound"
  done
done
echo "PASS ($tag): the game starts and plays with its standard streams closed or full"

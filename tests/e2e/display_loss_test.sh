#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The display goes away in the middle of a game (its X server dies): the
# game ends at once with one line saying why and a non-zero status, neither
# hanging nor crashing on the way out.
#
# Usage: display_loss_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=display-loss
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

open_form1_on_a_desktop start_game_traced
choose_menu_item $game_menu_x 0 3 # Game › New
expect_soon 2000 "digits in card 1's first cell after New" "> 10" cell_ink 0 $card1_frame
screenshot display-loss-before
pid=$(game_pid)

kill_screen
waiting_for "the program to end after its display went away"
ended=$(poll_until 3000 not_running) || fail "the program still runs 3 s after its display went away"
status=0
wait "$game_runner_pid" || status=$?
game_runner_pid=""

(( status > 0 && status < 128 )) || fail "the program ended with status $status"
ending=$(grep -E "^$pid +\\+\\+\\+ " "$work/files.trace" || true)
[[ $ending =~ ^$pid\ +\+\+\+\ exited\ with\ $status\ \+\+\+$ ]] ||
  fail "the program did not end by itself: ${ending:-no end in the trace}"
lines=$(grep -c . "$work/bingo.log" || true)
(( lines == 1 )) || fail "the program printed $lines lines, not one"
echo "PASS ($tag): ended $ended ms after the display went, status $status: $(cat "$work/bingo.log")"

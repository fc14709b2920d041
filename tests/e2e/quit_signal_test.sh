#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# SIGTERM or SIGINT in the middle of a game, under a window manager and with
# a sound server, as when a desktop logs out or a terminal's Ctrl+C: the
# game closes its windows and ends at once, by the signal it was sent (so
# whoever started it sees why it ended), with no core, nothing printed and
# no file changed.
#
# Usage: quit_signal_test.sh TERM|INT BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
signal=$1 bingo=$2 window_tool=$3 artifacts=$4
tag="sig$signal"
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"

open_form1_on_a_desktop start_game_traced
choose_menu_item $game_menu_x 0 3 # Game › New
expect_soon 2000 "digits in card 1's first cell after New" "> 10" cell_ink 0 $card1_frame

pid=$(game_pid)
kill "-$signal" "$pid"
waiting_for "the program to end by SIG$signal"
ended=$(poll_until 3000 not_running) || fail "the program still runs 3 s after SIG$signal"
status=0
wait "$game_runner_pid" || status=$?
game_runner_pid=""

number=$(kill -l "$signal")
(( status == 128 + number )) || fail "the program ended with status $status, not by SIG$signal"
# The program's own thread raised the signal again once it had closed
# everything: it did not die where the signal found it.
grep -qE "^$pid +--- SIG$signal \\{.*si_code=SI_TKILL, si_pid=$pid," "$work/files.trace" ||
  fail "the program did not end itself by SIG$signal"
grep -qE "^$pid +\\+\\+\\+ killed by SIG$signal \\+\\+\\+$" "$work/files.trace" ||
  fail "the program did not end by SIG$signal alone: $(grep -E "^$pid +\\+\\+\\+" "$work/files.trace")"
[[ ! -s $work/bingo.log ]] || fail "the program printed something"
changed=$(files_changed)
[[ -z $changed ]] || fail "the program changed files: $changed"
echo "PASS ($tag): ended by SIG$signal $ended ms after it was sent, nothing printed or written"

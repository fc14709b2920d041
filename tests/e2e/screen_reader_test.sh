#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private Xvfb screen under openbox, with a private D-Bus
# session and the accessibility bus started as a desktop starts it, and
# screen-reader support switched on the way a screen reader does; read and
# heard over AT-SPI, as Orca reads it:
#   - before any game the buttons have names ("Pause" too) and the blank
#     cells say so; the demo grid names "Single Bingo" and its squares;
#   - after New every cell of every shown card says its card, column,
#     number and state, the free centres say "free", and hidden cards show
#     nothing;
#   - the first call shows one notification, in a caller's words ("N 35"),
#     and none carrying its number or letter alone (Orca speaks a shown
#     notification whatever has the focus); a claim made from the
#     keyboard (Shift+Tab to Bingo, Enter) shows the message line's
#     notification "No bingo"; Tab back to card 1 and Space checks its cell,
#     and the focus moves are told.
#
# Usage: screen_reader_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=screen-reader
source "$(dirname "$0")/e2e_lib.sh"
# Debian's own Python, where python3-pyatspi is installed.
view() { bounded 60 /usr/bin/python3 "$e2e_dir/atspi_view.py" "$@"; }

start_screen 1024 768
start_window_manager
start_screen_reader_session

start_game "$bingo"
game=$(wait_for_game_window 6000)
pid=$(game_pid)

# expect_lines WHAT FILE REGEX COUNT: COUNT lines of FILE match REGEX.
lines_matching() { grep -cE "$2" "$1" || true; }
expect_lines() {
  local n; n=$(lines_matching "$2" "$3")
  (( n == $4 )) || { sed 's/^/  tree: /' "$2" | head -n 400 >&2; fail "$1: $n lines match /$3/, expected $4"; }
}
# tree_shows FILE REGEX COUNT: the program's tree, written to FILE, has
# COUNT lines matching REGEX (the program registers on the bus, and builds
# what it shows there, a moment after its window is up).
tree_shows() {
  view tree "$pid" >"$1" 2>"$work/tree.log" || { seen=$(tail -n 1 "$work/tree.log"); return 1; }
  seen="$(lines_matching "$1" "$2") lines like /$2/"
  (( $(lines_matching "$1" "$2") == $3 ))
}

wait_until 20000 "the program's tree on the accessibility bus" \
  tree_shows "$work/before.txt" $'^push button\tBingo\t' 1 >/dev/null
expect_lines "the Pause button's name before any game" "$work/before.txt" $'^push button\tPause\t' 1
expect_lines "the Bingo button's name" "$work/before.txt" $'^push button\tBingo\t' 1
expect_lines "blank cells of card 1 before any game" "$work/before.txt" $'\tCard 1, [BINGO], blank\t' 24
expect_lines "the demo's frame" "$work/before.txt" $'\tCurrent Game, Single Bingo\tIn the pattern: ' 1
expect_lines "the demo's squares" "$work/before.txt" $'\tSingle Bingo, [BINGO] row [1-5], (not )?in the pattern\t' 25
expect_lines "cells of hidden card 3" "$work/before.txt" $'\tCard 3, ' 0

# The events of New, of the first call and of a claim from the keyboard, as
# they come.
events="$work/events.txt"
spawn "the AT-SPI listener" "$events" /usr/bin/python3 "$e2e_dir/atspi_view.py" listen "$pid" 120
listening() { grep -q '^listening$' "$events"; }
wait_until 20000 "the AT-SPI listener to listen" listening >/dev/null
# heard REGEX WHAT: waits for an event line matching REGEX.
heard() {
  told() { grep -qE "$1" "$events"; }
  wait_until 15000 "$2 (an event /$1/)" told "$1" >/dev/null
}
focus_window "$game"
xdotool key ctrl+n
wait_until 10000 "the numbered cells of the computer's card in the tree after New" \
  tree_shows "$work/after.txt" $'\tComputer, [BINGO] [0-9]+, (un)?marked\t' 24 >/dev/null
for card in Computer "Card 1" "Card 2"; do
  expect_lines "numbered cells of $card" "$work/after.txt" \
    $'\t'"$card"$', [BINGO] [0-9]+, (un)?marked\t' 24
  expect_lines "the free centre of $card" "$work/after.txt" $'\t'"$card"$', N, free\t' 1
done
expect_lines "cells of hidden cards" "$work/after.txt" $'\tCard [34], ' 0
expect_lines "the Pause button once a game runs" "$work/after.txt" $'^push button\tPause\t' 1
# The first call comes 5000 ms after New, told once as a caller says it.
heard $'^object:state-changed:showing\tnotification\t[BINGO] [0-9]+\t1$' "the notification of the first call"
xdotool key shift+Tab
heard $'^object:state-changed:focused\tpush button\tBingo\t1$' "the focus on the Bingo button"
xdotool key Return
heard $'^object:state-changed:showing\tnotification\tNo bingo\t1$' "the notification \"No bingo\""
xdotool key Tab
heard $'^object:state-changed:focused\tcheck box\tCard 1, [BINGO] [0-9]+, unmarked\t1$' "the focus on a cell of card 1"
xdotool key space
heard $'^object:state-changed:checked\tcheck box\tCard 1, [BINGO] [0-9]+, marked\t1$' "the mark made with Space"

# notified REGEX: how many notifications carrying a text matching REGEX the program showed.
notified() { grep -cE $'^object:state-changed:showing	notification	'"$1"$'	1$' "$events" || true; }
call=$(grep -m 1 -E $'^object:state-changed:showing	notification	[BINGO] [0-9]+	1$' "$events" | cut -f 3)
letter=${call% *} number=${call#* }
letters=(B I N G O)
[[ $letter == "${letters[(number - 1) / 15]}" ]] || fail "the call \"$call\" has another column's letter"
(( $(notified "$call") == 1 )) || { cat "$events" >&2; fail "the call \"$call\" was notified $(notified "$call") times"; }
(( $(notified '([0-9]+|[BINGO])') == 0 )) || { cat "$events" >&2; fail "a call's number or letter was notified alone"; }
cp "$events" "$artifacts/screen-reader-events.txt"
end_game
echo "PASS ($tag): names before and after New; call $letter $number and \"No bingo\" notified; focus and a mark told"

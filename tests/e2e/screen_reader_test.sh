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
if [[ ${1:-} != --in-session ]]; then
  exec dbus-run-session -- bash "$0" --in-session "$@"
fi
shift
bingo=$1 window_tool=$2 artifacts=$3
tag=screen-reader
source "$(dirname "$0")/e2e_lib.sh"
# Debian's own Python, where python3-pyatspi is installed.
view="/usr/bin/python3 $(dirname "$0")/atspi_view.py"

start_screen 1024 768
start_window_manager
# The desktop's autostart entry for the accessibility bus does just this.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
helper_pids+=($!)
for _ in $(seq 250); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.02
done
# A screen reader announces itself so; toolkits then expose their trees.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true >/dev/null

start_game "$bingo"
game=$(wait_for_window "$title" 6000 "the game window")
sleep 0.5
pid=$(game_pid)

# expect_lines WHAT FILE REGEX COUNT: COUNT lines of FILE match REGEX.
expect_lines() {
  local n; n=$(grep -cE "$3" "$2" || true)
  (( n == $4 )) || { sed 's/^/  tree: /' "$2" | head -n 400 >&2; fail "$1: $n lines match /$3/, expected $4"; }
}

$view tree "$pid" >"$work/before.txt"
expect_lines "the Pause button's name before any game" "$work/before.txt" $'^push button\tPause\t' 1
expect_lines "the Bingo button's name" "$work/before.txt" $'^push button\tBingo\t' 1
expect_lines "blank cells of card 1 before any game" "$work/before.txt" $'\tCard 1, [BINGO], blank\t' 24
expect_lines "the demo's frame" "$work/before.txt" $'\tCurrent Game, Single Bingo\tIn the pattern: ' 1
expect_lines "the demo's squares" "$work/before.txt" $'\tSingle Bingo, [BINGO] row [1-5], (not )?in the pattern\t' 25
expect_lines "cells of hidden card 3" "$work/before.txt" $'\tCard 3, ' 0

# The events of New, of the first call and of a claim from the keyboard.
$view listen "$pid" 10 >"$work/events.txt" 2>"$work/listen.log" &
listener=$!
helper_pids=("$listener" "${helper_pids[@]}")
for _ in $(seq 300); do grep -q listening "$work/events.txt" && break; sleep 0.02; done
xdotool windowfocus --sync "$game" key ctrl+n
t0=$(now_ms)
sleep 1
$view tree "$pid" >"$work/after.txt"
for card in Computer "Card 1" "Card 2"; do
  expect_lines "numbered cells of $card" "$work/after.txt" \
    $'\t'"$card"$', [BINGO] [0-9]+, (un)?marked\t' 24
  expect_lines "the free centre of $card" "$work/after.txt" $'\t'"$card"$', N, free\t' 1
done
expect_lines "cells of hidden cards" "$work/after.txt" $'\tCard [34], ' 0
expect_lines "the Pause button once a game runs" "$work/after.txt" $'^push button\tPause\t' 1
at 6000 # the first call comes 5000 ms after New
xdotool key shift+Tab Return
sleep 0.3
xdotool key Tab space
wait "$listener" || fail "the AT-SPI listener failed: $(cat "$work/listen.log")"

events="$work/events.txt"
# notified REGEX: how many notifications carrying a text matching REGEX the program showed.
notified() { grep -cE $'^object:state-changed:showing\tnotification\t'"$1"$'\t1$' "$events" || true; }
call=$(grep -m 1 -E $'^object:state-changed:showing\tnotification\t[BINGO] [0-9]+\t1$' "$events" | cut -f 3)
[[ -n $call ]] || { cat "$events" >&2; fail "no notification carried the first call"; }
letter=${call% *} number=${call#* }
letters=(B I N G O)
[[ $letter == "${letters[(number - 1) / 15]}" ]] || fail "the call \"$call\" has another column's letter"
(( $(notified "$call") == 1 )) || { cat "$events" >&2; fail "the call \"$call\" was notified $(notified "$call") times"; }
(( $(notified '([0-9]+|[BINGO])') == 0 )) || { cat "$events" >&2; fail "a call's number or letter was notified alone"; }
(( $(notified "No bingo") > 0 )) || { cat "$events" >&2; fail "no notification carried \"No bingo\""; }
grep -qE $'^object:state-changed:focused\tpush button\tBingo\t1$' "$events" ||
  { cat "$events" >&2; fail "the focus on the Bingo button was not told"; }
grep -qE $'^object:state-changed:focused\tcheck box\tCard 1, [BINGO] [0-9]+, unmarked\t1$' "$events" ||
  { cat "$events" >&2; fail "the focus on a cell of card 1 was not told"; }
grep -qE $'^object:state-changed:checked\tcheck box\tCard 1, [BINGO] [0-9]+, marked\t1$' "$events" ||
  { cat "$events" >&2; fail "marking a cell with Space was not told"; }
cp "$events" "$artifacts/screen-reader-events.txt" 2>/dev/null || true
end_game
echo "PASS ($tag): names before and after New; call $letter $number and \"No bingo\" notified; focus and a mark told"

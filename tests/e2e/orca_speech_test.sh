#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game with the real screen reader: a private D-Bus session, the
# accessibility bus started as a desktop starts it, openbox, and Orca as it
# comes (it switches screen-reader support on itself). What Orca would say
# is read from its debug log, where every utterance is written, with or
# without a speech server:
#   - the focus on a cell of card 1 ("Card 1, B 7, unmarked check box");
#   - each call ("notification 42", "notification N") whatever has the focus;
#   - a claim from the keyboard (Shift+Tab to Bingo, Enter): "No bingo";
#   - Space on a cell: "checked".
#
# Usage: orca_speech_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=orca
source "$(dirname "$0")/e2e_lib.sh"

start_screen 1024 768
start_window_manager
start_accessibility_bus
mkdir -p "$work/orca/home" "$work/orca/prefs"
# Orca as installed, with its debug log written line by line (Python buffers
# a file it opens, so an utterance could wait in the buffer indefinitely).
cat >"$work/orca/run.py" <<'PY'
import builtins, runpy, sys
log, plain_open = sys.argv[1], builtins.open
def line_buffered_log(file, mode="r", *args, **kwargs):
    if file == log and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_log
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
said="$work/orca/said.txt"

# spoken REGEX LIMIT_MS WHAT: waits until Orca has said a line matching REGEX.
spoken() {
  said_it() {
    sed -n "s/.*SPEECH OUTPUT: '\\([^']*\\)'.*/\\1/p" "$work/orca/log.txt" 2>/dev/null >"$said" || true
    seen=$(tail -n 1 "$said")
    grep -qE "$1" "$said"
  }
  wait_until "$2" "Orca to say $3" said_it "$1" >/dev/null
}
# Orca is each user's one screen reader: it stops at once, saying so, while
# another Orca of the same user runs (another test's, on this machine). It
# starts again once that one has ended.
other_orcas() { pgrep -u "$(id -u)" -x orca || true; }
no_other_orca() { seen=$(other_orcas | tr '\n' ' '); [[ -z $seen ]]; }
for attempt in 1 2 3 4 5; do
  HOME="$work/orca/home" spawn Orca "$work/orca/out.txt" /usr/bin/python3 "$work/orca/run.py" \
    "$work/orca/log.txt" -u "$work/orca/prefs" --debug-file "$work/orca/log.txt"
  orca_pid=${helper_pids[-1]}
  started_or_refused() { grep -qs "SPEECH OUTPUT: 'Screen reader on" "$work/orca/log.txt" || ended "$orca_pid"; }
  wait_until 30000 "Orca to say that it runs" started_or_refused >/dev/null
  ! ended "$orca_pid" && break
  grep -q 'already running' "$work/orca/out.txt" || fail "Orca ended at its start: $(cat "$work/orca/out.txt")"
  echo "note ($tag): Orca found another Orca of this user at its start; waiting until none runs" >&2
  stop_process "$orca_pid" Orca
  unset 'helper_pids[-1]' 'helper_names[-1]'
  wait_until 120000 "the user's other Orca to end" no_other_orca >/dev/null
done
ended "$orca_pid" && fail "Orca did not start in $attempt tries: $(cat "$work/orca/out.txt")"
status=$(dbus_send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:ScreenReaderEnabled | tail -n 1)
[[ $status == *true* ]] || fail "Orca running, but the bus says no screen reader: $status"

start_game "$bingo"
game=$(wait_for_game_window 8000)
# Orca reads the new window's tree before it speaks of it.
spoken '^Tarnwick Bingo frame' 30000 "the game window"
spoken '^Card 1, B, blank check box' 10000 "the focused cell before any game"
focus_window "$game"
xdotool key ctrl+n
spoken '^notification [0-9]+\.$' 12000 "the first call"
spoken '^notification [BINGO]\.$' 3000 "the letter of the first call"
xdotool key shift+Tab
spoken '^Bingo push button' 5000 "the Bingo button under the focus"
xdotool key Return
spoken '^notification No bingo\.$' 5000 "\"No bingo\""
xdotool key Tab
spoken '^Card 1, [BINGO] [0-9]+, unmarked check box' 5000 "the focused cell of card 1"
xdotool key space
spoken '^checked$' 5000 "that Space marked the cell"
cp "$said" "$artifacts/orca-said.txt"
end_game
echo "PASS ($tag): Orca said $(grep -cE '^notification' "$said") notifications, \"No bingo\" and \"checked\""

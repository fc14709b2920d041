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
#   - each call once, in a caller's words ("notification N 42"), whatever
#     has the focus, and never its number or letter alone;
#   - a claim from the keyboard (Shift+Tab to Bingo, Enter): "No bingo";
#   - Space on a cell: "checked".
#
# Usage: orca_speech_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
if [[ ${1:-} != --in-session ]]; then
  exec dbus-run-session -- bash "$0" --in-session "$@"
fi
shift
bingo=$1 window_tool=$2 artifacts=$3
tag=orca
source "$(dirname "$0")/e2e_lib.sh"

start_screen 1024 768
start_window_manager
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
helper_pids+=($!)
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
HOME="$work/orca/home" /usr/bin/python3 "$work/orca/run.py" "$work/orca/log.txt" \
  -u "$work/orca/prefs" --debug-file "$work/orca/log.txt" >"$work/orca/out.txt" 2>&1 &
helper_pids=($! "${helper_pids[@]}")
said="$work/orca/said.txt"

# spoken REGEX LIMIT_MS WHAT: waits until Orca has said a line matching REGEX.
spoken() {
  local start; start=$(now_ms)
  until sed -n "s/.*SPEECH OUTPUT: '\\([^']*\\)'.*/\\1/p" "$work/orca/log.txt" 2>/dev/null >"$said" &&
        grep -qE "$1" "$said"; do
    if (( $(now_ms) - start >= $2 )); then
      sed 's/^/  orca said: /' "$said" >&2
      mkdir -p "$artifacts" && cp "$work/orca/log.txt" "$work/orca/out.txt" "$artifacts/" 2>/dev/null || true
      fail "Orca did not say $3 within $2 ms"
    fi
    sleep 0.1
  done
}
spoken '^Screen reader on' 20000 "that it runs"
status=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:ScreenReaderEnabled | tail -n 1)
[[ $status == *true* ]] || fail "Orca running, but the bus says no screen reader: $status"

start_game "$bingo"
game=$(wait_for_window "$title" 8000 "the game window")
# Orca reads the new window's tree before it speaks of it.
spoken '^Tarnwick Bingo frame' 30000 "the game window"
spoken '^Card 1, B, blank check box' 10000 "the focused cell before any game"
xdotool windowfocus --sync "$game" key ctrl+n
spoken '^notification [BINGO] [0-9]+\.$' 12000 "the first call, letter first"
call=$(grep -m 1 -E '^notification [BINGO] [0-9]+\.$' "$said")
xdotool key shift+Tab
spoken '^Bingo push button' 5000 "the Bingo button under the focus"
xdotool key Return
spoken '^notification No bingo\.$' 5000 "\"No bingo\""
xdotool key Tab
spoken '^Card 1, [BINGO] [0-9]+, unmarked check box' 5000 "the focused cell of card 1"
xdotool key space
spoken '^checked$' 5000 "that Space marked the cell"
(( $(grep -cxF "$call" "$said") == 1 )) || { sed 's/^/  orca said: /' "$said" >&2; fail "Orca said \"$call\" more than once"; }
! grep -qE '^notification ([0-9]+|[BINGO])\.$' "$said" ||
  { sed 's/^/  orca said: /' "$said" >&2; fail "Orca said a call's number or letter alone"; }
cp "$said" "$artifacts/orca-said.txt" 2>/dev/null || true
end_game
echo "PASS ($tag): Orca said \"$call\" once, $(grep -cE '^notification' "$said") notifications, \"No bingo\" and \"checked\""

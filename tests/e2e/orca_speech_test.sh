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
bingo=$1 window_tool=$2 artifacts=$3
tag=orca
source "$(dirname "$0")/e2e_lib.sh"

start_screen 1024 768
start_window_manager
start_screen_reader_session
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

# spoken REGEX LIMIT_MS WHAT: waits until Orca has said a line matching
# REGEX after the line the last wait found, so that what it said before the
# last key does not answer for what the key makes it say.
# Orca 43 (Debian 12) says a notification as one utterance, "notification
# B 7."; Orca 48 (Debian 13) says "notification", then "B 7" with no full
# stop. The second is read as the first, so that one pattern holds on both.
spoken() {
  said_it() {
    sed -n "s/.*SPEECH OUTPUT: '\\([^']*\\)'.*/\\1/p" "$work/orca/log.txt" 2>/dev/null |
      awk '$0 == "notification" { held = 1; next }
           held { held = 0; if ($0 !~ /[.!?]$/) $0 = $0 "."; print "notification " $0; next }
           { print }' >"$said" || true
    seen=$(tail -n 1 "$said")
    found=$(grep -nE "$1" "$said" | awk -F : -v after="$heard" '$1 > after { print $1; exit }')
    [[ -n $found ]]
  }
  wait_until "$2" "Orca to say $3" said_it "$1" >/dev/null
  heard=$found
}
heard=0
# Orca is each user's one screen reader: it ends at its start, saying so,
# while any other process of the same user is named orca (another test's,
# or the user's own screen reader). So it runs with a view of its own
# processes alone (a process namespace, which needs no privilege), as in a
# session of its own; it reaches the screen and the buses as before.
HOME="$work/orca/home" spawn "Orca's namespace" "$work/orca/out.txt" \
  unshare --user --map-current-user --pid --fork --mount-proc --kill-child=TERM \
  /usr/bin/python3 "$work/orca/run.py" "$work/orca/log.txt" -u "$work/orca/prefs" --debug-file "$work/orca/log.txt"
namespace_pid=${helper_pids[-1]}
orca_forked() { seen=$(pgrep -P "$namespace_pid" || true); [[ -n $seen ]]; }
wait_until 10000 "Orca's process in its namespace" orca_forked >/dev/null
# Stopped first, so that it ends as on a desktop, by SIGTERM; it takes some
# 3 s to end on a quiet machine.
orca_pid=$seen
track_process "$orca_pid" Orca 20000
started_or_ended() { grep -qs "SPEECH OUTPUT: 'Screen reader on" "$work/orca/log.txt" || ended "$orca_pid"; }
wait_until 30000 "Orca to say that it runs" started_or_ended >/dev/null
! ended "$orca_pid" || fail "Orca ended at its start: $(cat "$work/orca/out.txt")"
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
spoken '^notification [BINGO] [0-9]+\.$' 12000 "the first call, letter first"
call=$(grep -m 1 -E '^notification [BINGO] [0-9]+\.$' "$said")
xdotool key shift+Tab
# Orca 48 names the push button's role "button", as at-spi2-core 2.56 does.
spoken '^Bingo (push )?button' 5000 "the Bingo button under the focus"
xdotool key Return
spoken '^notification No bingo\.$' 5000 "\"No bingo\""
xdotool key Tab
spoken '^Card 1, [BINGO] [0-9]+, unmarked check box' 5000 "the focused cell of card 1"
xdotool key space
# Orca 43 says the new state alone; Orca 48 says the cell anew, its name
# now saying marked.
spoken '^(checked|Card 1, [BINGO] [0-9]+, marked check box checked\.)$' 5000 "that Space marked the cell"
(( $(grep -cxF "$call" "$said") == 1 )) || { sed 's/^/  orca said: /' "$said" >&2; fail "Orca said \"$call\" more than once"; }
! grep -qE '^notification ([0-9]+|[BINGO])\.$' "$said" ||
  { sed 's/^/  orca said: /' "$said" >&2; fail "Orca said a call's number or letter alone"; }
cp "$said" "$artifacts/orca-said.txt"
end_game
echo "PASS ($tag): Orca said \"$call\" once, $(grep -cE '^notification' "$said") notifications, \"No bingo\" and \"checked\""

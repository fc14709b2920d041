#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts how often each thread of the real game wakes while nothing plays:
#   idle_wakeups.sh CONFIGURATION BINGO
# The game runs on a private Xvfb screen with a sound server of its own
# (tests/support/sound_server.sh); once its splash sound is over and its game
# window is up, the context switches of every thread are read from
# /proc/PID/task/*/status before and after 10 s of silence.
set -euo pipefail
configuration=$1 bingo=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
  set +e
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 500); do grep -q '^[0-9]' "$work/display" 2>/dev/null && break; sleep 0.01; done
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$work/server"
env -u XDG_RUNTIME_DIR bash "$here/../../tests/support/sound_server.sh" "$configuration" "$work/server" &
pids=($! "${pids[@]}")
for _ in $(seq 1000); do [[ -e $work/server/ready ]] && break; sleep 0.01; done
[[ -e $work/server/ready ]] || { cat "$work/server/"*.log >&2; exit 1; }
# NAME=VALUE lines, taken as they are: a value may hold a space.
while IFS= read -r line; do export "$line"; done <"$work/server/environment"

"$bingo" >"$work/bingo.log" 2>&1 &
game=$!
pids=("$game" "${pids[@]}")
sleep 6 # the splash and its sound are over, the game window is up

switches() {
  local task
  for task in /proc/"$game"/task/*; do
    echo "$(basename "$task") $(sed -n 's/^Name:\s*//p' "$task/status")" \
      "$(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status")"
  done
}
switches >"$work/before"
sleep 10
switches >"$work/after"
echo "$configuration: context switches of the game's threads in 10 s with nothing playing:"
join <(sort "$work/before") <(sort "$work/after") 2>/dev/null |
  awk '{ printf "  thread %s %-16s %d\n", $1, $2, $NF - $3 }'
echo "  the game printed $(wc -c <"$work/bingo.log") bytes"

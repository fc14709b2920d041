#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game again and again on a private Xvfb screen with a
# sound server of its own, and counts the starts whose splash sound is
# heard whole on the server's default sink:
#   splash_starts.sh CONFIGURATION BINGO SOUND_BURSTS [STARTS]
# CONFIGURATION as for tests/support/sound_server.sh (pulse, pulse48k,
# pipewire); STARTS is 100 unless given. One recording of the sink's
# monitor runs through all the starts; each start's share of it is looked
# at from the launch on.
set -euo pipefail
configuration=$1 bingo=$2 sound_bursts=$3 starts=${4:-100}
here=$(cd "$(dirname "$0")" && pwd)
server_script="$here/../../tests/support/sound_server.sh"
logo_ms=1500 # the splash sound lasts 1.8 s; less than this is not whole

work=$(mktemp -d)
pids=()
cleanup() {
  set +e
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  [[ -n ${KEEP:-} ]] && cp "$work/monitor.raw" "$KEEP"; rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 500); do grep -q '^[0-9]' "$work/display" 2>/dev/null && break; sleep 0.01; done
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$work/server"
env -u XDG_RUNTIME_DIR bash "$server_script" "$configuration" "$work/server" &
pids=($! "${pids[@]}")
for _ in $(seq 1000); do [[ -e $work/server/ready ]] && break; sleep 0.01; done
[[ -e $work/server/ready ]] || { cat "$work/server/"*.log >&2; exit 1; }
# NAME=VALUE lines, taken as they are: a value may hold a space.
while IFS= read -r line; do export "$line"; done <"$work/server/environment"

# The recording asks for no latency of its own, so the sink keeps the one
# it takes with its default settings (a monitor read in small blocks makes
# it hold only that much, which a desktop's sink does not).
parec --device=bingo_test.monitor --raw --format=s16le --rate=44100 --channels=1 \
  >"$work/monitor.raw" 2>"$work/parec.log" &
recorder=$!
pids=("$recorder" "${pids[@]}")
sleep 3 # the recording's own start, over silence

printed=0
for start in $(seq "$starts"); do
  "$bingo" >"$work/bingo.log" 2>&1 &
  game=$!
  # Long enough for a slow start and the whole sound: ending the game
  # may end its sound.
  sleep 3.6
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  [[ -s $work/bingo.log ]] && printed=$(( printed + 1 ))
  sleep 0.4
done
# The monitor hands on what the sink played up to two seconds late.
sleep 3
kill -INT "$recorder"
wait "$recorder" 2>/dev/null || true

# Four seconds between starts: sounds less than a second apart are one
# start's. A start's sound is whole when it lasts as long as the clip.
# When a new sound makes the sink rewind, its monitor drops what it had
# already handed on, so a sound may be recorded without its first few
# hundred milliseconds though a device would have played it whole; it is
# counted as shorter, not as lost.
heard=0 partial=0 previous_end=-100000 longest=0 sounds=0
while read -r at length; do
  if (( at - previous_end > 1000 )); then
    (( sounds > 0 )) && { (( longest >= logo_ms )) && heard=$(( heard + 1 )) || partial=$(( partial + 1 )); }
    sounds=$(( sounds + 1 )) longest=0
  fi
  (( length > longest )) && longest=$length
  previous_end=$(( at + length ))
done < <("$sound_bursts" "$work/monitor.raw")
(( sounds > 0 )) && { (( longest >= logo_ms )) && heard=$(( heard + 1 )) || partial=$(( partial + 1 )); }
echo "$configuration: splash sound in $starts starts: heard whole $heard, shorter $partial," \
  "lost $(( starts - sounds )); starts that printed something: $printed"

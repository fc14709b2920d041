#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a sound server of its own, as a player's desktop runs it, with each
# program's default settings, until it is sent SIGTERM or the process that
# started it ends (killed with SIGKILL too):
#   sound_server.sh CONFIGURATION FOLDER
# CONFIGURATION is one of
#   pulse      PulseAudio with a plain null sink (stereo, 44100 Hz, rewinds on)
#   pulse48k   PulseAudio with a null sink at 48000 Hz
#   pipewire   PipeWire with WirePlumber and pipewire-pulse, and a null sink
# Each runs in a session bus of its own, with FOLDER as its home and, unless
# XDG_RUNTIME_DIR names one already, FOLDER/runtime as its runtime folder.
# The null sink "bingo_test" is the default sink. Once it takes sound,
# FOLDER/environment holds the lines a client needs, unquoted
# (XDG_RUNTIME_DIR=..., DBUS_SESSION_BUS_ADDRESS=...), FOLDER/server-pids
# the servers' processes (the sound server first), and FOLDER/ready exists.
# What the servers print goes to FOLDER/*.log, and why it did not start to
# FOLDER/script.log.
#
# It ends only once every process it started has ended, so that FOLDER can
# be removed then. Its own process id is the id of its process group, which
# holds them all.
set -uo pipefail
configuration=$1 folder=$2
sink=bingo_test
# How long the servers are given to start, and to end once asked.
readonly start_limit_ms=20000 end_limit_ms=5000

if [[ -z ${BINGO_SOUND_SERVER_STAGE:-} ]]; then
  case $configuration in pulse | pulse48k | pipewire) ;; *)
    echo "sound_server.sh: unknown configuration $configuration" >&2
    exit 2
    ;;
  esac
  mkdir -p "$folder/home"
  if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    mkdir -p -m 700 "$folder/runtime"
    export XDG_RUNTIME_DIR="$folder/runtime"
  fi
  export BINGO_SOUND_SERVER_STARTER=$PPID
  export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config"
  export XDG_STATE_HOME="$folder/home/.local/state" XDG_DATA_HOME="$folder/home/.local/share"
  unset DBUS_SESSION_BUS_ADDRESS PULSE_SERVER PULSE_COOKIE PIPEWIRE_REMOTE
  # A process group of its own, with the same process id, so that what
  # escapes it can be found; SIGTERM when whoever started it ends. setsid
  # keeps the process id of a process that leads no group, and one that
  # leads one (started by an interactive shell) needs none.
  own_group=(setsid)
  [[ $(cut -d ' ' -f 5 "/proc/$$/stat") == "$$" ]] && own_group=()
  BINGO_SOUND_SERVER_STAGE=leader exec setpriv --pdeathsig TERM "${own_group[@]}" bash "$0" "$@"
fi
if (( PPID != BINGO_SOUND_SERVER_STARTER )); then
  echo "sound_server.sh: whoever started it ended before it could follow them" >&2
  exit 1
fi
unset BINGO_SOUND_SERVER_STAGE BINGO_SOUND_SERVER_STARTER
# What an earlier run in the same folder left.
rm -f "$folder/ready" "$folder/environment" "$folder/server-pids" "$folder/bus-address" "$folder/bus"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
started_at=$(now_ms)
bus=() servers=()

# end PID...: asks them to end, and makes them after end_limit_ms.
end() {
  local pid deadline=$(( $(now_ms) + end_limit_ms ))
  for pid in "$@"; do kill -CONT "$pid"; kill -TERM "$pid"; done 2>/dev/null
  for pid in "$@"; do
    while kill -0 "$pid" 2>/dev/null && (( $(now_ms) < deadline )); do sleep 0.02; done
    if kill -0 "$pid" 2>/dev/null; then
      echo "sound_server.sh: process $pid did not end within $end_limit_ms ms of SIGTERM; killed" >&2
      kill -KILL "$pid"
    fi
    wait "$pid" 2>/dev/null
  done
}
# The bus last, as the servers may still talk to it.
stop_all() {
  trap '' TERM INT HUP
  end "${servers[@]}"
  end "${bus[@]}"
  rm -f "$folder/ready"
  exit "${1:-0}"
}
trap stop_all TERM INT HUP
give_up() {
  echo "sound_server.sh ($configuration): $*; see $folder/*.log" >&2
  stop_all 1
}
# start LIST LOG COMMAND...: a child, added to LIST, that gets SIGTERM when
# this script ends, even by SIGKILL.
start() {
  local -n list=$1
  local log=$2
  shift 2
  setpriv --pdeathsig TERM "$@" >"$folder/$log" 2>&1 &
  list+=("$!")
}
# wait_for WHAT COMMAND...: runs COMMAND every 20 ms until it succeeds, while
# every process started runs and the start is not over its limit.
wait_for() {
  local what=$1 pid; shift
  until "$@"; do
    for pid in "${bus[@]}" "${servers[@]}"; do
      kill -0 "$pid" 2>/dev/null || give_up "process $pid ended before $what"
    done
    (( $(now_ms) - started_at < start_limit_ms )) || give_up "no $what within $start_limit_ms ms"
    sleep 0.02
  done
}
# A client call that cannot hang on a server that does not answer.
ask() { timeout --kill-after=1 5 "$@"; }

# address_value TEXT: TEXT as a value in a D-Bus address, every byte but
# the few the address syntax leaves as they are written as %XX (a folder's
# path may hold a space).
address_value() {
  local LC_ALL=C text=$1 value="" char i
  for (( i = 0; i < ${#text}; i++ )); do
    char=${text:i:1}
    case $char in
      [-0-9A-Za-z_/.*]) value+=$char ;;
      *) printf -v char '%%%02X' "'$char"; value+=$char ;;
    esac
  done
  printf '%s' "$value"
}
# The bus's socket in the folder, where a desktop session keeps it too
# (dbus-daemon's own default is a file in /tmp).
start bus bus.log dbus-daemon --session --nofork --nosyslog \
  --address="unix:path=$(address_value "$folder/bus")" \
  --print-address=3 3>"$folder/bus-address"
wait_for "session bus address" test -s "$folder/bus-address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus-address")
export DBUS_SESSION_BUS_ADDRESS
case $configuration in
  pulse | pulse48k)
    start servers pulseaudio.log pulseaudio --daemonize=no --exit-idle-time=-1 --log-target=stderr
    ;;
  pipewire)
    start servers pipewire.log pipewire
    # Its session manager and pulse server end at once if it is not up yet.
    wait_for "PipeWire socket" test -S "$XDG_RUNTIME_DIR/pipewire-0"
    start servers wireplumber.log wireplumber
    start servers pipewire-pulse.log pipewire-pulse
    # A client makes the runtime folder's pulse/ as it looks for a server,
    # and pipewire-pulse, making the same folder a moment later, then ends
    # with "File exists" (seen once in a full run). On a desktop the socket
    # is there before any client asks, as it is here once it appears.
    wait_for "pipewire-pulse's socket" test -S "$XDG_RUNTIME_DIR/pulse/native"
    ;;
esac

pulse_server_answers() { ask pactl info >/dev/null 2>&1; }
wait_for "answer from the pulse server" pulse_server_answers
sink_options="sink_name=$sink"
[[ $configuration == pulse48k ]] && sink_options+=" rate=48000"
# shellcheck disable=SC2086 # the options are words of their own
ask pactl load-module module-null-sink $sink_options >/dev/null || give_up "no null sink taken"
# On a busy machine pipewire-pulse answers "Not supported" for a while,
# until its session manager has come up (3 starts in 60 under full load).
make_default_sink() {
  ask pactl set-default-sink "$sink" 2>/dev/null &&
    [[ $(ask pactl get-default-sink 2>/dev/null) == "$sink" ]]
}
wait_for "null sink as the default sink" make_default_sink

printf 'XDG_RUNTIME_DIR=%s\nDBUS_SESSION_BUS_ADDRESS=%s\n' \
  "$XDG_RUNTIME_DIR" "$DBUS_SESSION_BUS_ADDRESS" >"$folder/environment"
# For tests that freeze or stop one.
printf '%s\n' "${servers[@]}" >"$folder/server-pids"
touch "$folder/ready"

# Until asked to stop, or until all of them have ended.
wait
stop_all

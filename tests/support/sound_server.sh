#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a sound server of its own, as a player's desktop runs it, with each
# program's default settings, until it is sent SIGTERM or the process that
# started it ends:
#   sound_server.sh CONFIGURATION FOLDER
# CONFIGURATION is one of
#   pulse      PulseAudio with a plain null sink (stereo, 44100 Hz, rewinds on)
#   pulse48k   PulseAudio with a null sink at 48000 Hz
#   pipewire   PipeWire with WirePlumber and pipewire-pulse, and a null sink
# Each runs in a session bus of its own (dbus-run-session), with FOLDER as
# its home and, unless XDG_RUNTIME_DIR names one already, FOLDER/runtime as
# its runtime folder. The null sink "bingo_test" is the default sink. Once
# it takes sound, FOLDER/environment holds the lines a client needs
# (XDG_RUNTIME_DIR=..., DBUS_SESSION_BUS_ADDRESS=...), and FOLDER/ready
# exists. What the servers print goes to FOLDER/*.log, and why it did not
# start to FOLDER/session.log.
set -uo pipefail
configuration=$1 folder=$2
sink=bingo_test

case ${BINGO_SOUND_SERVER_STAGE:-} in
  "")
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
    # A process group of its own, with the same process id, so that
    # stopping this process stops every server it started.
    BINGO_SOUND_SERVER_STAGE=leader exec setsid bash "$0" "$@"
    ;;
  leader)
    BINGO_SOUND_SERVER_STAGE=inside dbus-run-session -- bash "$0" "$@" 2>"$folder/session.log" &
    session=$!
    stop_group() {
      trap '' TERM INT
      kill -TERM 0
      wait "$session"
      exit 0
    }
    trap stop_group TERM INT
    # Until asked to stop, or until whoever started it is gone.
    while kill -0 "$BINGO_SOUND_SERVER_STARTER" 2>/dev/null && kill -0 "$session" 2>/dev/null; do
      sleep 0.5 &
      wait $! 2>/dev/null
    done
    stop_group
    ;;
esac

children=()
stop_all() {
  trap - TERM INT
  local pid
  for pid in "${children[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  for pid in "${children[@]}"; do wait "$pid" 2>/dev/null; done
  rm -f "$folder/ready"
  exit 0
}
trap stop_all TERM INT
started() { children+=("$!"); }

case $configuration in
  pulse | pulse48k)
    pulseaudio --daemonize=no --exit-idle-time=-1 --log-target=stderr >"$folder/pulseaudio.log" 2>&1 &
    started
    ;;
  pipewire)
    pipewire >"$folder/pipewire.log" 2>&1 &
    started
    # Its session manager and pulse server end at once if it is not up yet.
    for _ in $(seq 500); do
      [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && break
      sleep 0.01
    done
    wireplumber >"$folder/wireplumber.log" 2>&1 &
    started
    pipewire-pulse >"$folder/pipewire-pulse.log" 2>&1 &
    started
    ;;
esac

up=0
for _ in $(seq 500); do
  pactl info >/dev/null 2>&1 && { up=1; break; }
  for pid in "${children[@]}"; do kill -0 "$pid" 2>/dev/null || break 2; done
  sleep 0.02
done
if (( ! up )); then
  echo "sound_server.sh: the $configuration server did not start; see $folder/*.log" >&2
  stop_all
fi

sink_options="sink_name=$sink"
[[ $configuration == pulse48k ]] && sink_options+=" rate=48000"
# shellcheck disable=SC2086 # the options are words of their own
if ! pactl load-module module-null-sink $sink_options >/dev/null || ! pactl set-default-sink "$sink"; then
  echo "sound_server.sh: the $configuration server took no null sink" >&2
  stop_all
fi
# The sink is there once the server lists it as the default.
for _ in $(seq 250); do
  [[ $(pactl get-default-sink 2>/dev/null) == "$sink" ]] && break
  sleep 0.02
done

printf 'XDG_RUNTIME_DIR=%s\nDBUS_SESSION_BUS_ADDRESS=%s\n' \
  "$XDG_RUNTIME_DIR" "$DBUS_SESSION_BUS_ADDRESS" >"$folder/environment"
# The servers' own processes, the sound server first, for tests that
# freeze or stop one.
printf '%s\n' "${children[@]}" >"$folder/server-pids"
touch "$folder/ready"

sleep infinity &
wait $!
stop_all

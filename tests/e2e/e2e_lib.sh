# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private Xvfb screen, the real program on
# it, and ways to find its windows and read what they show. Source it, then
# call start_screen and start_game. Everything started is stopped on exit.
#
# Needs: $tag (names screenshots and messages), $artifacts (a folder),
# $window_tool (game_window_tool).

work=$(mktemp -d)
xvfb_pid="" game_runner_pid=""
helper_pids=() # sound server and recorder, stopped before the screen
readonly title="Tarnwick Bingo"

game_pid() { pgrep -P "$game_runner_pid" 2>/dev/null || true; }
cleanup() {
  set +e # stop everything, whatever is already gone
  if [[ -n $game_runner_pid ]]; then
    local pid; pid=$(game_pid)
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    wait "$game_runner_pid" 2>/dev/null || true
  fi
  local pid
  for pid in "${helper_pids[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($tag): $*" >&2
  [[ -s $work/bingo.log ]] && sed 's/^/  bingo: /' "$work/bingo.log" >&2
  screenshot failure 2>/dev/null || true
  exit 1
}
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
since_start() { echo $(( $(now_ms) - started )); }

# expect WHAT ACTUAL COMPARISON, e.g. expect "cells marked" "$n" "== 4"; the
# failure tells how long after $t0 (the test's last mark in time) it came.
expect() {
  (( $2 $3 )) || fail "$1: $2, expected $3 ($(( $(now_ms) - ${t0:-started} )) ms after t0)"
}
# at MS: sleeps until MS milliseconds after $t0.
at() {
  local left=$(( t0 + $1 - $(now_ms) ))
  (( left > 0 )) && sleep "$(( left / 1000 )).$(printf %03d $(( left % 1000 )))"
  true
}
screenshot() { mkdir -p "$artifacts"; import -window root "$artifacts/$1-$tag.png"; }

# start_screen WIDTH HEIGHT: a private X server nobody else uses.
start_screen() {
  # -displayfd: the server takes a free display number and writes it here.
  # Its output goes to files, so nothing left behind could hold a test's output open.
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1000); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.01
  done
  export DISPLAY=":$(head -n 1 "$work/display")"
  # Nothing starts on the screen before it answers a client.
  for _ in $(seq 500); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.01
  done
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
}

# start_window_manager: openbox with its own default configuration on the
# private screen, as a player's desktop runs it; returns once it manages
# the screen (it has set _NET_SUPPORTING_WM_CHECK on the root window).
start_window_manager() {
  mkdir -p "$work/wm/home"
  local attempt wm_pid
  # Now and then openbox finds no screen at its start although the screen
  # answers other clients (seen on a busy machine): it gets two more tries.
  for attempt in 1 2 3; do
    HOME="$work/wm/home" XDG_CONFIG_HOME="$work/wm/home/.config" \
      openbox --sm-disable >"$work/wm/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 500); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        helper_pids+=("$wm_pid")
        return 0
      fi
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.01
    done
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null || true
    echo "openbox, attempt $attempt: $(cat "$work/wm/openbox.log")" >&2
    sleep 0.2
  done
  fail "openbox did not take the screen"
}

# start_game BINGO: runs the program under /usr/bin/time, which reports its
# peak memory in $work/time.txt once it has ended; $started is taken just
# before the launch.
start_game() {
  started=$(now_ms)
  /usr/bin/time -v -o "$work/time.txt" "$1" >"$work/bingo.log" 2>&1 &
  game_runner_pid=$!
}
running() { kill -0 "$game_runner_pid" 2>/dev/null; }

# end_game: closes the window titled "$title" by its close box and checks
# the program ends by itself within 5 s, with status 0.
end_game() {
  "$window_tool" close "$(find_window "$title")"
  for _ in $(seq 500); do
    running || break
    sleep 0.01
  done
  running && fail "the program is still running after its window was closed"
  local status=0
  wait "$game_runner_pid" || status=$?
  game_runner_pid=""
  (( status == 0 )) || fail "the program ended with status $status"
}
peak_memory_kib() { sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time.txt"; }

# The mapped top-level window whose title is exactly $1.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && { echo "$id"; return 0; }
  done
  return 1
}

# wait_for_window TITLE LIMIT_MS WHAT: prints the window's id as soon as it
# is mapped (polled every 10 ms); fails after LIMIT_MS from the start, or if
# the program ends first.
wait_for_window() {
  local id
  until id=$(find_window "$1"); do
    running || fail "the program ended before $3 appeared"
    (( $(since_start) < $2 )) || fail "no $3 within $2 ms"
    sleep 0.01
  done
  echo "$id"
}

# Sets x, y, w, h to the window's place and size on the screen.
read_geometry() {
  local info; info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# start_sound_server [pipewire]: a private PulseAudio server as players run
# it, with its defaults and a plain null sink (stereo, 44100 Hz, rewinds on)
# as the default sink, or PipeWire with its pulse server, in a session bus
# of its own and the screen's runtime folder (tests/support/sound_server.sh);
# the game finds it there as on a desktop.
# $pulse_pid is the server's own process.
# record_sound FILE records what the sink plays (raw 16-bit mono at 44100
# Hz) until stop_recording.
start_sound_server() {
  mkdir -p "$work/sound"
  bash "$(dirname "${BASH_SOURCE[0]}")/../support/sound_server.sh" "${1:-pulse}" "$work/sound" &
  helper_pids+=("$!")
  # Small blocks keep a PulseAudio sink from rendering far ahead; from
  # pipewire-pulse they come unevenly on a busy machine, and some are lost.
  recording_block_ms=10
  [[ ${1:-pulse} == pipewire ]] && recording_block_ms=40
  for _ in $(seq 1000); do
    [[ -e $work/sound/ready ]] && break
    sleep 0.01
  done
  [[ -e $work/sound/ready ]] || { cat "$work/sound/"*.log >&2; exit 1; }
  set -a
  source "$work/sound/environment"
  set +a
  pulse_pid=$(head -n 1 "$work/sound/server-pids")
}
record_sound() {
  parec --device=bingo_test.monitor --raw --format=s16le --rate=44100 --channels=1 \
    --latency-msec="$recording_block_ms" >"$1" 2>"$work/sound/parec.log" &
  recorder_pid=$!
  helper_pids=("$recorder_pid" "${helper_pids[@]}")
  # A sink that had nothing to do holds up to two seconds of silence before
  # the recording's first sample; the recording runs once sound comes.
  for _ in $(seq 300); do
    [[ -s $1 ]] && break
    sleep 0.01
  done
}
stop_recording() {
  kill "$recorder_pid" 2>/dev/null
  wait "$recorder_pid" 2>/dev/null || true
}

# CPU time the game has used so far, user and system, in milliseconds.
game_cpu_ms() {
  local stat ticks; stat=$(cat "/proc/$(game_pid)/stat")
  read -r -a ticks <<<"${stat##*) }"
  echo $(( (ticks[11] + ticks[12]) * 1000 / $(getconf CLK_TCK) ))
}
game_rss_kib() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$(game_pid)/status"; }

# wait_until LIMIT_MS COMMAND...: runs COMMAND every 10 ms until it succeeds;
# prints the milliseconds it took, or fails once LIMIT_MS have passed.
wait_until() {
  local limit=$1 from; from=$(now_ms); shift
  until "$@"; do
    (( $(now_ms) - from < limit )) || return 1
    sleep 0.01
  done
  echo $(( $(now_ms) - from ))
}

# start_game_traced BINGO: as start_game, but under strace, which logs every
# call that could create, change or remove a file, and every signal, to
# $work/files.trace. It runs in $work, so a relative path stays in there.
start_game_traced() {
  started=$(now_ms)
  (cd "$work" && exec strace -f --seccomp-bpf -q -s 4096 -o "$work/files.trace" \
    -e trace=execve,open,openat,creat,truncate,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir \
    "$1") >"$work/bingo.log" 2>&1 &
  game_runner_pid=$!
}
# files_changed: the paths the traced game changed (opened for writing,
# created, renamed, linked or removed) outside the temporary and virtual
# folders. A call that failed changed nothing; a relative path is in $work.
# What the desktop's libraries keep in the user's folders, by their own
# names, is theirs, as for any program that plays an event sound:
# libcanberra's cache of its look-ups, libpulse's cookie, fontconfig's cache.
files_changed() {
  local cache=${XDG_CACHE_HOME:-$HOME/.cache} config=${XDG_CONFIG_HOME:-$HOME/.config}
  local own="^($cache|$cache/event-sound-cache\.tdb\.[0-9a-f]+\.[^/]+|$config|$config/pulse|$config/pulse/cookie"
  own+="|$cache/fontconfig|$cache/fontconfig/(CACHEDIR\.TAG|[0-9a-f]+-le64\.cache-[0-9]+)([.](NEW|LCK|TMP-[^/]+))?)$"
  grep -E '^[0-9]+ +[a-z0-9]+\(' "$work/files.trace" | grep -vE '= -1 [A-Z]' |
    grep -vE '^[0-9]+ +(execve|open|openat)\(' |
    cat - <(grep -E '^[0-9]+ +(open|openat)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' "$work/files.trace" |
            grep -vE '= -1 [A-Z]') |
    grep -oE '"[^"]*"' | tr -d '"' | grep -E '^/' | grep -vE '^/(tmp|dev|proc|sys|run)(/|$)' |
    grep -vE "$own" || true
}

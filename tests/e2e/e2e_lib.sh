# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private Xvfb screen, the real program on
# it, and ways to find its windows and read what they show. Source it, then
# call start_screen and start_game.
#
# Needs: $tag (names screenshots and messages, one of its own per test),
# $artifacts (a folder), $window_tool (game_window_tool; the test guard
# stands beside it).
#
# A test never ends without a line saying why, and leaves nothing behind:
#   - every wait has a bound, and says what it waited for and what it saw
#     last when the bound runs out; so does every call to the X server or a
#     bus, through the wrappers below;
#   - a command that fails under `set -e` is named with its line (the ERR
#     trap), so is any other unexplained end, and SIGTERM or SIGINT;
#   - on failure the screen and the logs are kept in $artifacts;
#   - everything started carries BINGO_E2E_RUN, this test's own marker, in
#     its environment. The test stops what it started, then ends whatever
#     still carries the marker (a daemon the helpers left). The guard
#     (test_guard.cpp), outside the test's process tree, does the same if
#     the test itself is killed, and stops the test with a message once its
#     time (BINGO_E2E_TIME_LIMIT seconds) has run out;
#   - the direct children end with the test's shell too (a parent-death
#     signal), should the guard be gone.
set -Eeuo pipefail
shopt -s inherit_errexit

readonly title="Tarnwick Bingo"
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
guard="$(dirname "$window_tool")/bingo_test_guard"
export BINGO_E2E_RUN="$tag.$$.${EPOCHREALTIME/./}"
work=$(mktemp -d -t "bingo-e2e-$tag.XXXXXX")
# The player's home is the test's own, as a fresh account's: what the
# desktop's libraries keep there (a sound cache, a cookie) goes with the test.
export HOME="$work/home"
mkdir -m 700 "$HOME"
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
mkdir -p "$artifacts"
artifacts=$(cd "$artifacts" && pwd)
xvfb_pid="" game_runner_pid="" session_bus_pid=""
helper_pids=() helper_names=() helper_graces=() # stopped last first, before the screen

# ---- Failures: every end that is not a pass says why ----

# waiting_for WHAT: told if the test is stopped or runs out of time
# (current_wait); wait_over WHAT once it has come.
waiting_for() { printf '%s\n' "$*" >"$work/waiting-for"; }
wait_over() { waiting_for "nothing (the last wait, for $*, was over)"; }
current_wait() { cat "$work/waiting-for" 2>/dev/null || echo "nothing in particular"; }

# report_failure MESSAGE: the first failure of the test, in any of its
# shells, is told, with the program's output, and the screen and the logs
# are kept; later ones (the same failure seen by an outer shell) are not.
report_failure() {
  [[ -e $work/failed ]] && return 0
  : >"$work/failed"
  echo "FAIL ($tag): $*" >&2
  [[ -s $work/bingo.log ]] && sed 's/^/  bingo: /' "$work/bingo.log" >&2
  keep_evidence >&2 || true
}
fail() {
  report_failure "$@"
  exit 1
}
keep_evidence() {
  local kept="$artifacts/failed-$tag"
  rm -rf "$kept"
  mkdir -p "$kept"
  if [[ -n ${DISPLAY:-} && -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
    timeout --foreground -k 2 20 import -window root "$kept/screen.png" 2>/dev/null || true
  fi
  [[ $(type -t keep_more_evidence) != function ]] || keep_more_evidence "$kept"
  (cd "$work" && find . -type f \( -name '*.log' -o -name '*.txt' -o -name '*.trace' \) \
     -exec cp --parents {} "$kept/" \;) || true
  echo "  kept: $kept"
}
# call_stack: where the ERR trap fired, and the calls that led there.
call_stack() {
  local i stack=""
  for (( i = 1; i < ${#FUNCNAME[@]}; i++ )); do
    stack+="${stack:+ <- }${BASH_SOURCE[i]##*/}:${BASH_LINENO[i-1]}${FUNCNAME[i]:+ in ${FUNCNAME[i]}}"
  done
  echo "$stack"
}
# A wrapper's failure is told as the command it ran.
on_error() {
  local command=$2
  [[ $command != 'return "$status"' || -z ${failed_call:-} ]] || command=$failed_call
  fail "'$command' ended with status $1 ($3)"
}
trap 'on_error $? "$BASH_COMMAND" "$(call_stack)"' ERR
# SIGTERM from the guard: the test's time has run out.
on_signal() {
  trap - ERR
  [[ ! -e $work/out-of-time ]] || fail "out of its $(<"$work/out-of-time") s while waiting for $(current_wait)"
  fail "stopped by SIG$1 while waiting for $(current_wait)"
}
trap 'on_signal TERM' TERM
trap 'on_signal INT' INT
trap 'on_signal HUP' HUP

# ---- Processes: each ends with the test ----

# spawn NAME LOG COMMAND...: runs COMMAND in the background, its output in
# LOG and no input; it gets SIGTERM if the test's shell dies, and is
# stopped at the end of the test, the last started first (track_process PID
# NAME GRACE_MS adds one it did not start itself). Its end is told by
# stop_process, not by the shell's job report.
spawn() {
  local name=$1 log=$2; shift 2
  setpriv --pdeathsig TERM "$@" </dev/null >"$log" 2>&1 &
  track_process "$!" "$name" 5000
  disown "$!"
}
track_process() { helper_pids+=("$1") helper_names+=("$2") helper_graces+=("$3"); }
# ended PID: the process is gone, or a zombie (only its status is left).
ended() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0 # a file of the kernel's: no wait
  stat=${stat##*) }
  [[ ${stat%% *} == [ZX] ]]
}
# stop_process PID NAME [GRACE_MS]: SIGTERM (and SIGCONT, should it be
# stopped), then SIGKILL if it is still there GRACE_MS (5000) later.
stop_process() {
  local pid=$1 name=$2 grace=${3:-5000}
  if ! ended "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    kill -CONT "$pid" 2>/dev/null || true
    if ! poll_until "$grace" ended "$pid" >/dev/null; then
      echo "note ($tag): $name ($pid) still ran $grace ms after SIGTERM: SIGKILL" >&2
      kill -KILL "$pid" 2>/dev/null || true
      poll_until 5000 ended "$pid" >/dev/null || echo "note ($tag): $name ($pid) outlived SIGKILL" >&2
    fi
  fi
  wait "$pid" 2>/dev/null || true # it has ended: only its status is collected, if a job's
}
game_pid() { pgrep -P "$game_runner_pid" 2>/dev/null || true; }
stop_game() {
  [[ -n $game_runner_pid ]] || return 0
  local pid; pid=$(game_pid)
  [[ -z $pid ]] || stop_process "$pid" "the game"
  stop_process "$game_runner_pid" "the game's runner"
  game_runner_pid=""
}
# stop_everything: the game, the helpers, the screen, and whatever still
# carries the test's marker, each told on standard error.
stop_everything() {
  stop_game
  track_bus_started
  local i
  for (( i = ${#helper_pids[@]} - 1; i >= 0; i-- )); do
    stop_process "${helper_pids[i]}" "${helper_names[i]}" "${helper_graces[i]}"
  done
  helper_pids=() helper_names=() helper_graces=() session_bus_pid=""
  if [[ -n $xvfb_pid ]]; then
    stop_process "$xvfb_pid" "Xvfb"
    xvfb_pid=""
  fi
  local left
  left=$(env -u BINGO_E2E_RUN timeout 30 "$guard" sweep "$BINGO_E2E_RUN" $$ || true)
  [[ -z $left ]] || echo "note ($tag): ended what the helpers left running: $(tr '\n' ' ' <<<"$left")" >&2
}
on_exit() {
  local status=$?
  trap - ERR
  set +e
  (( status == 0 )) || report_failure "ended with status $status"
  stop_everything
  rm -rf "$work"
  exit "$status"
}
trap on_exit EXIT
# The guard outlives the test's process tree.
env -u BINGO_E2E_RUN "$guard" watch $$ "$BINGO_E2E_RUN" "$work" "${BINGO_E2E_TIME_LIMIT:-600}" "$tag" "$artifacts"

# ---- Calls that may wait: each with a bound ----

# bounded SECONDS COMMAND...: COMMAND, failing the test if it takes longer.
bounded() {
  local limit=$1 status=0; shift
  timeout --foreground -k 5 "$limit" "$@" || status=$?
  (( status != 124 && status != 137 )) || fail "'$*' did not finish within $limit s"
  failed_call="$*"
  return "$status"
}
# Any call to the X server, however busy the machine, answers in seconds.
readonly x_call_limit=30
xdotool() { bounded $x_call_limit xdotool "$@"; }
xprop() { bounded $x_call_limit xprop "$@"; }
xwininfo() { bounded $x_call_limit xwininfo "$@"; }
xdpyinfo() { bounded $x_call_limit xdpyinfo "$@"; }
import() { bounded $x_call_limit import "$@"; }
window_tool() { bounded $x_call_limit "$window_tool" "$@"; }
dbus_send() { bounded $x_call_limit dbus-send --reply-timeout=20000 "$@"; }

now_ms() { local now=${EPOCHREALTIME/./}; echo $(( now / 1000 )); }
since_start() { echo $(( $(now_ms) - started )); }

# poll_until LIMIT_MS COMMAND...: runs COMMAND every 10 ms until it succeeds
# and prints the milliseconds that took; returns 1 once LIMIT_MS have passed.
poll_until() {
  local limit=$1 from; from=$(now_ms); shift
  until "$@"; do
    (( $(now_ms) - from < limit )) || return 1
    sleep 0.01
  done
  echo $(( $(now_ms) - from ))
}
# wait_until LIMIT_MS WHAT COMMAND...: as poll_until, but fails the test
# when LIMIT_MS have passed, naming WHAT and what COMMAND saw last (it may
# set $seen).
wait_until() {
  local limit=$1 what=$2; shift 2
  seen=""
  waiting_for "$what"
  poll_until "$limit" "$@" || fail "no $what within $limit ms${seen:+ (last seen: $seen)}"
  wait_over "$what"
}

# expect WHAT ACTUAL COMPARISON, e.g. expect "cells marked" "$n" "== 4"; the
# failure tells how long after $t0 (the test's last mark in time) it came.
expect() {
  (( $2 $3 )) || fail "$1: $2, expected $3 ($(( $(now_ms) - ${t0:-started} )) ms after t0)"
}
# by MS WHAT COMPARISON COMMAND...: waits until the number COMMAND prints
# satisfies COMPARISON, failing once MS milliseconds after $t0 have passed,
# e.g. by 6000 "board labels shown" "== 1" board_shown. Sets $came to when
# it was seen, in milliseconds after $t0.
by() {
  local deadline=$1 what=$2 comparison=$3; shift 3
  waiting_for "$what $comparison"
  until seen=$("$@") && (( seen $comparison )); do
    (( $(now_ms) - t0 < deadline )) || fail "$what: $seen, expected $comparison by $deadline ms after t0"
    sleep 0.01
  done
  came=$(( $(now_ms) - t0 ))
  wait_over "$what $comparison"
}
# expect_soon LIMIT_MS WHAT COMPARISON COMMAND...: as by, within LIMIT_MS
# from now: the time the game takes to show what an action did.
expect_soon() {
  local t0; t0=$(now_ms)
  by "$@"
}
# at MS: until MS milliseconds after $t0. This paces a check of the game's
# own timing (nothing may be there before a call is due); it stands in for
# no event.
at() {
  local left=$(( t0 + $1 - $(now_ms) ))
  (( left > 0 )) && sleep "$(( left / 1000 )).$(printf %03d $(( left % 1000 )))"
  true
}
screenshot() { import -window root "$artifacts/$1-$tag.png"; }

# ---- The screen ----

# start_screen WIDTH HEIGHT: a private X server nobody else uses. Its
# display number is held by Xvfb's own lock file (/tmp/.X<N>-lock, taken
# atomically; a number whose lock or socket exists is passed over, and so
# is one Xvfb finds taken); Xvfb tells it is ready by SIGUSR1, as it does
# to a parent that ignores that signal, and only then do clients get
# DISPLAY. It does not reset when its last client leaves, as a desktop's
# server never does while its session runs (a client arriving during a
# reset finds no screen).
readonly xvfb_start_limit=30000
start_screen() {
  local width=$1 height=$2 number tries from
  trap 'xvfb_ready=1' USR1
  number=$(( 100 + RANDOM % 800 ))
  for (( tries = 0; tries < 200; tries++, number = number < 899 ? number + 1 : 100 )); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    echo "$number" >"$work/display"
    xvfb_ready=0
    (trap '' USR1 && exec setpriv --pdeathsig TERM Xvfb ":$number" -screen 0 "${width}x${height}x24" \
       -nolisten tcp -noreset) </dev/null >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    waiting_for "Xvfb to answer on display :$number"
    from=$(now_ms)
    until (( xvfb_ready )); do
      if ended "$xvfb_pid"; then
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
        # Another server came first.
        grep -qE 'already active|Cannot establish any listening sockets' "$work/xvfb.log" && continue 2
        fail "Xvfb on display :$number ended at its start: $(cat "$work/xvfb.log")"
      fi
      (( $(now_ms) - from < xvfb_start_limit )) ||
        fail "Xvfb on display :$number not ready within $xvfb_start_limit ms: $(cat "$work/xvfb.log")"
      sleep 0.01
    done
    trap : USR1 # the signal may come again; the shell's children keep its default
    xdpyinfo -display ":$number" >/dev/null || fail "Xvfb on display :$number said it was ready, but does not answer"
    export DISPLAY=":$number"
    mkdir -p -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    return 0
  done
  fail "no free display number in 200 tries"
}

# kill_screen: the X server dies at once (SIGKILL), as when a display is
# lost; its lock file and socket, which it has no time to remove, go too.
kill_screen() {
  kill -KILL "$xvfb_pid"
  poll_until 5000 ended "$xvfb_pid" >/dev/null || fail "Xvfb outlived SIGKILL"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  local number; number=$(<"$work/display")
  rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
  unset DISPLAY
}

# start_window_manager [openbox|kwin|mutter]: the window manager on the
# private screen with its own default configuration, as a player's desktop
# session starts it: openbox alone; KDE Plasma's kwin (X11, its Breeze
# decoration installed) and GNOME's mutter (X11) taking the screen over
# (--replace) with a session bus. Returns once it manages the screen (it
# has set _NET_SUPPORTING_WM_CHECK on the root window) and has framed a
# first window, as a desktop is up before a player starts a game (mutter 48
# takes the screen before its frames' helper, mutter-x11-frames, is up, and
# maps windows unframed until then); $wm names it.
start_window_manager() {
  wm=${1:-openbox}
  local attempt command
  case $wm in
    openbox) command=(openbox --sm-disable) ;;
    kwin) command=(kwin_x11 --replace) ;;
    mutter) command=(mutter --x11 --replace) ;;
    *) fail "no window manager $wm" ;;
  esac
  command -v "${command[0]}" >/dev/null || fail "${command[0]} is not installed (scripts/install-deps test)"
  [[ $wm == openbox || -n ${session_bus_pid:-} ]] || start_session_bus
  mkdir -p "$work/wm/home"
  wm_managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  # Now and then openbox finds no screen at its start although the screen
  # answers other clients (seen on a busy machine): it gets two more tries.
  for attempt in 1 2 3; do
    HOME="$work/wm/home" XDG_CONFIG_HOME="$work/wm/home/.config" \
      spawn "$wm" "$work/wm/$wm.log" "${command[@]}"
    wm_pid=${helper_pids[-1]}
    waiting_for "$wm to manage the screen"
    if poll_until 20000 wm_ready_or_gone >/dev/null && wm_managing; then
      wait_until_wm_frames
      return 0
    fi
    echo "$wm, attempt $attempt: $(cat "$work/wm/$wm.log")" >&2
    stop_process "$wm_pid" "$wm"
    unset 'helper_pids[-1]' 'helper_names[-1]' 'helper_graces[-1]'
  done
  fail "$wm did not take the screen"
}
wm_ready_or_gone() { wm_managing || ended "$wm_pid"; }
# wait_until_wm_frames: a window of the test's own, its frame asked before
# it is mapped as the game asks it, mapped and closed again once the window
# manager has framed it. $wm_frames is "told L,R,T,B set L,R,T,B": the frame
# the window manager told before mapping ("none" if it did not answer) and
# the one it put around the window.
wait_until_wm_frames() {
  waiting_for "$wm to frame a first window"
  wm_frames=$(window_tool frames 20000) || fail "$wm framed no window within 20 s"
  wait_over "$wm to frame a first window"
}
# The window manager tells a window's frame, as it will put it, before the
# window is mapped.
wm_tells_frames() { [[ $wm_frames =~ ^told\ ([0-9,]+)\ set\ ([0-9,]+)$ && ${BASH_REMATCH[1]} == "${BASH_REMATCH[2]}" ]]; }

# ---- The game ----

# start_game BINGO [ARGUMENTS...]: runs the program under /usr/bin/time,
# which reports its peak memory in $work/time.txt once it has ended;
# $started is taken just before the launch.
start_game() {
  started=$(now_ms)
  setpriv --pdeathsig TERM /usr/bin/time -v -o "$work/time.txt" "$@" </dev/null >"$work/bingo.log" 2>&1 &
  game_runner_pid=$!
}
running() { [[ -n $game_runner_pid ]] && ! ended "$game_runner_pid"; }

# end_game: closes the window titled "$title" by its close box and checks
# the program ends by itself within 5 s, with status 0.
end_game() {
  window_tool close "$(find_window "$title")"
  waiting_for "the program to end after its window was closed"
  poll_until 5000 not_running >/dev/null || fail "the program is still running 5 s after its window was closed"
  local status=0
  wait "$game_runner_pid" || status=$?
  game_runner_pid=""
  (( status == 0 )) || fail "the program ended with status $status"
}
not_running() { ! running; }
peak_memory_kib() { sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time.txt"; }

# find_window TITLE: the game's mapped top-level window whose title is
# exactly TITLE (no character of a regular expression in it). The class
# tells it from a frame of the same title (mutter 48's frames are windows
# of another client, titled as the window they frame).
find_window() {
  local ids id
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
  for id in $ids; do
    [[ $(xprop -id "$id" WM_CLASS 2>/dev/null) != *'"bingo"'* ]] || { echo "$id"; return 0; }
  done
  return 1
}

# wait_for_window TITLE LIMIT_MS WHAT: prints the window's id as soon as it
# is mapped; fails after LIMIT_MS from the start, or if the program ends
# first.
wait_for_window() {
  waiting_for "$3"
  local id
  until id=$(find_window "$1"); do
    running || fail "the program ended before $3 appeared"
    (( $(since_start) < $2 )) || fail "no $3 within $2 ms of the start"
    sleep 0.01
  done
  wait_over "$3"
  echo "$id"
}
# wait_drawn WINDOW WHAT: returns once the window shows a picture that has
# not changed for 200 ms (drawn, not yet or no longer blank).
wait_drawn() {
  waiting_for "$2 to be drawn"
  window_tool settled "$1" 200 20000 >/dev/null || fail "$2 was not drawn, or did not settle, within 20 s"
  wait_over "$2 to be drawn"
}
# wait_for_game_window LIMIT_MS: the game window, once mapped and drawn.
wait_for_game_window() {
  local id; id=$(wait_for_window "$title" "$1" "the game window")
  wait_drawn "$id" "the game window"
  echo "$id"
}
# focus_window ID / activate_window ID: gives the window the keyboard
# focus (with no window manager) or asks the window manager to activate it,
# and returns once that has happened.
focus_window() {
  xdotool windowfocus "$1"
  focused() { seen=$(xdotool getwindowfocus 2>/dev/null); [[ $seen == "$1" ]]; }
  wait_until 10000 "keyboard focus on window $1" focused "$1" >/dev/null
}
activate_window() {
  xdotool windowactivate "$1"
  active() { seen=$(xdotool getactivewindow 2>/dev/null); [[ $seen == "$1" ]]; }
  wait_until 10000 "window $1 active" active "$1" >/dev/null
}

# geometry_of WINDOW: "X Y WIDTH HEIGHT", its place and size on the screen.
geometry_of() {
  xwininfo -id "$1" | sed -n -e 's/.*Absolute upper-left [XY]: *//p' -e 's/^ *\(Width\|Height\): *//p' |
    tr '\n' ' '
}
# Sets x, y, w, h to the window's place and size on the screen.
read_geometry() { read -r x y w h <<<"$(geometry_of "$1")"; }

# ---- Sound ----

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
  spawn "the sound server" "$work/sound/starter.log" bash "$e2e_dir/../support/sound_server.sh" "${1:-pulse}" "$work/sound"
  sound_starter=${helper_pids[-1]}
  # Small blocks keep a PulseAudio sink from rendering far ahead; from
  # pipewire-pulse they come unevenly on a busy machine, and some are lost.
  recording_block_ms=10
  [[ ${1:-pulse} == pipewire ]] && recording_block_ms=40
  sound_ready() {
    [[ -e $work/sound/ready ]] && return 0
    ! ended "$sound_starter" || fail "the sound server did not start: $(cat "$work/sound/"*.log)"
    return 1
  }
  wait_until 30000 "the sound server to be ready ($work/sound/ready)" sound_ready >/dev/null
  # NAME=VALUE lines, taken as they are: a value may hold a space.
  while IFS= read -r line; do export "$line"; done <"$work/sound/environment"
  pulse_pid=$(head -n 1 "$work/sound/server-pids")
}
pactl() { bounded $x_call_limit pactl "$@"; }
record_sound() {
  spawn "the recorder" "$work/sound/parec.log" parec --device=bingo_test.monitor --raw --format=s16le \
    --rate=44100 --channels=1 --latency-msec="$recording_block_ms" "$1"
  recorder_pid=${helper_pids[-1]}
  # A sink that had nothing to do holds up to two seconds of silence before
  # the recording's first sample; the recording runs once sound comes, so
  # this wait may end without it.
  recording() { [[ -s $1 ]]; }
  poll_until 3000 recording "$1" >/dev/null || true
}
stop_recording() { stop_process "$recorder_pid" "the recorder"; }

# ---- Accessibility ----

# start_session_bus: a D-Bus session bus of the test's own, as a desktop
# session has one; DBUS_SESSION_BUS_ADDRESS names it. What the bus starts
# for its clients (kwin's kglobalaccel) is stopped before it.
start_session_bus() {
  spawn "the session bus" "$work/session-bus.log" \
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/session-bus.address"
  session_bus_pid=${helper_pids[-1]}
  bus_address() { seen=$(head -n 1 "$work/session-bus.address"); [[ -n $seen ]]; }
  wait_until 20000 "the session bus's address" bus_address >/dev/null
  export DBUS_SESSION_BUS_ADDRESS; DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus.address")
}
# track_bus_started: the processes the session bus started on a client's
# request (D-Bus activation), which are nobody's children here, are stopped
# with the rest, first: each peer of the bus that is not of the test's own
# process tree.
track_bus_started() {
  [[ -n ${session_bus_pid:-} ]] && ! ended "$session_bus_pid" || return 0
  local name pid names
  # Also on the way out of a failed test: a bus that does not answer only
  # leaves the rest to the sweep.
  bus_call() {
    timeout -k 2 10 dbus-send --session --print-reply --reply-timeout=5000 --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus "org.freedesktop.DBus.$@" 2>/dev/null
  }
  names=$(bus_call ListNames | sed -n 's/^ *string "\(:[^"]*\)"$/\1/p') || return 0
  for name in $names; do
    pid=$(bus_call GetConnectionUnixProcessID "string:$name" | sed -n 's/^ *uint32 //p') || continue
    [[ -n $pid ]] && ! ours "$pid" || continue
    track_process "$pid" "$(cat "/proc/$pid/comm" 2>/dev/null || echo "$pid"), started by the session bus" 5000
  done
}
# ours PID: the process is the test's shell or one of its descendants, or
# already tracked.
ours() {
  local pid=$1 stat tracked
  for tracked in "${helper_pids[@]}"; do [[ $tracked != "$pid" ]] || return 0; done
  while (( pid > 1 )); do
    (( pid != $$ )) || return 0
    { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    read -r _ pid _ <<<"$stat"
  done
  return 1
}
# start_accessibility_bus: the session bus, and the accessibility bus on it
# as the desktop's autostart entry starts it; returns once it owns its name
# (else the first client would have the session bus start another).
start_accessibility_bus() {
  start_session_bus
  spawn "the accessibility bus" "$work/a11y-bus.log" /usr/libexec/at-spi-bus-launcher --launch-immediately
  a11y_bus_named() {
    seen=$(dbus_send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
             org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>&1 | tail -n 1)
    [[ $seen == *"boolean true"* ]]
  }
  wait_until 20000 "org.a11y.Bus on the session bus" a11y_bus_named >/dev/null
}
# start_screen_reader_session: the accessibility bus with the screen reader
# setting on, as the desktop's screen reader switch leaves it before it
# starts Orca (the bus keeps it in the test's own home); toolkits then
# expose their trees.
start_screen_reader_session() {
  start_accessibility_bus
  dbus_send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null
}

# ---- What the process does ----

# CPU time the game has used so far, user and system, in milliseconds.
game_cpu_ms() {
  local stat ticks; stat=$(cat "/proc/$(game_pid)/stat")
  read -r -a ticks <<<"${stat##*) }"
  echo $(( (ticks[11] + ticks[12]) * 1000 / $(getconf CLK_TCK) ))
}
game_rss_kib() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$(game_pid)/status"; }

# start_game_traced BINGO: as start_game, but under strace, which logs every
# call that could create, change or remove a file, and every signal, to
# $work/files.trace. It runs in $work, so a relative path stays in there.
start_game_traced() {
  started=$(now_ms)
  (cd "$work" && exec setpriv --pdeathsig TERM strace -f --seccomp-bpf -q -s 4096 -o "$work/files.trace" \
    -e trace=execve,open,openat,creat,truncate,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir \
    "$1") </dev/null >"$work/bingo.log" 2>&1 &
  game_runner_pid=$!
}
# files_changed: the paths the traced game changed (opened for writing,
# created, renamed, linked or removed) outside the temporary and virtual
# folders; the player's home counts wherever it lies. A call that failed
# changed nothing; a relative path is in $work. What the desktop's libraries
# keep in the user's folders, by their own names, is theirs, as for any
# program that plays an event sound: libcanberra's cache of its look-ups,
# libpulse's cookie, fontconfig's cache.
files_changed() {
  local cache=$HOME/.cache config=$HOME/.config paths
  local own="^($cache|$cache/event-sound-cache\.tdb\.[0-9a-f]+\.[^/]+|$config|$config/pulse|$config/pulse/cookie"
  own+="|$cache/fontconfig|$cache/fontconfig/(CACHEDIR\.TAG|[0-9a-f]+-le64\.cache-[0-9]+)([.](NEW|LCK|TMP-[^/]+))?)$"
  paths=$(grep -E '^[0-9]+ +[a-z0-9]+\(' "$work/files.trace" | grep -vE '= -1 [A-Z]' |
    grep -vE '^[0-9]+ +(execve|open|openat)\(' |
    cat - <(grep -E '^[0-9]+ +(open|openat)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' "$work/files.trace" |
            grep -vE '= -1 [A-Z]') |
    grep -oE '"[^"]*"' | tr -d '"' | grep -E '^/' || true)
  awk -v home="$HOME" 'index($0, home "/") == 1 || $0 == home || $0 !~ /^\/(tmp|dev|proc|sys|run)(\/|$)/' \
    <<<"$paths" | grep -vE "$own" || true
}

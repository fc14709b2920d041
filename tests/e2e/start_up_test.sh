#!/usr/bin/env bash
# Starts the real game on a private Xvfb screen and checks what a player
# sees: the splash centred from the start; about 2500 ms after the program
# started, the game window that fits the screen, centred, and the splash
# gone; then the game window's close box ends the program. Screenshots of
# both windows go to ARTIFACTS. There is no window manager, so a window's
# outer size is its client area plus the menu bar.
#
# Usage: start_up_test.sh WIDTH HEIGHT Form1|frmBingo800 BINGO CLOSE_WINDOW ARTIFACTS
set -euo pipefail

screen_width=$1 screen_height=$2 expected=$3 bingo=$4 close_window=$5 artifacts=$6
case $expected in
  Form1)       client_width=861 client_height=564 ;;
  frmBingo800) client_width=633 client_height=427 ;;
  *) echo "unknown window $expected" >&2; exit 2 ;;
esac
readonly splash_width=446 splash_height=273 title="Tarnwick Bingo"
tag="${screen_width}x${screen_height}"

work=$(mktemp -d)
xvfb_pid="" time_pid=""
game_pid() { pgrep -P "$time_pid" 2>/dev/null || true; }
cleanup() {
  if [[ -n $time_pid ]]; then
    local pid; pid=$(game_pid)
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    wait "$time_pid" 2>/dev/null || true
  fi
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
  exit 1
}
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
since_start() { echo $(( $(now_ms) - started )); }

# The mapped top-level window whose title is exactly $1.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && { echo "$id"; return 0; }
  done
  return 1
}

# Sets x, y, w, h to the window's place and size on the screen.
read_geometry() {
  local info; info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Centred within half a pixel either way: odd spare room has no middle pixel.
check_centred() {
  local what=$1
  (( ${2#-} <= 1 && ${3#-} <= 1 )) ||
    fail "$what at $x,$y (${w}x$h) is not centred on the ${tag} screen"
}

screenshot() { import -window root "$artifacts/start-up-$tag-$1.png"; }

mkdir -p "$artifacts"
# -displayfd: the server takes a display number nobody uses and writes it here.
Xvfb -displayfd 3 -screen 0 "${tag}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1000); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.01
done
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The program's start is taken just before it is launched; /usr/bin/time
# reports its peak memory once it has ended.
started=$(now_ms)
/usr/bin/time -v -o "$work/time.txt" "$bingo" >"$work/bingo.log" 2>&1 &
time_pid=$!

running() { kill -0 "$time_pid" 2>/dev/null; }

# Prints the id of the window titled $1 as soon as it is mapped (polled every
# 10 ms); fails after $2 ms from the start, or if the program ends first.
wait_for_window() {
  local id
  until id=$(find_window "$1"); do
    running || fail "the program ended before $3 appeared"
    (( $(since_start) < $2 )) || fail "no $3 within $2 ms"
    sleep 0.01
  done
  echo "$id"
}

splash=$(wait_for_window " " 2300 "the splash")
splash_seen=$(since_start)
read_geometry "$splash"
(( w == splash_width && h == splash_height )) || fail "splash is ${w}x$h"
check_centred splash $(( 2 * x - (screen_width - w) )) $(( 2 * y - (screen_height - h) ))
xprop -id "$splash" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY ||
  fail "the splash is not a tool window, so it would get a task-bar entry"
sleep 0.3
screenshot splash

game=$(wait_for_window "$title" 6000 "the game window")
game_seen=$(since_start)
(( game_seen >= 2300 && game_seen <= 4000 )) ||
  fail "the game window came $game_seen ms after the start"
read_geometry "$game"
menu_bar=$(( h - client_height ))
(( w == client_width && menu_bar >= 10 && menu_bar <= 40 )) ||
  fail "the game window is ${w}x$h, not $expected's ${client_width}x$client_height below a menu bar"
check_centred "the game window" $(( 2 * x - (screen_width - w) )) $(( 2 * y - (screen_height - h) ))
for _ in $(seq 50); do
  find_window " " >/dev/null || break
  sleep 0.01
done
! find_window " " >/dev/null || fail "the splash is still there with the game window"
sleep 0.5
screenshot game

"$close_window" "$game"
for _ in $(seq 500); do
  running || break
  sleep 0.01
done
running && fail "the program is still running after its window was closed"
status=0
wait "$time_pid" || status=$?
time_pid=""
(( status == 0 )) || fail "the program ended with status $status"

peak=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time.txt")
echo "PASS ($tag): splash at $splash_seen ms, $expected (${w}x$h at $x,$y) at $game_seen ms" \
     "after the start; peak memory $peak KiB"
